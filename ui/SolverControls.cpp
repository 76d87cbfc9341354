/*
 * Links the main window to the solver. One SolverWorker is shared by the hint asker, the
 * winnable-deal search and the verdict tracker, and this class keeps the menu items, the toolbar
 * button and a status-bar verdict line in step with them. Refresh is the window's state pass: it
 * compares a Seen snapshot with the last one, and on any change drops the pending hint and the
 * shown marker, then has the tracker settle or clear. Answers come back through callbacks that
 * show a hint or start a deal through the window's newGame. Stop ends all of this once, and later
 * calls do nothing.
 */
#include "SolverControls.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolTip>

#include "CardTable.h"
#include "HintAsker.h"
#include "WinnableDeals.h"
#include "cArray.h"
#include "cCustom.h"
#include "cData.h"
#include "cTrans.h"
#include "mSelect.h"

namespace lumbra {

SolverControls::SolverControls(const Window& window, const Items& items)
    : mWindow(window), mTracker(mWorker, [this] { ShowLine(); }) {
  mAsker = std::make_unique<HintAsker>(mWorker);
  mDeals = std::make_unique<WinnableDeals>(mWorker, [](int16_t digits) { return RandomGameNumber(digits); });
  mVerdict = items.verdict;
  mVerdict->setCheckable(true);
  mHint = items.hint;
  mUndoToWinnable = items.undoToWinnable;
  mHintButton = items.hintButton;

  QStatusBar* bar = mWindow.main->statusBar();
  bar->setSizeGripEnabled(false);
  mLine = new QLabel;
  mLine->setObjectName(QStringLiteral("VerdictLine"));
  mLine->setContentsMargins(6, 0, 6, 0);
  bar->addWidget(mLine, 1);
  // The verdict line starts as the stored setting says, and the commands stay disabled until the
  // window reports that a move may be made.
  ShowVerdict(mWindow.data.ShowVerdict() != 0);
  Refresh(false);
}

SolverControls::~SolverControls() { Stop(); }

void SolverControls::Stop() {
  if (mStopped) return;
  mStopped = true;
  // Pending searches are cancelled before the worker drops its jobs, and the busy cursor is
  // removed so the override cursor stack ends up balanced.
  mDeals->Cancel();
  mAsker->Cancel();
  mTracker.SetOn(false);
  mWorker.CancelAll();
  BusyCursor(false);
}

void SolverControls::BusyCursor(bool on) {
  // QApplication keeps override cursors on a stack, so the flag keeps every set matched by exactly
  // one restore.
  if (on == mBusyCursor) return;
  mBusyCursor = on;
  if (on)
    QApplication::setOverrideCursor(Qt::BusyCursor);
  else
    QApplication::restoreOverrideCursor();
}

int SolverControls::LineHeight() const {
  QStatusBar* bar = mWindow.main->statusBar();
  // isVisibleTo reports the line's own setting even while the main window itself is hidden.
  return bar->isVisibleTo(mWindow.main) ? bar->sizeHint().height() : 0;
}

void SolverControls::Refresh(bool steps) {
  if (mStopped) return;
  mSteps = steps;
  const cTrans& journal = mWindow.table.Journal();
  // A table that is still being dealt counts as not running; step and top come from the journal,
  // so any move or undo changes the snapshot.
  const Seen now{mWindow.data.GameRunning() && !mWindow.table.Dealing(), mWindow.table.Epoch(), journal.GetTransID(),
                 journal.TransTop()};
  if (!mSeen || !(*mSeen == now)) {
    // A deal is laid out in steps that let events run: it is new once it
    // is in play, whichever tick first sees that.
    const bool newDeal = !mSeen || mSeen->epoch != now.epoch || (now.running && !mSeen->running);
    mSeen = now;
    if (newDeal && mDeals->Waiting()) {
      // Another game began while New Game waited for a winnable deal.
      mDeals->Cancel();
      BusyCursor(false);
    }
    // What was asked about the old table is of no use any more.
    mAsker->Cancel();
    mWindow.cards.ClearHint();
    if (now.running) {
      mTracker.Settled(mWindow.table);
      if (newDeal && mWindow.data.WinnableOnly() != 0) {
        // With winnable deals only switched on, the search for the next deal starts at once,
        // provided the game's rules load.
        if (auto rules = RulesOf(mWindow.data.CurGName())) mDeals->Prepare(*rules, mWindow.data.RangeIndex());
      }
    } else {
      mTracker.Clear();
    }
  }
  mHint->setEnabled(steps);
  mHintButton->setEnabled(steps);
  const auto turn = mTracker.PointOfNoReturn();
  // The command needs a point of no return at or before the current step; for example, if the game
  // was lost at step 12 and the player has undone back to step 10, it is disabled.
  mUndoToWinnable->setEnabled(steps && mTracker.On() && turn && turn->lost <= now.step);
  // This catches a setting that was changed somewhere other than ToggleVerdict.
  if (mVerdict->isChecked() != (mWindow.data.ShowVerdict() != 0)) ShowVerdict(mWindow.data.ShowVerdict() != 0);
}

void SolverControls::Hint() {
  if (!mSteps || mStopped) return;
  mWindow.cards.ClearHint();
  mAsker->Ask(mWindow.table, [this](const solver::HintResult& h) {
    // With no move at all, a tooltip at the centre of the table says so for the hint's usual time.
    if (h.source == solver::HintResult::Source::None) {
      CardTable& cards = mWindow.cards;
      QToolTip::showText(cards.mapToGlobal(cards.rect().center()), QStringLiteral("No move can be made."), &cards, {},
                         CardTable::kHintMilliseconds);
      return;
    }
    mWindow.cards.ShowHint(PlaceOf(mWindow.table, h.move));
  });
}

void SolverControls::ToggleVerdict() {
  mWindow.data.SetShowVerdict(mWindow.data.ShowVerdict() != 0 ? 0 : 1);
  ShowVerdict(mWindow.data.ShowVerdict() != 0);
}

void SolverControls::ShowVerdict(bool on) {
  mVerdict->setChecked(on);
  mTracker.SetOn(on);
  QStatusBar* bar = mWindow.main->statusBar();
  // When the bar already shows or hides as asked, only the text is refreshed.
  if (bar->isVisibleTo(mWindow.main) == on) {
    ShowLine();
    return;
  }
  // The table keeps its size: the window grows by the line and shrinks back.
  const int before = LineHeight();
  bar->setVisible(on);
  // A hidden window reports a height of 0, so the size hint is used instead. For example, a
  // 20-pixel line makes a 600-pixel window 620 pixels high, and hiding it takes the measured
  // height back off.
  const int after = LineHeight() ? LineHeight() : bar->sizeHint().height();
  QMainWindow* w = mWindow.main;
  if (w->isVisible() && !w->isMaximized() && !w->isFullScreen())
    w->resize(w->width(), w->height() + (on ? after : -before));
  ShowLine();
}

void SolverControls::ShowLine() {
  if (mStopped) return;
  const VerdictTracker::State s = mTracker.Current();
  const bool game = mSeen && mSeen->running;
  // The line is blank while no game runs, whatever the tracker holds.
  mLine->setText(game ? VerdictTracker::Text(s) : QString());
  const char* colour = s == VerdictTracker::State::Winnable ? "#1d6b32"
                       : s == VerdictTracker::State::Lost   ? "#a01c14"
                                                            : "#555555";
  mLine->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(QLatin1String(colour)));
  mLine->setToolTip(mTracker.Thinking() ? QStringLiteral("The dealer is still looking at this position.")
                                        : QStringLiteral("Whether the cards as dealt still allow a win."));
  const auto turn = mTracker.PointOfNoReturn();
  // This may run from the tracker's callback between refreshes, so the step comes from the last
  // snapshot, which must exist.
  mUndoToWinnable->setEnabled(mSteps && mTracker.On() && turn && mSeen && turn->lost <= mSeen->step);
}

