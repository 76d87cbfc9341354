// A whole game played to the end with the mouse, and once more with the
// keyboard alone: the solver finds a
// winnable one-suit deal, and the test plays it in the real main window
// with real mouse events on the card table's viewport, then checks what
// winning does: the game-won dialog opens once, the game is recorded once
// as won with its counters up to date, the table is cleared and no game
// runs; "Restart Game" from the dialog lays the same deal out again and
// records nothing more.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

#include "cSound.h"
#include "CardTable.h"
#include "RecordFile.h"
#include "TestSolver.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"
#include "frmFinish.h"
#include "frmMain.h"
#include "mCounters.h"
#include "mPlay.h"

using namespace lumbra;
using namespace lumbra::test;

namespace {

const char* const kGame = "Spider Single Suit";

// Watches for the game-won dialog: counts how often one is shown, notes
// what it shows and what the game looked like then, and presses the
// chosen toolbar button once the dialog's own event loop runs.
class FinishWatcher : public QObject {
 public:
  FinishWatcher(QString answer, std::function<void()> atOpen) : mAnswer(std::move(answer)), mAtOpen(std::move(atOpen)) {
    qApp->installEventFilter(this);
  }
  ~FinishWatcher() override { qApp->removeEventFilter(this); }

  int opened = 0;
  bool modalWhenAnswered = false;
  QStringList lines;
  QString title;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dlg = qobject_cast<frmFinish*>(watched);
    if (dlg && event->type() == QEvent::Show) {
      ++opened;
      title = dlg->Frame1()->title();
      lines.clear();
      for (int i = 0; i < dlg->ListView1()->count(); ++i) lines << dlg->ListView1()->item(i)->text();
      if (mAtOpen) mAtOpen();
      QTimer::singleShot(0, dlg, [this, dlg] {
        modalWhenAnswered = QApplication::activeModalWidget() == dlg;
        for (QAction* a : dlg->Toolbar1()->actions())
          if (a->objectName() == mAnswer) return a->trigger();
        dlg->reject();  // no such button: never leave the test waiting
      });
    }
    return false;
  }

 private:
  QString mAnswer;
  std::function<void()> mAtOpen;
};

}  // namespace

// The real main window, noting every sound it is asked to play before
// playing it.
class HearingWindow : public frmMain {
 public:
  HearingWindow(Services& services, QStringList& heard) : frmMain(services), mHeard(heard) {}

  // What a test does as a sound is asked for, before it plays.
  std::function<void(const QString&)> beforeSound;

 protected:
  void OnPlaySound(const QString& name) override {
    mHeard << name;
    if (beforeSound) beforeSound(name);
    frmMain::OnPlaySound(name);
  }

 private:
  QStringList& mHeard;
};

class TestUiWin : public QObject {
  Q_OBJECT

 private:
  Solution solution;
  QStringList sounds;
  std::unique_ptr<Services> services;
  cData* data = nullptr;
  std::unique_ptr<frmMain> win;
  HearingWindow* hearing = nullptr;  // win, as the hearing window it is

  CardTable* table() const { return win->PicBack(); }
  cArray& model() const { return win->Table(); }
  QPoint OnView(double x, double y) const { return table()->mapFromScene(QPointF(x, y)); }

