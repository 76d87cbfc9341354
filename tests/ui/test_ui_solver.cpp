// The solver in the main window, with real widgets: the hint shows its
// move and makes none, the verdict line of a winnable and of a lost table,
// the point of no return in the history and the command that goes back
// before it, winnable deals only for New Game and the game-number window,
// and questions still open when the table changes or the window closes.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "cSound.h"
#include "CardTable.h"
#include "EngineFixture.h"
#include "Services.h"
#include "SolverControls.h"
#include "WinnableDeals.h"
#include "cData.h"
#include "cTrans.h"
#include "frmChoose.h"
#include "frmHistory.h"
#include "frmMain.h"

using namespace lumbra;

namespace {

constexpr int kWait = 30000;  // ms: the machine is shared
// A deal search runs at idle priority and may take long on a busy machine.
constexpr int kSearchWait = 180000;
const char* const kSingleSuit = "Spider Single Suit";
// Custom games written before the window starts: three piles of one suit,
// any card (or only an Ace) filling a space.
const char* const kThree = "Three Piles";
const char* const kAces = "Aces Fill";

// Winnable; dealing the row buries the Ace and the Two for good.
const std::vector<std::string> kDealLoses{"H0: Js As 8S", "H1: Qs KS 5S 6S 2S", "H2: 9s 7S", "S: 3s Ts 4s"};
const std::vector<std::string> kAceOnItsRun{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H3: AS"};

solver::Verdict ProvedFor(const GameRules& rules, const DealNumber& number) {
  solver::Budget budget;
  budget.nodes = WinnableSearch::kNodesPerDeal;
  budget.seconds = WinnableSearch::kSecondsPerDeal;
  return DealVerdict(rules, number, budget);
}

}  // namespace

class TestUiSolver : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Services> services;
  cData* data = nullptr;
  std::unique_ptr<frmMain> win;

  CardTable* table() const { return win->PicBack(); }
  cArray& model() const { return win->Table(); }
  SolverControls& solver() const { return *win->Solver(); }
  QString Line() const { return solver().VerdictLine()->text(); }