void SolverControls::UndoToWinnable() {
  // The enabled state is the guard, so a shortcut used while the item is disabled does nothing.
  if (!mUndoToWinnable->isEnabled()) return;
  if (const auto turn = mTracker.PointOfNoReturn()) mWindow.undoTo(turn->winnable);
}

std::optional<VerdictTracker::Turn> SolverControls::PointOfNoReturn() const {
  if (!mTracker.On()) return std::nullopt;
  return mTracker.PointOfNoReturn();
}

std::optional<GameRules> SolverControls::RulesOf(const QString& gName) const {
  // Loads the named game into the shared cCustom and reads its rules; any result other than Ok
  // gives nothing.
  if (mWindow.custom.InitGame(gName.toStdString()) != LoadResult::Ok) return std::nullopt;
  return mWindow.custom.Rules();
}

bool SolverControls::NewWinnableGame(const QString& gName) {
  // False lets the window start the game the usual way.
  if (mStopped || mWindow.data.WinnableOnly() == 0) return false;
  const auto rules = RulesOf(gName);
  if (!rules) return false;  // the usual start reports the unreadable game
  const int16_t digits = mWindow.data.RangeIndex();
  // Whatever the search answers, a game starts: if no deal was proved, the player is told and a
  // random number of the same digit count is used.
  mDeals->Request(*rules, digits, [this, gName, digits](std::optional<DealNumber> n) {
    BusyCursor(false);
    if (!n) {
      QMessageBox::information(mWindow.main, mWindow.data.ProdName(),
                               QStringLiteral("No deal of this game could be proved winnable in %1 tries. "
                                              "This deal is not proved.")
                                   .arg(WinnableSearch::kMaxDraws));
      n = RandomGameNumber(digits);
    }
    mWindow.newGame(gName, *n);
  });
  // Not ready yet: the deal starts when the search answers; the window
  // stays usable meanwhile.
  if (mDeals->Waiting()) BusyCursor(true);
  return true;
}

std::function<void(const QString&, std::function<void(const DealNumber&)>)> SolverControls::WinnableDraw() {
  // The returned function holds this object, so it may only be called while this object is alive;
  // it checks mStopped each time because it can run long after it was made.
  if (mWindow.data.WinnableOnly() == 0) return {};
  return [this](const QString& gName, std::function<void(const DealNumber&)> ready) {
    if (mStopped) return;
    const auto rules = RulesOf(gName);
    if (!rules) return;
    const int16_t digits = mWindow.data.RangeIndex();
    mDeals->Request(*rules, digits, [ready, digits](std::optional<DealNumber> n) {
      // None proved in all the tries (rules no deal can win): the window
      // still offers a number rather than an empty box.
      ready(n ? *n : RandomGameNumber(digits));
    });
  };
}

}  // namespace lumbra