  QByteArray ScoreFile() const {
    QFile f(data->AppDir() + QStringLiteral("Player1.sre"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Plays the solution with the mouse. Every action but the last must
  // land: the card on the pile it was dropped on, or a row from the stock.
  void PlayToTheEnd(Qt::MouseButton button) {
    QWidget* vp = table()->viewport();
    for (std::size_t i = 0; i < solution.actions.size(); ++i) {
      const PlayerAction& a = solution.actions[i];
      const bool last = i + 1 == solution.actions.size();
      const QByteArray where = "action " + QByteArray::number(qulonglong(i));
      if (a.kind == PlayerAction::Kind::Stock) {
        const int16_t top = model().GetTopPicID(Stock, 0);
        QVERIFY2(top >= 0, where);
        const int16_t before = model().GetTop(Stock, 0);
        const CardRecord& s = model().Card(top);
        const QPoint at = OnView(s.Left + 300, s.Top + 300);
        QTest::mousePress(vp, button, {}, at);
        QTest::mouseRelease(vp, button, {}, at);
        QVERIFY2(model().GetTop(Stock, 0) == before - 10, where);
        continue;
      }
      const CardRecord& c = model().Card(a.picId);
      QVERIFY2(c.Cell == Home && c.Pile == a.fromPile && c.Pos == a.fromPos, where);
      // Grab the card in the strip of it that shows under the card above.
      const QPoint from = OnView(c.Left + 500, c.Top + 100);
      const auto [x, y] = SpiderSolver::DropCorner(model(), a.toPile);
      const QPoint to = OnView(x + 500, y + 100);
      const int32_t moves = model().Journal().GetTransID();
      QTest::mousePress(vp, button, {}, from);
      for (int step = 1; step <= 6; ++step) QTest::mouseMove(vp, from + (to - from) * step / 6);
      QTest::mouseRelease(vp, button, {}, to);
      if (last) break;
      QVERIFY2(model().Journal().GetTransID() > moves, where + " did not land");
      QVERIFY2(c.Pile == a.toPile || c.Cell == Goal, where + " landed elsewhere");
    }
  }

  void Key(Qt::Key key) { QTest::keyClick(table(), key); }

  // Moves the keyboard's focus to a pile with the arrow keys alone.
  void FocusWithKeys(PileRef target) {
    mPlay& play = *table()->Play();
    for (int guard = 0; guard < 40 && !(play.Focus() == target); ++guard) {
      const PileRef at = play.Focus();
      if (at.Cell != Home)
        Key(Qt::Key_Down);
      else if (target.Cell == Stock && at.Pile == 0)
        Key(Qt::Key_Up);
      else if (target.Cell == Stock || target.Pile < at.Pile)
        Key(Qt::Key_Left);
      else
        Key(Qt::Key_Right);
    }
    QVERIFY(play.Focus() == target);
  }

  // Plays the solution with keys: the arrows to the pile, Space to take
  // the longest run, Down until it is the run to move, the arrows again
  // and Space to lay it down; the stock by Space on it.
  void PlayToTheEndWithKeys() {
    mPlay& play = *table()->Play();
    for (std::size_t i = 0; i < solution.actions.size(); ++i) {
      const PlayerAction& a = solution.actions[i];
      const bool last = i + 1 == solution.actions.size();
      const QByteArray where = "action " + QByteArray::number(qulonglong(i));
      if (a.kind == PlayerAction::Kind::Stock) {
        const int16_t before = model().GetTop(Stock, 0);
        FocusWithKeys({Stock, 0});
        Key(Qt::Key_Space);
        QVERIFY2(model().GetTop(Stock, 0) == before - 10, where);
        continue;
      }
      const CardRecord& c = model().Card(a.picId);
      QVERIFY2(c.Cell == Home && c.Pile == a.fromPile && c.Pos == a.fromPos, where);
      FocusWithKeys({Home, a.fromPile});
      Key(Qt::Key_Space);
      const int wanted = model().GetTop(Home, a.fromPile) - a.fromPos + 1;
      for (int guard = 0; guard < 13 && play.KeyHeldCount() > wanted; ++guard) Key(Qt::Key_Down);
      QVERIFY2(play.KeyHeldCard() == a.picId, where + " took the wrong run");
      FocusWithKeys({Home, a.toPile});
      const int32_t moves = model().Journal().GetTransID();
      Key(Qt::Key_Return);
      if (last) break;
      QVERIFY2(model().Journal().GetTransID() > moves, where + " did not land");
      QVERIFY2(c.Pile == a.toPile || c.Cell == Goal, where + " landed elsewhere");
    }
  }

 private slots:
  void initTestCase() {
    // Small deal numbers in order; the first that the solver wins is played.
    solution = SpiderSolver(kGame).FindWinnableDeal(1, 30);
    QVERIFY(solution.found);
    qInfo("deal %lld: %zu actions, %d journal moves, %ld positions searched", static_cast<long long>(solution.deal),
          solution.actions.size(), solution.journalMoves, solution.nodes);
    // The same actions win through pointer play in table units, and the
    // engine announces the win once.
    int wins = 0;
    int32_t moves = 0;
    QVERIFY(SpiderSolver::PlayWithPointer(kGame, solution, wins, moves));
    QCOMPARE(wins, 1);
    QCOMPARE(moves, solution.journalMoves);
  }

  void init() {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbra"), QStringLiteral("Lumbra"));
    store.clear();
    store.sync();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lumbra"))
        .removeRecursively();
    services = std::make_unique<Services>();
    data = &services->data;
    auto window = std::make_unique<HearingWindow>(*services, sounds);
    hearing = window.get();
    win = std::move(window);
    table()->SetStepHold(0);
    sounds.clear();
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win.get()));
  }

  void cleanup() {
    win.reset();
    services.reset();
  }

  void wholeGameWonWithTheMouseThenClose() {
    bool runningAtOpen = true;
    int visibleAtOpen = -1;
    FinishWatcher watcher(QStringLiteral("Close"), [&] {
      runningAtOpen = data->GameRunning();
      visibleAtOpen = 0;
      for (int i = 0; i < kMaxCards; ++i) visibleAtOpen += table()->PicCards(i)->isVisible();
    });
    // A clock second passes while the win is announced: the dialog still
    // shows exactly what was recorded.
    hearing->beforeSound = [](const QString& name) {
      if (name == QLatin1String("Win")) QThread::msleep(1100);
    };
    QElapsedTimer clock;
    clock.start();
    win->NewGame(QString::fromLatin1(kGame), DealNumber::FromNumber(solution.deal));
    QVERIFY(data->GameRunning());
    PlayToTheEnd(Qt::LeftButton);
    if (QTest::currentTestFailed()) return;
    const qint64 seconds = clock.elapsed() / 1000;

    // The dialog opened once, after the game had been recorded and cleared.
    QCOMPARE(watcher.opened, 1);
    QVERIFY(watcher.modalWhenAnswered);
    QVERIFY(!runningAtOpen);
    QCOMPARE(visibleAtOpen, 0);
    QCOMPARE(sounds.count(QStringLiteral("Win")), 1);
    QCOMPARE(watcher.title, QString::fromLatin1(kGame));

    // One record, won, with the counters as the game ended: the moves are
    // the journal's count, the last run's 13 lifts included.
    const QByteArray file = ScoreFile();
    QCOMPARE(file.count('\n'), 1);
    ScoreRecord r;
    QVERIFY(RecordFile::ParseScoreLine(file.constData(), file.constData() + file.indexOf('\r'), r));
    QCOMPARE(r.Won, int16_t(1));
    QCOMPARE(r.GameName, QString::fromLatin1(kGame));
    QCOMPARE(r.GameNo.Value(), double(solution.deal));
    QCOMPARE(r.Moves, solution.journalMoves);
    QCOMPARE(model().Journal().GetTransID(), solution.journalMoves);
    QVERIFY(r.Time >= 0 && r.Time <= seconds + 1);
    QCOMPARE(r.Score, int32_t(mCounters::ScoreFor(104, r.Time, r.Moves)));
    QCOMPARE(win->Score().SesTop(), int16_t(1));
    QCOMPARE(win->Score().GetSesGame(1).Won, int16_t(1));
    // The dialog showed the same figures.
    QCOMPARE(watcher.lines,
             QStringList({QStringLiteral(" Game : %1").arg(solution.deal), QStringLiteral(" Player : Player1"),
                          QStringLiteral(" Time : ") + FormatTime(r.Time), QStringLiteral(" Moves : %1").arg(r.Moves),
                          QStringLiteral(" Score : %1").arg(r.Score)}));

    // The table is cleared and no game runs.
    QVERIFY(!data->GameRunning());
    for (int i = 0; i < kMaxCards; ++i) QVERIFY(!table()->PicCards(i)->isVisible());
    for (int p = 0; p < 10; ++p) QVERIFY(!table()->PicHome(p)->isVisible());
    QVERIFY(!table()->PicStock()->isVisible());
    QCOMPARE(model().TotalGoalCards(), int16_t(0));
    win->UpdateStates();
    QVERIFY(!win->mFile(4)->isEnabled() && !win->mFile(5)->isEnabled() && !win->mGame(1)->isEnabled());

    // Presses on the empty table do nothing, and nothing more is recorded.
    sounds.clear();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, OnView(3000, 2500));
    QVERIFY(sounds.isEmpty());
    QTest::qWait(600);  // a clock tick
    QCOMPARE(ScoreFile(), file);
    QCOMPARE(watcher.opened, 1);
  }

