#pragma once
// The main window: the card table, the menus with the score, time and move
// displays at the end of the menu bar, the toolbar and the four timers.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "DealNumber.h"
#include "DialogContext.h"
#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"

class QToolBar;

namespace lumbra {

class CardTable;
class HelpWindow;
class SolverControls;
class cData;
class cScore;
class cSound;
class mCounters;
class mGame;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(cData& data, QWidget* parent = nullptr);
  ~frmMain() override;

  // The commands of the menus and the toolbar.
  void NewGameCommand();
  void RestartGame();
  void CloseGame();
  void PlayRecent(int n);
  void Undo();
  void Redo();
  void UndoAll();
  void RedoAll();
  void ToggleAutoplay();
  void ToggleToolbar();
  void ReplayForward();
  void ReplayBack();
  void ReplayAll();
  void StopReplay();
  void AddToFavorites();
  void ShowHistory();
  // The game-selection window that start-up opens over the main window.
  void ShowSelection();
  DialogContext Context();
  void ShowAbout();
  void ShowHelp();
  void ShowContents();
  // "E&xit": ends the program at once, the game in progress unrecorded.
  void Exit();

  // Starts a deal (ending a running game first) and ends the running one.
  // A player named becomes current once the running game is recorded.
  // False, with nothing changed, while the cards of a deal are being dealt.
  bool NewGame(const QString& gName, const DealNumber& gameNo, const QString& player = {});
  void EndGame(int won);

  // One refresh of the menu and toolbar states (tmrMain's work).
  void UpdateStates();
  // The clock's work (tmrTime).
  void ClockTick();
  void Layout();

  CardTable* PicBack() const { return mTable; }
  // Hint, verdict, point of no return and winnable deals.
  SolverControls* Solver() const { return mSolver.get(); }
  // Undoes step by step, as Undo All does, until the journal stands at step.
  void UndoTo(int32_t step);
  QWidget* PicMain() const { return mPicMain; }
  QToolBar* Toolbar1() const { return mToolbar; }
  cArray& Table() { return *mArray; }
  cData& Data() { return mData; }
  cScore& Score() { return *mScoreSvc; }
  bool Dealing() const { return mDealing; }
  bool ReplayRunning() const { return tmrForward.isActive() || tmrBackward.isActive(); }

  // Menu items by menu and number, as the menus list them (1-based).
  QAction* mFile(int n) const { return mFileItems[static_cast<std::size_t>(n)]; }
  QAction* mGame(int n) const { return mGameItems[static_cast<std::size_t>(n)]; }
  QAction* mReplay(int n) const { return mReplayItems[static_cast<std::size_t>(n)]; }
  QAction* mFav(int n) const { return mFavItems[static_cast<std::size_t>(n)]; }
  QAction* mStat(int n) const { return mStatItems[static_cast<std::size_t>(n)]; }
  QAction* mTools(int n) const { return mToolsItems[static_cast<std::size_t>(n)]; }
  QAction* mHelp(int n) const { return mHelpItems[static_cast<std::size_t>(n)]; }
  QAction* mRecent(int n) const { return mRecentItems[static_cast<std::size_t>(n)]; }
  QAction* mScore() const { return mDisplays[0]; }
  QAction* mTime() const { return mDisplays[1]; }
  QAction* mMoves() const { return mDisplays[2]; }
  // Toolbar button 1 to 16 (separators included).
  QAction* Button(int n) const { return mButtons[static_cast<std::size_t>(n)]; }

  QTimer tmrMain, tmrTime, tmrForward, tmrBackward;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void StartServices();
  void ShutDown();
  void FillRecent();
  void GameWon();
  void StartReplay(QTimer& timer);
  void ForwardTick();
  void BackwardTick();
  bool MayChangeGame() const;
  void SetBG();
  void Report(const QString& message);

  cData& mData;
  QWidget* mPicMain = nullptr;
  CardTable* mTable = nullptr;
  QToolBar* mToolbar = nullptr;
  HelpWindow* mHelpWindow = nullptr;

  std::unique_ptr<cGames> mGames;
  std::unique_ptr<cArray> mArray;
  std::unique_ptr<cScore> mScoreSvc;
  std::unique_ptr<cCustom> mCustom;
  std::unique_ptr<mCounters> mCounter;
  std::unique_ptr<cSound> mSound;
  std::unique_ptr<lumbra::mGame> mLife;
  std::unique_ptr<SolverControls> mSolver;

  std::array<QAction*, 12> mFileItems{};
  std::array<QAction*, 10> mGameItems{};
  std::array<QAction*, 7> mReplayItems{};
  std::array<QAction*, 5> mFavItems{};
  std::array<QAction*, 7> mStatItems{};
  std::array<QAction*, 8> mToolsItems{};
  std::array<QAction*, 5> mHelpItems{};
  std::array<QAction*, 6> mRecentItems{};
  std::array<QAction*, 3> mDisplays{};
  std::array<QAction*, 17> mButtons{};

  // Everything the menu and toolbar states are worked out from. The refresh
  // runs ten times a second; while none of this changes it does nothing.
  struct StateInputs {
    bool running = false;
    bool replay = false;
    bool dealing = false;
    bool undo = false;
    bool redo = false;
    bool stopOffered = false;
    int16_t disAutoPlay = 0;
    uint64_t storeRevision = 0;
    // The check marks a click flips before its command runs.
    bool autoplayChecked = false;
    bool autoplayButtonChecked = false;
    bool toolbarChecked = false;
    bool operator==(const StateInputs&) const = default;
  };
  std::optional<StateInputs> mShownStates;
  // The store's switches as last read (at mShownStates->storeRevision).
  bool mAutoplayOn = false;
  bool mToolbarOn = false;

  bool mPainted = false;
  bool mDealing = false;
  bool mCloseAfterDeal = false;
  bool mExiting = false;
  bool mShutDown = false;
  bool mWonOpen = false;
};

}  // namespace lumbra
