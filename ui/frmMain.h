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
#include "GameHost.h"
#include "Services.h"

class QToolBar;

namespace lumbra {

class CardTable;
class HelpWindow;
class SolverControls;
class cSound;

// The menus of the menu bar, in order.
enum class Menu { File, Game, Replay, Fav, Stat, Tools, Help };
constexpr int kMenus = 7;

// Each item's number within its menu (1-based, separators counted): the
// menu table in frmMain.cpp lays them out, the states and the toolbar refer
// to them by these names.
namespace item {
enum File : int {
  kNewGame = 1,
  kSelectGame = 2,
  kRestartGame = 4,
  kCloseGame = 5,
  kSelectNumber = 7,
  kRecentGames = 9,
  kExit = 11
};
enum Game : int {
  kUndo = 1,
  kRedo = 2,
  kAutoplay = 4,
  kUndoAll = 6,
  kRedoAll = 7,
  kViewToolbar = 9,
  kShowVerdict = 10,
  kFullScreen = 11,
  kDealRow = 13,
  kHint = 14,
  kUndoToWinnable = 15
};
enum Replay : int { kForward = 1, kBack = 2, kReplayAll = 4, kStop = 6 };
enum Fav : int { kAddFavorite = 1, kOrganizeFavorites = 2, kPlayFavorite = 4 };
enum Stat : int { kGameStatistics = 1, kSessionStatistics = 2, kHighScores = 4, kLogStatistics = 6 };
enum Tools : int { kCustomize = 1, kPlayers = 3, kHistory = 5, kGameWizard = 7 };
enum Help : int { kRules = 1, kContents = 2, kAbout = 4 };
}  // namespace item

// Toolbar buttons 1 to 18, separators counted.
enum ToolButton : int {
  kNewButton = 1,
  kSelectButton = 2,
  kRestartButton = 3,
  kAutoplayButton = 5,
  kUndoButton = 7,
  kRedoButton = 8,
  kBackButton = 10,
  kStopButton = 11,
  kForwardButton = 12,
  kStatisticsButton = 14,
  kHelpButton = 16,
  kHintButton = 18
};

// The window owns play: it is the engine's play host, so a sound, the deal
// letting events run, a won game, a new caption and the recent games come
// here in one hop. The card table shows the sprites.
class frmMain : public QMainWindow, public GameHost {
  Q_OBJECT
 public:
  // The services are main's (or a test's); they must outlive the window.
  explicit frmMain(Services& services, QWidget* parent = nullptr);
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
  // F11: the window fills the screen, or comes back.
  void ToggleFullScreen();
  // D: a row from the stock, wherever the keyboard's focus is.
  void DealRow();
  void ShowSelectGame();
  void ShowSelectNumber();
  void ShowOrganizeFavorites();
  void ShowPlayFavorites();
  void ShowGameStatistics();
  void ShowSessionStatistics();
  void ShowHighScores();
  void ShowLogStatistics();
  void ShowCustomize();
  void ShowPlayers();
  void ShowGameWizard();
  void ReplayForward();
  void ReplayBack();
  void ReplayAll();
  void StopReplay();
  void AddToFavorites();
  void ShowHistory();
  // The solver's commands (see SolverControls).
  void Hint();
  void ToggleVerdict();
  void UndoToWinnable();
  // Undoes step by step, as Undo All does, until the journal stands at step.
  void UndoTo(int32_t step);
  // The game-selection window that start-up opens over the main window.
  void ShowSelection();
  // Start-up's first question: a game kept unfinished is offered to be
  // continued (or recorded as lost); otherwise the selection window opens.
  void ShowStart();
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
  // Closing with a game running: kept for the next start when the player
  // asked for that, otherwise (or when it cannot be kept) recorded as lost.
  void KeepOrEndGame();
  // Replay All shows the rest of its moves at once.
  void FinishReplayAll();