  void wholeGameWonWithTheKeyboard() {
    FinishWatcher watcher(QStringLiteral("Close"), [] {});
    win->NewGame(QString::fromLatin1(kGame), DealNumber::FromNumber(solution.deal));
    QVERIFY(data->GameRunning());
    PlayToTheEndWithKeys();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(watcher.opened, 1);
    QVERIFY(!data->GameRunning());
    const QByteArray file = ScoreFile();
    QCOMPARE(file.count('\n'), 1);
    ScoreRecord r;
    QVERIFY(RecordFile::ParseScoreLine(file.constData(), file.constData() + file.indexOf('\r'), r));
    QCOMPARE(r.Won, int16_t(1));
    QCOMPARE(r.Moves, solution.journalMoves);
  }

  void wonGameRestartedFromTheDialog() {
    FinishWatcher watcher(QStringLiteral("Restart"), {});
    win->NewGame(QString::fromLatin1(kGame), DealNumber::FromNumber(solution.deal));
    PlayToTheEnd(Qt::RightButton);  // any button plays
    if (QTest::currentTestFailed()) return;
    QCOMPARE(watcher.opened, 1);
    QVERIFY(watcher.modalWhenAnswered);

    // The same deal again, as it was first dealt, with an empty journal.
    QVERIFY(data->GameRunning());
    QCOMPARE(data->CurGNo().Value(), double(solution.deal));
    const DealtGame fresh(kGame, solution.deal);
    for (int p = 0; p < 10; ++p) {
      QCOMPARE(model().GetTop(Home, p), fresh.table.GetTop(Home, p));
      for (int k = 0; k <= fresh.table.GetTop(Home, p); ++k) {
        const int16_t id = model().GetPicID(Home, p, k);
        QCOMPARE(id, fresh.table.GetPicID(Home, p, k));
        QCOMPARE(model().Card(id).FaceMode, fresh.table.Card(id).FaceMode);
        QVERIFY(table()->PicCards(id)->isVisible());
        QCOMPARE(table()->PicCards(id)->pos(), QPointF(model().Card(id).Left, model().Card(id).Top));
      }
    }
    QCOMPARE(model().GetTop(Stock, 0), int16_t(59));
    QCOMPARE(model().TotalGoalCards(), int16_t(0));
    QCOMPARE(model().Journal().TransTop(), 0);

    // Recorded once, as won; the restart added nothing.
    const QByteArray file = ScoreFile();
    QCOMPARE(file.count('\n'), 1);
    QVERIFY(file.trimmed().endsWith(",1"));
    QCOMPARE(win->Score().SesTop(), int16_t(1));

    // And the restarted deal is played with the mouse like the first.
    sounds.clear();
    const PlayerAction& first = solution.actions.front();
    if (first.kind == PlayerAction::Kind::Drag) {
      const CardRecord& c = model().Card(first.picId);
      const QPoint from = OnView(c.Left + 500, c.Top + 100);
      const auto [x, y] = SpiderSolver::DropCorner(model(), first.toPile);
      const QPoint to = OnView(x + 500, y + 100);
      QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, from);
      for (int step = 1; step <= 6; ++step) QTest::mouseMove(table()->viewport(), from + (to - from) * step / 6);
      QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, to);
      QCOMPARE(c.Pile, first.toPile);
      QCOMPARE(sounds, QStringList({QStringLiteral("CardDown"), QStringLiteral("CardUp")}));
    }
  }
};

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
  QApplication app(argc, argv);
  cSound::SetModuleFolder(QStringLiteral(LUMBRA_SOUND_MODULE_DIR));
  TestUiWin test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ui_win.moc"