  // A new run of the program over the same store and data folder.
  void Open() {
    win.reset();
    services = std::make_unique<Services>();
    data = &services->data;
    win = std::make_unique<frmMain>(*services);
    table()->SetStepHold(0);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win.get()));
  }

  // Starts the game and lays out the table; the sprites follow the model.
  void Play(const char* game, const std::vector<std::string>& piles) {
    QVERIFY(win->NewGame(QString::fromLatin1(game), DealNumber::FromNumber(1)));
    test::LayoutTable(model(), piles);
    for (int16_t id = 0; id < kMaxCards; ++id) {
      table()->CardShown(id, model().Card(id).Visible);
      table()->CardTurned(id);
    }
    win->UpdateStates();
  }

  void ClickStock() {
    const CardRecord& s = model().Card(model().GetTopPicID(Stock, 0));
    const QPoint at = table()->mapFromScene(QPointF(s.Left + 300, s.Top + 300));
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, at);
    win->UpdateStates();
  }

 private slots:
  void init() {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbra"), QStringLiteral("Lumbra"));
    store.clear();
    store.sync();
    const QString folder = cData().AppDir();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    cGames games;
    cCustom custom(games, folder.toStdString());
    QVERIFY(custom.WriteGame(kThree, GameRules{kDownSameSuit, kDownSameSuit, kUpSameSuit, kAnyCard, 3, 0, kOneSuit}));
    QVERIFY(custom.WriteGame(kAces, GameRules{kDownSameSuit, kDownSameSuit, kUpSameSuit, kAce, 3, 0, kOneSuit}));
    Open();
  }

  void cleanup() {
    win.reset();
    services.reset();
  }

  void hintShowsTheMoveAndMakesNone() {
    Play(kSingleSuit, kAceOnItsRun);
    const int16_t ace = model().GetTopPicID(Home, 3);
    const int32_t step = model().Journal().GetTransID();
    QVERIFY(solver().HintItem()->isEnabled());
    QVERIFY(!solver().HintButton()->icon().isNull());
    QTest::keyClick(win.get(), Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(table()->HintShown(), kWait);

    // The Ace rises and glows; the arrow ends where it would land on the Two.
    const OrvCard* sprite = table()->PicCards(ace);
    QCOMPARE(sprite->transform().dy(), qreal(-CardTable::kHintLift));
    QVERIFY(table()->HintMark().From().contains(sprite->sceneBoundingRect()));
    const cGames& g = model().Games();
    const int landing = model().GetTop(Home, 0) + 1;
    QCOMPARE(table()->HintMark().To().topLeft(), QPointF(g.GetCordX(Home, 0, landing), g.GetCordY(Home, 0, landing)));
    // Nothing moved and nothing was counted.
    QCOMPARE(model().Card(ace).Pile, int16_t(3));
    QCOMPARE(model().Journal().GetTransID(), step);
    QCOMPARE(data->CurMoves(), int16_t(0));

    // A click anywhere takes it away and puts the card down again.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(4, table()->viewport()->height() - 4));
    QVERIFY(!table()->HintShown());
    QCOMPARE(sprite->transform(), QTransform());
  }

  void hintOfARowDealLightsTheStock() {
    // Nothing on the table can move: the only move is to deal.
    Play(kAces, {"H0: 5S", "H1: 9S", "H2: JS", "S: 2s 3s 4s"});
    QTest::keyClick(win.get(), Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(table()->HintShown(), kWait);
    const OrvCard* stockTop = table()->PicCards(model().GetTopPicID(Stock, 0));
    QVERIFY(table()->HintMark().From().contains(stockTop->sceneBoundingRect()));
    QVERIFY(table()->HintMark().To().isEmpty());
    QCOMPARE(model().GetTop(Stock, 0), int16_t(2));
    QTest::keyClick(win.get(), Qt::Key_Escape);
    QVERIFY(!table()->HintShown());
  }

  void verdictLine_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("text");
    QTest::newRow("winnable") << kSingleSuit << QStringList{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H3: AS"}
                              << "Winnable";
    QTest::newRow("lost") << kAces << QStringList{"H0: AS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S", "H1: 5S", "H2: 6S"}
                          << QStringLiteral("Lost \u2014 no line wins from here");
  }

  void verdictLine() {
    QFETCH(QString, game);
    QFETCH(QStringList, layout);
    QFETCH(QString, text);
    std::vector<std::string> piles;
    for (const QString& p : layout) piles.push_back(p.toStdString());
    Play(qPrintable(game), piles);
    // Off by default: no line under the table.
    QVERIFY(!solver().VerdictItem()->isChecked());
    QVERIFY(!win->statusBar()->isVisible());
    const int height = win->height();
    const qreal scale = table()->Scale();

    solver().VerdictItem()->trigger();
    QCOMPARE(data->ShowVerdict(), int16_t(1));
    QVERIFY(win->statusBar()->isVisible());
    QVERIFY(win->height() > height);  // the table keeps its size
    QCOMPARE(table()->Scale(), scale);
    QTRY_COMPARE_WITH_TIMEOUT(Line(), text, kWait);

    // Stored: the next run shows it from the start.
    Open();
    QVERIFY(solver().VerdictItem()->isChecked());
    QVERIFY(win->statusBar()->isVisible());
  }

  void pointOfNoReturnMarkedAndUndone() {
    data->SetShowVerdict(1);
    Open();
    Play(kThree, kDealLoses);
    QTRY_COMPARE_WITH_TIMEOUT(Line(), QStringLiteral("Winnable"), kWait);
    QVERIFY(!solver().UndoToWinnableItem()->isEnabled());

    ClickStock();
    const int32_t dealt = model().Journal().GetTransID();
    QVERIFY(dealt > 0);
    QTRY_COMPARE_WITH_TIMEOUT(Line(), QStringLiteral("Lost \u2014 no line wins from here"), kWait);
    win->UpdateStates();
    QVERIFY(solver().UndoToWinnableItem()->isEnabled());

    // The history marks the deal's rows, and only them.
    QList<bool> marked;
    QString tip;
    QTimer::singleShot(0, this, [&] {
      auto* dlg = qobject_cast<frmHistory*>(QApplication::activeModalWidget());
      if (!dlg) return;
      QTreeWidget* list = dlg->lvHistory();
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        marked << (list->topLevelItem(i)->background(1).color() == frmHistory::PointOfNoReturnColour());
      tip = list->topLevelItem(0)->toolTip(1);
      dlg->accept();
    });
    win->ShowHistory();
    QCOMPARE(marked, QList<bool>(dealt, true));
    QVERIFY(tip.contains(QStringLiteral("point of no return")));

    solver().UndoToWinnableItem()->trigger();
    QCOMPARE(model().Journal().GetTransID(), 0);
    QCOMPARE(model().GetTop(Stock, 0), int16_t(2));
    QCOMPARE(Line(), QStringLiteral("Winnable"));  // at once, from the cache
    win->UpdateStates();
    QVERIFY(!solver().UndoToWinnableItem()->isEnabled());
    // Redo is still there, as after Undo All.
    QVERIFY(win->mGame(2)->isEnabled());
  }

  void winnableNewGameGivesAProvedNumber() {
    data->SetWinnableOnly(1);
    data->SetRangeIndex(4);
    data->SetLastGName(QString::fromLatin1(kSingleSuit));
    win->mFile(1)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(data->GameRunning(), kSearchWait);
    QCOMPARE(data->CurGName(), QString::fromLatin1(kSingleSuit));
    QCOMPARE(int(ProvedFor(cCustom::StandardRules(kSingleSuit), data->CurGNo())), int(solver::Verdict::Winnable));
    // Restart keeps the deal.
    const DealNumber played = data->CurGNo();
    win->RestartGame();
    QCOMPARE(data->CurGNo(), played);
  }

  void gameNumberWindow() {
    data->SetWinnableOnly(1);
    data->SetRangeIndex(4);
    win->NewGame(QString::fromLatin1(kSingleSuit), DealNumber::FromNumber(7));
    {
      // The number offered is proved winnable.
      frmChoose dlg(win->Context(), win.get());
      QTRY_VERIFY_WITH_TIMEOUT(!dlg.Text1()->text().isEmpty(), kSearchWait);
      QVERIFY(dlg.cmdSelect()->isEnabled());
      QCOMPARE(
          int(ProvedFor(cCustom::StandardRules(kSingleSuit), DealNumber::FromText(dlg.Text1()->text().toStdString()))),
          int(solver::Verdict::Winnable));
    }
    // A typed number is never replaced, not even by a search still running.
    frmChoose dlg(win->Context(), win.get());
    dlg.show();
    QTest::keyClicks(dlg.Text1(), QStringLiteral("4321"));
    QTRY_VERIFY_WITH_TIMEOUT(!solver().Worker().Busy(SolverWorker::Lane::Deal), kSearchWait);
    QCOMPARE(dlg.Text1()->text(), QStringLiteral("4321"));
    dlg.cmdSelect()->click();
    QCOMPARE(data->CurGNo(), DealNumber::FromText("4321"));
  }

  // Questions still open when the table changes or the window closes are
  // dropped: no hint on the new table, no verdict of the old one, no crash.
  void openQuestionsDropped() {
    data->SetShowVerdict(1);
    Open();
    QVERIFY(win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3)));
    QTest::keyClick(win.get(), Qt::Key_H);
    QVERIFY(win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(4)));
    win->UpdateStates();
    QTRY_VERIFY_WITH_TIMEOUT(!solver().Worker().Busy(SolverWorker::Lane::Hint), kWait);
    QVERIFY(!table()->HintShown());

    // A move while the verdict is still being looked for.
    Play(kThree, kDealLoses);
    ClickStock();
    QTRY_COMPARE_WITH_TIMEOUT(Line(), QStringLiteral("Lost \u2014 no line wins from here"), kWait);

    // Closing with the solver busy on a hard deal.
    QVERIFY(win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(5)));
    win->UpdateStates();
    QTest::keyClick(win.get(), Qt::Key_H);
    QVERIFY(solver().Worker().Busy(SolverWorker::Lane::Verdict) || solver().Worker().Busy(SolverWorker::Lane::Hint));
    win->close();
    win.reset();
    QTest::qWait(50);
  }
};

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
  QApplication app(argc, argv);
  cSound::SetModuleFolder(QStringLiteral(LUMBRA_SOUND_MODULE_DIR));
  TestUiSolver test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ui_solver.moc"