  // One refresh of the menu and toolbar states. tmrMain runs it 100 ms
  // after input or play, and again while it keeps finding changes.
  void UpdateStates();
  // Shows the counters and sets tmrTime for the clock's next second.
  void ClockTick();
  void Layout();
  // The window's first size: the table as large as the screen's free
  // area comfortably holds (or the fixed table, where it fits).
  QSize FirstSize() const;

  CardTable* PicBack() const { return mCardTable; }
  // Hint, verdict, point of no return and winnable deals.
  SolverControls* Solver() const { return mSolver.get(); }
  QWidget* PicMain() const { return mPicMain; }
  QToolBar* Toolbar1() const { return mToolbar; }
  cArray& Table() { return mServices.table; }
  cData& Data() { return mData; }
  cScore& Score() { return mServices.score; }
  bool Dealing() const { return mDealing; }
  bool ReplayRunning() const { return tmrForward.isActive() || tmrBackward.isActive(); }

  // Menu items by menu and number, as the menus list them (1-based).
  QAction* MenuItem(Menu menu, int n) const {
    return mItems[static_cast<std::size_t>(menu)][static_cast<std::size_t>(n)];
  }
  QAction* mFile(int n) const { return MenuItem(Menu::File, n); }
  QAction* mGame(int n) const { return MenuItem(Menu::Game, n); }
  QAction* mReplay(int n) const { return MenuItem(Menu::Replay, n); }
  QAction* mFav(int n) const { return MenuItem(Menu::Fav, n); }
  QAction* mStat(int n) const { return MenuItem(Menu::Stat, n); }
  QAction* mTools(int n) const { return MenuItem(Menu::Tools, n); }
  QAction* mHelp(int n) const { return MenuItem(Menu::Help, n); }
  QAction* mRecent(int n) const { return mRecentItems[static_cast<std::size_t>(n)]; }
  QAction* mScore() const { return mDisplays[0]; }
  QAction* mTime() const { return mDisplays[1]; }
  QAction* mMoves() const { return mDisplays[2]; }
  // Toolbar button 1 to 18 (separators included).
  QAction* Button(int n) const { return mButtons[static_cast<std::size_t>(n)]; }

  QTimer tmrMain, tmrTime, tmrForward, tmrBackward;

  // GameHost: what play announces.
  void LetEventsRun() override;
  // Every card is on the foundations: the game-won dialog and what follows.
  void GameWon() override;
  void RecentGamesChanged() override { FillRecent(); }
  void CaptionChanged(const QString& caption) override { setWindowTitle(caption); }

 protected:
  void OnPlaySound(const QString& name) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void StartServices();
  void ShutDown();
  void FillRecent();
  // Opens the dialog make() builds, modal over the window, unless the
  // cards are being dealt.
  template <class Make>
  void OpenModal(Make make);
  void StartReplay(QTimer& timer);
  // Something may have changed the states: refresh them within 100 ms.
  void StatesMayChange();
  // Runs the clock while a game runs in a window that can be seen.
  void SyncClock();
  void ForwardTick();
  void BackwardTick();
  bool MayChangeGame() const;
  void SetBG();
  void Report(const QString& message);
  // Puts the counters on the menu bar in the widest form that fits beside
  // the menus.
  void FitCounters();

  Services& mServices;
  cData& mData;
  QWidget* mPicMain = nullptr;
  CardTable* mCardTable = nullptr;
  QToolBar* mToolbar = nullptr;
  HelpWindow* mHelpWindow = nullptr;
  std::unique_ptr<cSound> mSound;
  std::unique_ptr<SolverControls> mSolver;

  std::array<std::array<QAction*, 16>, kMenus> mItems{};
  std::array<QAction*, 6> mRecentItems{};
  std::array<QAction*, 3> mDisplays{};
  // The blank items that set the counters apart from the menus.
  std::array<QAction*, 3> mGaps{};
  ClockDisplay mCounters;
  std::array<QAction*, 19> mButtons{};

  // Everything the menu and toolbar states are worked out from. While none
  // of this changes a refresh does nothing.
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
  bool mReplayingAll = false;  // the replay Replay All started is stepping
};

}  // namespace lumbra
