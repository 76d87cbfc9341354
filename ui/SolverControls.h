#pragma once
// The solver in the main window: the Hint command and its toolbar button,
// the verdict line under the table and the menu switch that shows it, the
// point of no return and the command that goes back before it, and the
// winnable deals of New Game and the game-number window. The solving
// itself runs on the worker; this only asks and shows.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "DealNumber.h"
#include "cCustom.h"
#include "SolverWorker.h"
#include "VerdictTracker.h"

class QAction;
class QLabel;
class QMainWindow;

namespace lumbra {

class CardTable;
class HintAsker;
class WinnableDeals;
class cArray;
class cCustom;
class cData;

class SolverControls : public QObject {
  Q_OBJECT
 public:
  // What the main window lends: its services and the two things only it
  // may do, starting a deal and undoing through the journal.
  struct Window {
    QMainWindow* main;
    cData& data;
    cArray& table;
    cCustom& custom;
    CardTable& cards;
    std::function<bool(const QString& gName, const DealNumber& number)> newGame;
    std::function<void(int32_t step)> undoTo;
  };

  // The window's menu items and toolbar button whose states this keeps;
  // their commands come here through the window.
  struct Items {
    QAction* verdict;
    QAction* hint;
    QAction* undoToWinnable;
    QAction* hintButton;
  };

  SolverControls(const Window& window, const Items& items);
  ~SolverControls() override;

  QAction* HintItem() const { return mHint; }
  QAction* VerdictItem() const { return mVerdict; }
  QAction* UndoToWinnableItem() const { return mUndoToWinnable; }
  QAction* HintButton() const { return mHintButton; }
  QLabel* VerdictLine() const { return mLine; }
  const SolverWorker& Worker() const { return mWorker; }
  // Height the verdict line adds under the table, 0 while it is hidden.
  int LineHeight() const;

  // The window's state refresh: notices a table that moved on, and enables
  // the commands. steps: a move may be made (a game runs, no deal or replay).
  void Refresh(bool steps);

  void Hint();
  void ToggleVerdict();
  void UndoToWinnable();
  // New Game with winnable deals only: true when it took the command (the
  // deal starts at once, or when the search has found one).
  bool NewWinnableGame(const QString& gName);
  // A proved number for the game, for the game-number window; empty when
  // winnable deals only is off (the window keeps its random number).
  std::function<void(const QString& gName, std::function<void(const DealNumber&)> ready)> WinnableDraw();
  // The rows of the move history that took the game from winnable to lost.
  std::optional<VerdictTracker::Turn> PointOfNoReturn() const;

  // Nothing more is asked or shown (the window is closing).
  void Stop();

 private:
  void ShowLine();
  void BusyCursor(bool on);
  void ShowVerdict(bool on);
  std::optional<GameRules> RulesOf(const QString& gName) const;

  Window mWindow;
  SolverWorker mWorker;
  VerdictTracker mTracker;
  std::unique_ptr<HintAsker> mAsker;
  std::unique_ptr<WinnableDeals> mDeals;
  QAction* mHint = nullptr;
  QAction* mVerdict = nullptr;
  QAction* mUndoToWinnable = nullptr;
  QAction* mHintButton = nullptr;
  QLabel* mLine = nullptr;
  struct Seen {
    bool running = false;
    uint64_t epoch = 0;
    int32_t step = 0;
    int32_t top = 0;
    bool operator==(const Seen&) const = default;
  };
  std::optional<Seen> mSeen;
  bool mStopped = false;
  bool mBusyCursor = false;
  bool mSteps = false;
};

}  // namespace lumbra
