// The table and the main window, driven with real widgets and real mouse
// events on the offscreen platform, against a store and data folder of
// their own.

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QComboBox>
#include <QSettings>
#include <QStandardPaths>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QToolButton>
#include <QtTest>

#include "ArtCache.h"
#include "Ask.h"
#include "CardTable.h"
#include "CounterMenuBar.h"
#include "HelpWindow.h"
#include "WindowPlacement.h"
#include "cCustom.h"
#include "cData.h"
#include "cGames.h"
#include "cPictures.h"
#include "cSound.h"
#include "cTrans.h"
#include "frmFinish.h"
#include "frmHistory.h"
#include "frmMain.h"
#include "frmPlayFav.h"
#include "frmSelect.h"
#include "GameLifecycle.h"
#include "frmSplash.h"
#include "mRules.h"

using namespace lumbra;

namespace {

// Where a card's sprite is on the view, in the viewport's pixels.
QPoint ViewPoint(CardTable* t, const QPointF& scenePos) { return t->mapFromScene(scenePos); }

void SendMouse(CardTable* t, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
  QWidget* vp = t->viewport();
  QMouseEvent e(type, QPointF(at), QPointF(vp->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(vp, &e);
}

}  // namespace

class TestUi : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Services> services;
  cData* data = nullptr;
  std::unique_ptr<frmMain> win;

  CardTable* table() const { return win->PicBack(); }
  cArray& model() const { return win->Table(); }

  void DragCard(int16_t picId, QPointF toScene, Qt::MouseButton button) {
    const CardRecord& c = model().Card(picId);
    const QPointF grab(c.Left + 500, c.Top + 200);
    QPoint at = ViewPoint(table(), grab);
    SendMouse(table(), QEvent::MouseButtonPress, at, button, button);
    const QPoint end = ViewPoint(table(), toScene);
    for (int i = 1; i <= 4; ++i) {
      const QPoint step = at + (end - at) * i / 4;
      SendMouse(table(), QEvent::MouseMove, step, Qt::NoButton, button);
    }
    SendMouse(table(), QEvent::MouseButtonRelease, end, button, Qt::NoButton);
  }

  // Lays out a position: each pile a list of (rank, face) from the bottom,
  // cards taken from the deal's own cards of the wanted rank and suit 0.
  void SetUp(const std::vector<std::vector<int>>& piles, int goalRuns = 0) {
    std::vector<bool> used(kMaxCards, false);
    auto take = [&](int rank) -> int16_t {
      for (int16_t id = 0; id < kMaxCards; ++id)
        if (!used[id] && model().Card(id).mNum == rank) {
          used[id] = true;
          return id;
        }
      return -1;
    };
    std::vector<cArray::Placement> cards;
    for (int g = 0; g < goalRuns; ++g)
      for (int r = 0; r <= 12; ++r) cards.push_back({take(r), Goal, static_cast<int16_t>(g), 0});
    for (std::size_t p = 0; p < piles.size(); ++p)
      for (int r : piles[p]) cards.push_back({take(r < 0 ? -r - 1 : r), Home, static_cast<int16_t>(p), r < 0 ? 1 : 0});
    model().SetUpPosition(cards);
    for (int16_t id = 0; id < kMaxCards; ++id) {
      table()->CardShown(id, model().Card(id).Visible);
      table()->CardTurned(id);
    }
  }

  // Every card on the table sits in exactly one pile, in its pile's column
  // and, face up on a face-up card, one fan step below it; its sprite shows
  // it there.
  void VerifyTableWhole() {
    std::vector<int> seen(kMaxCards, 0);
    int onTable = 0;
    for (int cell : {int(Home), int(Stock), int(Goal)}) {
      for (int p = 0; p < kMaxPiles; ++p) {
        for (int k = 0; k <= model().GetTop(cell, p); ++k) {
          const int16_t id = model().GetPicID(cell, p, k);
          const QByteArray where = QByteArray::number(cell) + "/" + QByteArray::number(p) + "/" + QByteArray::number(k);
          QVERIFY2(id >= 0, "hole at " + where);
          const CardRecord& c = model().Card(id);
          QVERIFY2(c.Cell == cell && c.Pile == p && c.Pos == k, "address disagrees at " + where);
          QVERIFY2(c.Visible && table()->PicCards(id)->isVisible(), "hidden card at " + where);
          QVERIFY2(c.Left == model().Games().GetCordX(cell, p, k), "card out of its column at " + where);
          if (cell == Home && k > 0 && c.FaceMode == 0) {
            const CardRecord& below = model().Card(model().GetPicID(cell, p, k - 1));
            if (below.FaceMode == 0)
              QVERIFY2(
                  c.Top - below.Top == model().Games().GetCordY(cell, p, k) - model().Games().GetCordY(cell, p, k - 1),
                  "card off the fan at " + where);
          }
          QCOMPARE(table()->PicCards(id)->pos(), QPointF(c.Left, c.Top));
          ++seen[static_cast<std::size_t>(id)];
          ++onTable;
        }
      }
    }
    for (int id = 0; id < kMaxCards; ++id) {
      QVERIFY(seen[static_cast<std::size_t>(id)] <= 1);
      if (!seen[static_cast<std::size_t>(id)]) QVERIFY2(!table()->PicCards(id)->isVisible(), "a card in no pile shows");
    }
    if (!data->GameRunning()) return;
    // A laid-out position holds only the cards it lists; a dealt one all.
    QVERIFY(onTable > 0);
  }

  // A tableau card that the best-place rule can move, or -1.
  int16_t BestMovable() const {
    for (int p = 0; p < 10; ++p) {
      const int16_t id = model().GetTopPicID(Home, p);
      if (id >= 0 && BestPlace(model(), id).found) return id;
    }
    return -1;
  }

  QByteArray FileText(const QString& name) const {
    QFile f(data->AppDir() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

 private slots:
  void init() {
    test_ClearStore();
    services = std::make_unique<Services>();
    data = &services->data;
    win = std::make_unique<frmMain>(*services);
    table()->SetStepHold(0);
    win->show();
  }

  void cleanup() {
    win.reset();
    services.reset();
  }

  // Each test starts from an empty store and no data folder.
  static void test_ClearStore() {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbra"), QStringLiteral("Lumbra"));
    store.clear();
    store.sync();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lumbra"))
        .removeRecursively();
  }

  void freshStoreHasPlayer1AndDefaultTable() {
    QCOMPARE(data->TotalPlayers(), int16_t(1));
    QCOMPARE(data->CurPlayer(), QStringLiteral("Player1"));
    QCOMPARE(data->BGIndex(), int16_t(1007));
    QVERIFY(QDir(data->AppDir()).exists());
    QCOMPARE(win->windowTitle(), QStringLiteral("Lumbra"));
    QCOMPARE(win->mHelp(4)->text(), QStringLiteral("&About Lumbra..."));
    for (int i = 0; i < kMaxCards; ++i) QVERIFY(!table()->PicCards(i)->isVisible());
    // The background is painted: the table's corner is not the window's colour.
    const QImage shot = table()->grab().toImage();
    const QPoint corner = table()->mapFromScene(QPointF(75, 75));
    QVERIFY(shot.pixelColor(corner).green() > shot.pixelColor(corner).red());
  }

  void dealMatchesEngine() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(815));
    QVERIFY(data->GameRunning());
    QCOMPARE(win->windowTitle(), QStringLiteral("Lumbra [Spider] [Player1] [815]"));
    int onTableau = 0;
    for (int16_t id = 0; id < kMaxCards; ++id) {
      const CardRecord& c = model().Card(id);
      OrvCard* s = table()->PicCards(id);
      QCOMPARE(s->pos(), QPointF(c.Left, c.Top));
      QVERIFY(s->isVisible());
      QCOMPARE(s->ShowsFace(), c.FaceMode == 0);
      QCOMPARE(s->Cell(), c.Cell);
      if (c.Cell == Home) ++onTableau;
    }
    QCOMPARE(onTableau, 44);
    // Top cards are drawn over the cards they cover.
    for (int p = 0; p < 10; ++p) {
      const int16_t top = model().GetTopPicID(Home, p), below = model().GetPicID(Home, p, model().GetTop(Home, p) - 1);
      QVERIFY(table()->PicCards(top)->zValue() > table()->PicCards(below)->zValue());
      QVERIFY(table()->PicHome(p)->isVisible());
      QCOMPARE(table()->PicHome(p)->PictureNumber(), 14);
      // The marker lies exactly under the pile's first card.
      const CardRecord& bottom = model().Card(model().GetPicID(Home, p, 0));
      QCOMPARE(table()->PicHome(p)->pos(), QPointF(bottom.Left, bottom.Top));
    }
    for (int p = 0; p < 8; ++p) QCOMPARE(table()->PicRight(p)->PictureNumber(), 13);
    QVERIFY(!table()->PicRight(8)->isVisible());
    QCOMPARE(table()->PicStock()->PictureNumber(), 15);

    win->CloseGame();
    for (int16_t id = 0; id < kMaxCards; ++id) QVERIFY(!table()->PicCards(id)->isVisible());
    QVERIFY(!table()->PicStock()->isVisible());
  }

  void dragMovesOrPutsBack_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
  }

  void dragMovesOrPutsBack() {
    QFETCH(Qt::MouseButton, button);
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(1));
    // Pile 0: a face-down card under 5 4 3; pile 1 ends in a 6; pile 2 in a 9.
    SetUp({{-1, 4, 3, 2}, {5}, {8}});
    const int16_t five = model().GetPicID(Home, 0, 1);
    const CardRecord& c = model().Card(five);
    const QPointF home(c.Left, c.Top);

    // An illegal pile: the run of three goes back exactly.
    DragCard(five, QPointF(model().Games().GetCordX(Home, 2, 1) + 500, model().Games().GetCordY(Home, 2, 1) + 200),
             button);
    QCOMPARE(QPointF(c.Left, c.Top), home);
    QCOMPARE(table()->PicCards(five)->pos(), home);
    QCOMPARE(table()->PicCards(model().GetPicID(Home, 0, 3))->pos(), home + QPointF(0, 2 * kFanStep));
    QCOMPARE(model().Journal().TransTop(), 0);

    // A legal pile: the run lands on the six and the card below turns up.
    DragCard(five, QPointF(model().Games().GetCordX(Home, 1, 1) + 500, model().Games().GetCordY(Home, 1, 1) + 200),
             button);
    QCOMPARE(c.Cell, int16_t(Home));
    QCOMPARE(c.Pile, int16_t(1));
    QCOMPARE(c.Pos, int16_t(1));
    QCOMPARE(model().GetTop(Home, 1), int16_t(3));
    QCOMPARE(table()->PicCards(model().GetTopPicID(Home, 1))->pos(),
             QPointF(model().Games().GetCordX(Home, 1, 3), model().Games().GetCordY(Home, 1, 3)));
    QVERIFY(table()->PicCards(model().GetPicID(Home, 0, 0))->ShowsFace());
    QCOMPARE(model().Journal().GetTransID(), 1);

    // Undo at once, before the states' refresh has had its tick, and the
    // toolbar's Redo straight after that.
    QTest::keyClick(table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model().Journal().GetTransID(), 0);
    QCOMPARE(c.Pile, int16_t(0));
    auto* redo = qobject_cast<QToolButton*>(win->Toolbar1()->widgetForAction(win->Button(8)));
    QVERIFY(redo);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(model().Journal().GetTransID(), 1);
  }

  // From the second step of a drag the table under the run is painted once
  // and copied at each step: the view shows what the items themselves
  // paint, and a change under the run shows at once.
  void dragPaintsTheTableAsItStands() {
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(1));
    SetUp({{-1, 4, 3, 2}, {5}, {8}});
    QWidget* vp = table()->viewport();
    const CardRecord& five = model().Card(model().GetPicID(Home, 0, 1));
    const QPoint from = ViewPoint(table(), QPointF(five.Left + 500, five.Top + 200));
    const QPoint there = from + QPoint(60, 90), further = from + QPoint(120, 40);
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    QTest::mouseMove(vp, there);
    QVERIFY(!table()->Marks().Targets().empty());
    const QImage itemByItem = table()->grab().toImage();
    QTest::mouseMove(vp, further);
    QTest::mouseMove(vp, there);
    QCOMPARE(table()->grab().toImage(), itemByItem);

    // The empty piles' markers go under the resting table.
    table()->HideMarkers();
    const QImage changed = table()->grab().toImage();
    QVERIFY(changed != itemByItem);
    QTest::mouseMove(vp, further);
    QTest::mouseMove(vp, there);
    QCOMPARE(table()->grab().toImage(), changed);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, there);
    VerifyTableWhole();
  }

  void stockPressDealsRow() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(7));
    const int16_t stockTop = model().GetTopPicID(Stock, 0);
    const CardRecord& s = model().Card(stockTop);
    const QPoint at = ViewPoint(table(), QPointF(s.Left + 300, s.Top + 300));
    SendMouse(table(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(table(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(model().GetTop(Stock, 0), int16_t(49));
    QCOMPARE(model().Journal().TransTop(), 10);
    for (int p = 0; p < 10; ++p) {
      const int16_t id = model().GetTopPicID(Home, p);
      QVERIFY(table()->PicCards(id)->ShowsFace());
      QCOMPARE(table()->PicCards(id)->pos(), QPointF(model().Card(id).Left, model().Card(id).Top));
    }
  }

  // The badge on the stock counts the rows still to deal; a short last row
  // counts as one, undo gives a row back, an empty stock shows none.
  void stockBadgeCountsRowsLeft_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("piles");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("ten piles") << "Spider" << 10 << QList<int>{6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("seven piles") << "Seven Piles" << 7 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  }

  void stockBadgeCountsRowsLeft() {
    QFETCH(QString, game);
    QFETCH(int, piles);
    QFETCH(QList<int>, rows);
    cGames scratch;
    const cCustom custom(scratch, std::filesystem::path(data->AppDir().toStdString()));
    GameRules rules;
    rules.Piles = static_cast<int16_t>(piles);
    QVERIFY(custom.WriteGame("Seven Piles", rules));
    win->NewGame(game, DealNumber::FromNumber(21));
    const StockCount& badge = table()->StockBadge();
    for (int i = 0; i < rows.size(); ++i) {
      if (i > 0) model().DealRow();
      QTRY_COMPARE(badge.Rows(), rows[i]);
      QCOMPARE(badge.isVisible(), rows[i] > 0);
      if (rows[i] == 0) break;
      const OrvCard* top = table()->PicCards(model().GetTopPicID(Stock, 0));
      QVERIFY(top->sceneBoundingRect().contains(badge.pos()));
      QVERIFY(badge.zValue() > top->zValue());
    }
    // The rows were dealt without input, which is what wakes the menus'
    // refresh: bring them up to the table before asking for Undo.
    win->UpdateStates();
    win->Undo();
    QTRY_COMPARE(badge.Rows(), 1);
    QVERIFY(badge.isVisible());
  }

  // Every menu as the player sees it: captions, shortcuts, separators ("-")
  // and hidden items (in brackets), and the toolbar's keys and tool tips.
  void menusAndToolbarAsDefined() {
    const auto listed = [](const QList<QAction*>& actions) {
      QStringList items;
      for (QAction* a : actions) {
        QString item = a->isSeparator() ? QStringLiteral("-") : a->text();
        if (!a->shortcut().isEmpty()) item += QLatin1Char(' ') + a->shortcut().toString();
        items << (a->isVisible() ? item : QLatin1Char('[') + item + QLatin1Char(']'));
      }
      return items;
    };
    const QList<QAction*> bar = win->menuBar()->actions();
    QStringList titles;
    for (QAction* a : bar) titles << a->text();
    QCOMPARE(titles.mid(0, 10),
             QStringList({"&File", "&Game", "&Replay", "Fa&vorites", "&Statistics", "&Tools", "&Help", "", "", ""}));
    QCOMPARE(bar.mid(10), QList<QAction*>({win->mScore(), win->mTime(), win->mMoves()}));
    const QList<QStringList> menus = {
        {"&New Game F2", "&Select Game F3", "-", "&Restart Game Ctrl+F2", "&Close Game F12", "-",
         "Select a N&umber Ctrl+F12", "-", "Recent &Games", "-", "E&xit"},
        {"&Undo Ctrl+Z", "&Redo Ctrl+X", "-", "&Autoplay F7", "-", "U&ndo All Ctrl+C", "R&edo All Ctrl+V", "-",
         "View &Toolbar", "Show &Verdict", "&Full Screen F11", "-", "&Deal a Row D", "&Hint H",
         "Undo to Last &Winnable Position"},
        {"&Forward Shift+F1", "&Back Shift+F2", "-", "Replay &All", "-", "Sto&p"},
        {"&Add to Favorites Ctrl+A", "&Organize Favorites Ctrl+F", "-", "&Play from Favorites Ctrl+P"},
        {"&Game Statistics F4", "&Session Statistics", "-", "&High Scores F9", "-", "&Log Statistics"},
        {"&Customize Ctrl+U", "-", "&Players Ctrl+L", "-", "&History Ctrl+H", "-", "&Game Wizard Ctrl+G"},
        {"[&Rules F1]", "&Contents", "-", "&About Lumbra..."},
    };
    for (int m = 0; m < menus.size(); ++m) QCOMPARE(listed(bar[m]->menu()->actions()), menus[m]);
    QCOMPARE(listed(win->mFile(9)->menu()->actions()), QStringList({"", "[]", "[]", "[]", "[]"}));

    QStringList buttons;
    for (QAction* b : win->Toolbar1()->actions())
      buttons << (b->isSeparator() ? QStringLiteral("-") : b->objectName() + QLatin1Char('=') + b->toolTip());
    QCOMPARE(buttons, QStringList({"New=New Game", "Select=Select Game", "Restart=Restart Game", "-",
                                   "Autoplay=Autoplay", "-", "Undo=Undo", "Redo=Redo", "-", "Back=Replay Back",
                                   "ReplayStop=Replay Stop", "Forward=Replay Forward", "-", "Statistics=Statistics",
                                   "-", "Help=Help", "-", "Hint=Hint (H)"}));
  }

  void menuStates() {
    auto enabled = [this](std::initializer_list<QAction*> items) {
      QList<bool> v;
      for (QAction* a : items) v << a->isEnabled();
      return v;
    };
    win->UpdateStates();
    // No game: nothing to restart, close, undo, add or list.
    QCOMPARE(enabled({win->mFile(4), win->mFile(5), win->mGame(1), win->mFav(1), win->mTools(5)}),
             QList<bool>({false, false, false, false, false}));
    QCOMPARE(enabled({win->Button(3), win->Button(7), win->Button(8)}), QList<bool>({false, false, false}));
    QVERIFY(win->mFile(1)->isEnabled());
    QVERIFY(win->mFile(2)->isEnabled() && win->Button(2)->isEnabled());

    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    QTest::qWait(150);  // one tick of tmrMain
    QCOMPARE(enabled({win->mFile(4), win->mFile(5), win->mFav(1), win->mTools(5), win->Button(3)}),
             QList<bool>({true, true, true, true, true}));
    QVERIFY(!win->mGame(4)->isEnabled());  // every game disables autoplay
    QVERIFY(!win->mGame(1)->isEnabled());

    model().DealRow();
    model().DealRow();
    win->UpdateStates();
    QVERIFY(win->mGame(1)->isEnabled() && win->Button(7)->isEnabled());
    QVERIFY(!win->mGame(2)->isEnabled());
    win->Undo();
    QCOMPARE(model().Journal().GetTransID(), 10);
    QVERIFY(win->mGame(2)->isEnabled() && win->Button(8)->isEnabled());
    QVERIFY(win->mReplay(1)->isEnabled() && win->mReplay(4)->isEnabled());

    win->ReplayForward();
    QVERIFY(win->ReplayRunning());
    QVERIFY(!win->mGame(1)->isEnabled() && !win->mReplay(1)->isEnabled() && !win->mReplay(2)->isEnabled());
    QVERIFY(win->mReplay(6)->isEnabled() && win->Button(11)->isEnabled());  // from the start, not the first step
    QTRY_VERIFY_WITH_TIMEOUT(!win->ReplayRunning(), 3000);                  // ends with the journal
    QCOMPARE(model().Journal().GetTransID(), 20);
    QVERIFY(!win->mReplay(6)->isEnabled());

    // The recent games, most recent first.
    win->NewGame(QStringLiteral("Plaza"), DealNumber::FromNumber(1));
    win->NewGame(QStringLiteral("Scarab"), DealNumber::FromNumber(1));
    win->UpdateStates();
    QCOMPARE(win->mRecent(1)->text(), QStringLiteral("&1 Scarab"));
    QCOMPARE(win->mRecent(3)->text(), QStringLiteral("&3 Spider"));
    QVERIFY(win->mRecent(3)->isVisible() && !win->mRecent(4)->isVisible());

    // With the game and the journal unchanged, a change made to the store
    // elsewhere (a dialog) still shows at the next refresh.
    win->UpdateStates();
    data->ClearRecent();
    data->SetShowToolbar(0);
    data->SetAutoplay(1);
    win->UpdateStates();
    QVERIFY(win->mRecent(1)->text().isEmpty() && !win->mRecent(3)->isVisible());
    QVERIFY(!win->mGame(9)->isChecked());
    QVERIFY(win->mGame(4)->isChecked() && win->Button(5)->isChecked());
  }

  // At rest nothing wakes but the clock of a running game in a window that
  // can be seen; input brings the states up to date within a tenth of a second.
  void nothingRunsAtRest() {
    auto settled = [this] { return !win->tmrMain.isActive(); };
    QTRY_VERIFY(settled());
    QVERIFY(!win->tmrTime.isActive());  // no game

    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    QTRY_VERIFY(settled());
    QVERIFY(win->tmrTime.isActive());
    QVERIFY(win->tmrTime.remainingTime() <= 1005);

    // A change the refresh has not seen yet, then input.
    model().DealRow();
    QVERIFY(!win->mGame(1)->isEnabled());
    QTest::keyClick(win.get(), Qt::Key_Shift);
    QVERIFY(win->tmrMain.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(win->mGame(1)->isEnabled(), 150);
    QTRY_VERIFY(settled());

    // Minimised or hidden, the clock stops; shown again, it shows the time
    // at once rather than the time it stopped at.
    struct Way {
      const char* name;
      void (QWidget::*away)();
    };
    for (const Way& way : {Way{"minimised", &QWidget::showMinimized}, Way{"hidden", &QWidget::hide}}) {
      (win.get()->*way.away)();
      QVERIFY2(!win->tmrTime.isActive(), way.name);
      data->SetGameStartTime(QDateTime::currentDateTime().addSecs(-65));
      win->showNormal();
      QCOMPARE(win->mTime()->text(), QStringLiteral("Time :0:01:05"));
      QVERIFY2(win->tmrTime.isActive(), way.name);
    }

    win->CloseGame();
    QVERIFY(!win->tmrTime.isActive());
    QVERIFY(win->mTime()->text().isEmpty());
    QTRY_VERIFY(settled());
  }

  // A counter whose new text takes the old one's room repaints just its own
  // item, with no new layout of the bar (the clock's second); one that
  // needs other room (a digit more, an item appearing) lays the bar out.
  void counterRepaintsOnlyItsItem_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("alone");
    QTest::newRow("same room") << "Moves :8"
                               << "Moves :9" << true;
    QTest::newRow("a digit more") << "Moves :9"
                                  << "Moves :10" << false;
    QTest::newRow("appears") << ""
                             << "Moves :0" << false;
    QTest::newRow("goes") << "Moves :0"
                          << "" << false;
  }
  void counterRepaintsOnlyItsItem() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, alone);
    QVERIFY(QTest::qWaitForWindowExposed(win.get()));
    auto* bar = qobject_cast<CounterMenuBar*>(win->menuBar());
    QVERIFY(bar);
    QAction* item = win->mMoves();
    bar->SetItemText(item, before);
    QApplication::processEvents();

    struct PaintSpy : QObject {
      QRegion painted;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } spy;
    bar->installEventFilter(&spy);
    const QRect was = bar->actionGeometry(item);
    bar->SetItemText(item, after);
    QCOMPARE(item->text(), after);
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect now = bar->actionGeometry(item);
    if (alone) {
      QCOMPARE(now, was);
      QVERIFY(now.contains(spy.painted.boundingRect()));
    } else {
      QVERIFY(now.size() != was.size());
      QVERIFY(!was.contains(spy.painted.boundingRect()));
      QVERIFY(now.width() >= bar->fontMetrics().horizontalAdvance(after));
    }
  }

  // F1 (a hidden menu item's key) opens the help: the contents with no game,
  // else the running game's page; a custom game's page is made from its rules.
  void helpClosesWithEscape() {
    QVERIFY(QTest::qWaitForWindowActive(win.get()));
    QTest::keyClick(win.get(), Qt::Key_F1);
    auto* help = win->findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
  }

  // Where windows open, all in frames on a 1920 x 1080 screen: a dialog
  // centred over its owner, the help beside the main window.
  void placementOnTheScreen_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("centred");
    QTest::addColumn<QPoint>("beside");
    QTest::newRow("room on the right") << QRect(100, 100, 1000, 800) << QPoint(300, 250) << QPoint(1100, 100);
    QTest::newRow("room on the left only") << QRect(800, 100, 1000, 800) << QPoint(1000, 250) << QPoint(200, 100);
    QTest::newRow("no room on either side") << QRect(200, 100, 1500, 900) << QPoint(650, 300) << QPoint(1320, 100);
    QTest::newRow("owner partly off the screen") << QRect(-400, 700, 1000, 800) << QPoint(0, 580) << QPoint(600, 580);
  }

  void placementOnTheScreen() {
    QFETCH(QRect, owner);
    QFETCH(QPoint, centred);
    QFETCH(QPoint, beside);
    const QRect screen(0, 0, 1920, 1080);
    const QSize frame(600, 500);
    QCOMPARE(CentredOver(owner, frame, screen), centred);
    QCOMPARE(Beside(owner, frame, screen), beside);
  }

  // The dialogs of the menus open centred over the main window.
  void dialogsOpenCentredOverTheMainWindow() {
    for (QAction* item : {win->mFile(7), win->mFav(2), win->mFav(4), win->mTools(1), win->mTools(3), win->mHelp(4)}) {
      QRect opened;
      QTimer::singleShot(0, win.get(), [&opened] {
        if (QWidget* dlg = QApplication::activeModalWidget()) {
          opened = dlg->frameGeometry();
          dlg->close();
        }
      });
      item->trigger();
      QVERIFY2(!opened.isNull(), qPrintable(item->text()));
      const QPoint off = opened.center() - win->frameGeometry().center();
      QVERIFY2(off.manhattanLength() <= 4,
               qPrintable(QStringLiteral("%1 off centre by %2,%3").arg(item->text()).arg(off.x()).arg(off.y())));
    }
  }

  // Start-up opens the selection window before the window manager has put
  // the main window on the screen: once it is there, the selection window
  // is centred over it again.
  void selectionCentredOnceTheMainWindowIsShown() {
    const QRect screen = win->screen()->availableGeometry();
    win->hide();
    win->move(screen.topLeft());
    win->ShowSelection();
    QPointer<frmSelect> select = win->findChild<frmSelect*>();
    QVERIFY(select && select->isVisible());
    win->move(screen.center() - win->rect().center());
    win->show();
    QTRY_VERIFY((select->frameGeometry().center() - win->frameGeometry().center()).manhattanLength() <= 4);
  }

  void helpKeyShowsPageOfGame_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QString>("title");
    QTest::newRow("no game") << QString() << false << "Lumbra Help";
    QTest::newRow("standard game") << "Spider Two Suit" << false << "Spider Two Suit";
    QTest::newRow("custom game") << "Wide Open" << false << "Wide Open";
    QTest::newRow("custom game, file deleted since") << "Wide Open" << true << "Lumbra Help";
  }

  void helpKeyShowsPageOfGame() {
    QFETCH(QString, game);
    QFETCH(bool, fileGone);
    QFETCH(QString, title);
    cGames scratch;
    const cCustom custom(scratch, std::filesystem::path(data->AppDir().toStdString()));
    GameRules rules;
    rules.Piles = 8;
    QVERIFY(custom.WriteGame("Wide Open", rules));
    if (!game.isEmpty()) win->NewGame(game, DealNumber::FromNumber(4));
    QCOMPARE(data->GameRunning(), !game.isEmpty());
    if (fileGone) QVERIFY(std::filesystem::remove(custom.FileFor("Wide Open")));
    QVERIFY(QTest::qWaitForWindowActive(win.get()));
    QTest::keyClick(win.get(), Qt::Key_F1);
    auto* help = win->findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->Browser()->documentTitle(), title);
    QVERIFY(help->Browser()->toPlainText().size() > 200);  // a page, not an empty viewer
  }

  void historyRowsAndColours() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(11));
    model().DealRow();
    model().DealRow();
    int16_t speed = 0;
    model().Journal().Undo(speed);
    frmHistory h(model().Journal(), win.get());
    QTreeWidget* lv = h.lvHistory();
    QCOMPARE(lv->topLevelItemCount(), 20);
    QCOMPARE(lv->headerItem()->text(1), QStringLiteral("Source"));
    QTreeWidgetItem* first = lv->topLevelItem(0);
    QCOMPARE(first->text(1), QStringLiteral("Stock (Pile 1, Card 60)"));
    QCOMPARE(first->text(2), QStringLiteral("Tableau (Pile 1, Card 6)"));
    QCOMPARE(first->text(3), QStringLiteral("1"));
    QTreeWidgetItem* current = lv->topLevelItem(9);
    for (int c = 0; c < 4; ++c) {
      QCOMPARE(current->foreground(c).color(), QColor(128, 0, 0));
      QVERIFY(current->font(c).bold());
      QCOMPARE(lv->topLevelItem(10)->foreground(c).color(), QColor(128, 128, 0));
      QVERIFY(!lv->topLevelItem(10)->font(c).bold());
      QVERIFY(!lv->topLevelItem(8)->font(c).bold());
      QVERIFY(lv->topLevelItem(8)->foreground(c).style() == Qt::NoBrush);
    }
  }

  // Score, time and moves stay on the menu bar at every width from 640
  // pixels up, never behind its overflow button, even at their longest;
  // a wide window shows them with their names.
  void countersStayOnTheMenuBar() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    for (int row = 0; row < 5; ++row) model().DealRow();
    data->SetGameStartTime(QDateTime::currentDateTime().addSecs(-(100 * 3600 - 1)));
    QMenuBar* bar = win->menuBar();
    for (int width : {1400, 1000, 800, 700, 640}) {
      win->resize(width, 600);
      QTRY_COMPARE(bar->width(), width);
      win->ClockTick();
      const QByteArray at = QByteArray::number(width);
      QVERIFY2(win->mTime()->text().endsWith(QStringLiteral("99:59:59")), at);
      for (QAction* counter : {win->mScore(), win->mTime(), win->mMoves()})
        QVERIFY2(bar->rect().contains(bar->actionGeometry(counter)), at + " " + counter->text().toUtf8());
      const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
      QVERIFY2(!more || more->isHidden(), at);
      if (width == 1400) QCOMPARE(win->mMoves()->text(), QStringLiteral("Moves :50"));
    }
  }

  void layoutFollowsToolbar_data() {
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QSize>("size");
    QTest::newRow("fixed, toolbar, wide") << 1 << false << QSize(1200, 900);
    QTest::newRow("fixed, no toolbar, wide") << 0 << false << QSize(1200, 900);
    QTest::newRow("fixed, toolbar, narrow") << 1 << false << QSize(700, 900);
    QTest::newRow("fit, toolbar, wide") << 1 << true << QSize(1200, 900);
    QTest::newRow("fit, no toolbar, narrow") << 0 << true << QSize(700, 900);
    QTest::newRow("fit, smallest window") << 1 << true << QSize(640, 480);
    QTest::newRow("fit, full HD") << 1 << true << QSize(1920, 1080);
    QTest::newRow("fit, laptop") << 0 << true << QSize(1366, 768);
  }

  void layoutFollowsToolbar() {
    QFETCH(int, show);
    QFETCH(bool, fit);
    QFETCH(QSize, size);
    data->SetFitTable(fit ? 1 : 0);
    if (data->ShowToolbar() != show) win->ToggleToolbar();
    win->resize(size);
    QApplication::processEvents();
    const int inner = win->centralWidget()->width();
    QCOMPARE(win->PicMain()->y(), qRound(380 * show / 15.0));
    QCOMPARE(win->PicMain()->width(), inner);
    QCOMPARE(win->Toolbar1()->isVisible(), show == 1);
    QCOMPARE(win->mGame(9)->isChecked(), show == 1);
    if (!fit) {
      QCOMPARE(win->PicBack()->x(), qRound(((inner * 15.0 - 15480) / 2 - 20) / 15));
      QCOMPARE(win->PicBack()->y(), 0);
      QCOMPARE(win->PicBack()->size(), QSize(1032, 747));
      QCOMPARE(table()->Scale(), 1.0);
      return;
    }
    // The whole table shows, centred, as large as the area lets it be.
    QCOMPARE(win->PicBack()->geometry(), win->PicMain()->rect());
    const QRect area = table()->viewport()->rect();
    const QRect shown = table()->mapFromScene(table()->sceneRect()).boundingRect();
    QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                  .arg(shown.width())
                                                  .arg(shown.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    QVERIFY(qAbs(shown.left() - (area.width() - 1 - shown.right())) <= 2);
    QVERIFY(qAbs(shown.top() - (area.height() - 1 - shown.bottom())) <= 2);
    const qreal s = table()->Scale();
    QVERIFY(1032 * (s + 0.01) > area.width() || 747 * (s + 0.01) > area.height());
  }

  void dealCannotBeReplacedAndCloseStopsIt() {
    // Events run between the cards of the deal: a New Game and a close
    // arriving then must neither start a second deal nor leave half of one.
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(1));
    int deals = 0;
    QTimer::singleShot(0, win.get(), [&] {
      ++deals;
      QVERIFY(win->Dealing());
      win->NewGameCommand();  // refused: the cards are still being dealt
      win->RestartGame();
      win->CloseGame();
      win->close();
    });
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(2));
    QCOMPARE(deals, 1);
    QVERIFY(!win->isVisible());
    QVERIFY(!data->GameRunning());
    QFile scores(data->AppDir() + QStringLiteral("Player1.sre"));
    QVERIFY(scores.open(QIODevice::ReadOnly));
    QCOMPARE(scores.readAll().count('\n'), 1);  // the first game, ended by the second
  }

  // Whatever changes the table while a run is held ends the drag and puts
  // the run back; the release then moves nothing, and the next press starts
  // afresh. Pile 0 holds a face-down card under 5 4 3; a 2 moves between
  // pile 0 and the 3 on pile 2 in the journal, so every step back or forth
  // puts it onto the held run. The 6 on pile 1 would take the run.
  void tableChangeEndsTheDrag_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("gameAfter");
    for (const char* r : {"replay back", "replay forward", "undo key", "redo key", "undo all key", "redo all key"})
      QTest::newRow(r) << QString::fromLatin1(r) << true;
    QTest::newRow("new game key") << "new game key" << true;
    QTest::newRow("restart key") << "restart key" << true;
    QTest::newRow("recent game") << "recent game" << true;
    QTest::newRow("close game key") << "close game key" << false;
  }

  void tableChangeEndsTheDrag() {
    QFETCH(QString, route);
    QFETCH(bool, gameAfter);
    QVERIFY(QTest::qWaitForWindowActive(win.get()));
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(1));
    SetUp({{-1, 4, 3, 2, 1}, {5}, {2}});
    const int16_t two = model().GetTopPicID(Home, 0);
    model().MoveCard(two, Home, 2, 1, kPlayerMove, 0, 0, 0);
    model().MoveCard(two, Home, 0, 4, kPlayerMove, 0, 0, 0);
    int16_t speed = 0;
    QVERIFY(model().Journal().Undo(speed));
    QCOMPARE(model().GetTop(Home, 0), int16_t(3));
    win->UpdateStates();

    QWidget* vp = table()->viewport();
    const CardRecord& five = model().Card(model().GetPicID(Home, 0, 1));
    const QPoint from = ViewPoint(table(), QPointF(five.Left + 500, five.Top + 200));
    const QPoint to = ViewPoint(
        table(), QPointF(model().Games().GetCordX(Home, 1, 1) + 500, model().Games().GetCordY(Home, 1, 1) + 200));
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 3; ++step) QTest::mouseMove(vp, from + (to - from) * step / 6);
    QVERIFY(table()->Play()->DragOn());

    const int32_t before = model().Journal().GetTransID();
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(win.get(), k, m); };
    if (route == "replay back")
      win->ReplayBack();
    else if (route == "replay forward")
      win->ReplayForward();
    else if (route == "undo key")
      key(Qt::Key_Z, Qt::ControlModifier);
    else if (route == "redo key")
      key(Qt::Key_X, Qt::ControlModifier);
    else if (route == "undo all key")
      key(Qt::Key_C, Qt::ControlModifier);
    else if (route == "redo all key")
      key(Qt::Key_V, Qt::ControlModifier);
    else if (route == "new game key")
      key(Qt::Key_F2);
    else if (route == "restart key")
      key(Qt::Key_F2, Qt::ControlModifier);
    else if (route == "recent game")
      win->mRecent(1)->trigger();
    else if (route == "close game key")
      key(Qt::Key_F12);
    if (route.startsWith("replay")) QTRY_VERIFY_WITH_TIMEOUT(model().Journal().GetTransID() != before, 3000);
    QVERIFY(!table()->Play()->DragOn());
    QCOMPARE(data->GameRunning(), gameAfter);

    const int32_t moves = model().Journal().TransTop();
    for (int step = 4; step <= 6; ++step) QTest::mouseMove(vp, from + (to - from) * step / 6);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    win->StopReplay();
    QCOMPARE(model().Journal().TransTop(), moves);
    VerifyTableWhole();
    if (!gameAfter) return;

    // The next press on a face-down card picks nothing up.
    for (int p = 0; p < 10; ++p) {
      if (model().GetTop(Home, p) < 1) continue;
      const CardRecord& hidden = model().Card(model().GetPicID(Home, p, 0));
      if (hidden.FaceMode != 1) continue;
      const QPoint at = ViewPoint(table(), QPointF(hidden.Left + 500, hidden.Top + 30));
      QTest::mousePress(vp, Qt::LeftButton, {}, at);
      QTest::mouseMove(vp, at + QPoint(150, 40));
      QVERIFY(!table()->Play()->DragOn());
      QTest::mouseRelease(vp, Qt::LeftButton, {}, at + QPoint(150, 40));
      break;
    }
    QCOMPARE(model().Journal().TransTop(), moves);
    VerifyTableWhole();
  }

  // The splash ends once, by the first of its timer, a click or a key. A
  // window manager gives a splash window no focus, so the key is pressed
  // while another window is the active one.
  void splashEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("timer") << "timer";
    QTest::newRow("click") << "click";
    QTest::newRow("key, another window active") << "key";
  }

  void splashEnds() {
    QFETCH(QString, how);
    const QWidgetList before = QApplication::topLevelWidgets();
    QPointer<frmSplash> splash = new frmSplash(QPixmap(), QPixmap());
    // Everything the splash made lives inside it.
    QWidgetList added;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!before.contains(w)) added << w;
    QCOMPARE(added, QWidgetList({splash.data()}));

    QSignalSpy done(splash.data(), &frmSplash::Done);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    if (how != "timer") splash->Timer()->stop();  // only the click or the key may end it
    if (how == "key") {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      QTest::qWait(100);
      QVERIFY(splash);
      QCOMPARE(done.count(), 0);
      QTest::keyClick(other.windowHandle(), Qt::Key_A);
    } else if (how == "click") {
      QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(20, 20));
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 3000);
    QTRY_VERIFY(splash.isNull());  // closed and gone
    QVERIFY(QWidget::keyboardGrabber() == nullptr);
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
  }

  // Closing the window records the running game as lost; "Exit" ends the
  // program at once and records nothing (the program then releases the
  // window without closing it).
  void closeRecordsTheGameExitDoesNot_data() {
    QTest::addColumn<bool>("exit");
    QTest::newRow("close") << false;
    QTest::newRow("exit") << true;
  }

  void closeRecordsTheGameExitDoesNot() {
    QFETCH(bool, exit);
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(9));
    model().DealRow();
    if (exit) {
      // Exit ends the program's event loop; the program then releases the window.
      QTimer::singleShot(0, win->mFile(11), &QAction::trigger);
      QCOMPARE(QApplication::exec(), 0);
      win.reset();
      QCOMPARE(FileText(QStringLiteral("Player1.sre")), QByteArray("<missing>"));
      return;
    }
    win->close();
    QVERIFY(!win->isVisible());
    const QByteArray lines = FileText(QStringLiteral("Player1.sre"));
    QCOMPARE(lines.count('\n'), 1);
    QVERIFY(lines.contains(",\"Spider\",9,"));
    QVERIFY(lines.endsWith(",0\r\n"));
  }

  // A replay steps through the journal on its timer until it reaches an
  // end; a card pressed during it ends it, the press being a move.
  void replay_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("endsAt");
    QTest::newRow("back") << "back" << 0;
    QTest::newRow("all") << "all" << 30;
    QTest::newRow("a move by the player") << "player move" << 20;
  }

  void replay() {
    QFETCH(QString, command);
    QFETCH(int, endsAt);
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    QList<int> dealt;
    for (int p = 0; p < 10; ++p) dealt << model().GetTopPicID(Home, p);
    for (int row = 0; row < 3; ++row) model().DealRow();
    int16_t speed = 0;
    QVERIFY(model().Journal().Undo(speed));
    win->UpdateStates();
    if (command == "back") {
      win->ReplayBack();
      QVERIFY(win->mReplay(6)->isEnabled());
    } else if (command == "all") {
      win->ReplayAll();
      QCOMPARE(model().Journal().GetTransID(), 0);  // taken back at once, then forward
      QVERIFY(win->mReplay(6)->isEnabled());
    } else {
      model().Journal().UndoAll(speed);
      win->UpdateStates();
      win->ReplayForward();
      QTRY_COMPARE_WITH_TIMEOUT(model().Journal().GetTransID(), 10, 3000);
      const CardRecord& s = model().Card(model().GetTopPicID(Stock, 0));
      const QPoint at = ViewPoint(table(), QPointF(s.Left + 300, s.Top + 300));
      QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
      QVERIFY(!win->ReplayRunning());
      QCOMPARE(model().Journal().TransTop(), 20);  // the steps not replayed are gone
    }
    QTRY_VERIFY_WITH_TIMEOUT(!win->ReplayRunning(), 5000);
    QCOMPARE(model().Journal().GetTransID(), endsAt);
    QVERIFY(!win->mReplay(6)->isEnabled());
    QVERIFY(data->GameRunning());
    VerifyTableWhole();
    if (command != "back") return;
    QList<int> now;
    for (int p = 0; p < 10; ++p) now << model().GetTopPicID(Home, p);
    QCOMPARE(now, dealt);
    QCOMPARE(model().GetTop(Stock, 0), int16_t(59));
  }

  // A click or a key during Undo All, Redo All or Replay All's taking back
  // shows the rest at once: the journal reaches the command's end with
  // fewer steps shown than there are moves (each move glides in several).
  void longAnimationEndsAtOnceOnInput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("click");
    for (const char* command : {"undo all", "redo all", "replay all"}) {
      QTest::newRow(QByteArray(command).append(", click").constData()) << QString::fromLatin1(command) << true;
      QTest::newRow(QByteArray(command).append(", key").constData()) << QString::fromLatin1(command) << false;
    }
  }

  void longAnimationEndsAtOnceOnInput() {
    QFETCH(QString, command);
    QFETCH(bool, click);
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    for (int row = 0; row < 3; ++row) model().DealRow();
    const int32_t moves = model().Journal().TransTop();
    int16_t speed = 0;
    if (command == "redo all") model().Journal().UndoAll(speed);
    win->UpdateStates();
    table()->SetStepHold(10);
    // Waiting in the queue, the input is heard between two steps.
    QWidget* vp = table()->viewport();
    if (click)
      QCoreApplication::postEvent(vp, new QMouseEvent(QEvent::MouseButtonPress, QPointF(vp->rect().center()),
                                                      QPointF(vp->mapToGlobal(vp->rect().center())), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
    else
      QCoreApplication::postEvent(table(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    const qint64 shownBefore = table()->StepsShown();
    if (command == "undo all")
      win->UndoAll();
    else if (command == "redo all")
      win->RedoAll();
    else
      win->ReplayAll();
    const qint64 shown = table()->StepsShown() - shownBefore;
    QVERIFY2(shown < moves, qPrintable(QString::number(shown)));
    QCOMPARE(model().Journal().GetTransID(), command == "undo all" ? 0 : moves);
    QVERIFY(!win->ReplayRunning());
    QVERIFY(!table()->Hurried());
    VerifyTableWhole();
  }

  // A long glide holds the event loop, yet the clock display goes on with
  // the game's time: during a slow Undo All it shows the seconds passing.
  void clockGoesOnDuringALongAnimation() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    for (int row = 0; row < 3; ++row) model().DealRow();
    win->UpdateStates();
    table()->SetStepHold(20);  // some 120 steps: two seconds and more
    QStringList shown;
    const auto watch = connect(table(), &CardTable::AnimationTick, this, [&] { shown << win->mTime()->text(); });
    win->UndoAll();
    disconnect(watch);
    QCOMPARE(model().Journal().GetTransID(), 0);
    shown.removeDuplicates();
    QVERIFY2(shown.size() >= 2, qPrintable(shown.join(QStringLiteral(" | "))));
  }

  // A modal window opened during a replay stops it: nothing moves behind it.
  void modalWindowStopsTheReplay() {
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(3));
    for (int row = 0; row < 3; ++row) model().DealRow();
    int16_t speed = 0;
    model().Journal().UndoAll(speed);
    win->UpdateStates();
    win->ReplayForward();
    QTRY_COMPARE_WITH_TIMEOUT(model().Journal().GetTransID(), 10, 3000);
    int32_t whileOpen = -1;
    bool replayAtOpen = true;
    QTimer::singleShot(0, win.get(), [&] {
      replayAtOpen = win->ReplayRunning();
      QTest::qWait(1200);  // two ticks, were the replay still running
      whileOpen = model().Journal().GetTransID();
      if (QWidget* history = QApplication::activeModalWidget()) history->close();
    });
    win->mTools(5)->trigger();
    QVERIFY(!replayAtOpen);
    QCOMPARE(whileOpen, 10);
    QCOMPARE(model().Journal().GetTransID(), 10);
    QVERIFY(!win->mReplay(6)->isEnabled());
  }

  // A custom game whose empty piles take one rank shows that rank's marker
  // on each empty pile's place.
  void emptyPileMarkerShowsTheRank_data() {
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("marker");
    QTest::newRow("Ace") << 0 << 0;
    QTest::newRow("Seven") << 6 << 6;
    QTest::newRow("King") << 12 << 12;
    QTest::newRow("any card") << 13 << 14;
  }

  void emptyPileMarkerShowsTheRank() {
    QFETCH(int, space);
    QFETCH(int, marker);
    cGames scratch;
    const cCustom custom(scratch, std::filesystem::path(data->AppDir().toStdString()));
    GameRules rules;
    rules.Piles = 7;
    rules.Space = static_cast<int16_t>(space);
    QVERIFY(custom.WriteGame("One Rank", rules));
    win->NewGame(QStringLiteral("One Rank"), DealNumber::FromNumber(2));
    QVERIFY(data->GameRunning());
    for (int p = 0; p < 7; ++p) {
      QVERIFY(table()->PicHome(p)->isVisible());
      QCOMPARE(table()->PicHome(p)->PictureNumber(), marker);
    }
    QVERIFY(!table()->PicHome(7)->isVisible());
  }

  // A deal started from the favourites keeps the list's text form: the
  // score file and the favourites file both write it in quotes.
  void favouriteDealKeepsItsTextForm() {
    QVERIFY(QDir().mkpath(data->AppDir()));
    QFile fav(data->AppDir() + QStringLiteral("vln.fav"));
    QVERIFY(fav.open(QIODevice::WriteOnly));
    fav.write("\"Spider\",345\r\n");
    fav.close();
    QTimer::singleShot(0, win.get(), [] {
      auto* dlg = qobject_cast<frmPlayFav*>(QApplication::activeModalWidget());
      QVERIFY(dlg);
      dlg->cmdPlay()->click();
    });
    win->mFav(4)->trigger();
    QVERIFY(data->GameRunning());
    QCOMPARE(win->windowTitle(), QStringLiteral("Lumbra [Spider] [Player1] [345]"));
    QTimer::singleShot(0, win.get(), [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      box->accept();
    });
    win->AddToFavorites();
    win->CloseGame();
    QCOMPARE(FileText(QStringLiteral("vln.fav")), QByteArray("\"Spider\",345\r\n\"Spider\",\"345\"\r\n"));
    QVERIFY(FileText(QStringLiteral("Player1.sre")).contains(",\"Spider\",\"345\","));
  }

  // Play in the start-up selection window while the cards of another deal
  // are dealt changes nothing and says so; once the deal is done it starts
  // The table's background is drawn straight onto the window, part by part,
  // with the very pixels of the picture that stood there before.
  void backgroundDrawnAsItsPicture_data() {
    QTest::addColumn<int>("bg");
    QTest::addColumn<int>("fade");
    QTest::addColumn<int>("width");  // of the window; 0 keeps the fixed size
    QTest::newRow("faded colour") << 1002 << 1 << 0;
    QTest::newRow("tiled picture") << 3 << 0 << 0;
    QTest::newRow("faded colour, larger") << 1002 << 1 << 1300;
    QTest::newRow("tiled picture, larger") << 3 << 0 << 1300;
    QTest::newRow("tiled picture, smaller") << 3 << 0 << 700;
  }
  void backgroundDrawnAsItsPicture() {
    QFETCH(int, bg);
    QFETCH(int, fade);
    QFETCH(int, width);
    data->SetBGIndex(static_cast<int16_t>(bg));
    data->SetFade(static_cast<int16_t>(fade));
    if (width) {
      data->SetFitTable(1);
      win->resize(width, width);
    }
    table()->SetBG();
    QTRY_VERIFY(!table()->viewport()->grab().isNull());
    QApplication::processEvents();
    const qreal ratio = table()->Scale() * table()->devicePixelRatioF();
    QImage expected = cPictures(*data)
                          .Background(bg, CardTable::FixedSize(), fade, 0, ratio)
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1.0);  // compared pixel for pixel
    // Only the table's area; with no game nothing lies on it.
    const QPoint corner = table()->mapFromScene(table()->sceneRect().topLeft());
    const QImage shown = table()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A last pixel the table covers only in part stays the window's own.
    const QSize whole(qFloor(CardTable::FixedSize().width() * ratio), qFloor(CardTable::FixedSize().height() * ratio));
    QCOMPARE(shown.copy(QRect(corner, whole)), expected.copy(QRect(QPoint(0, 0), whole)));
    // A part drawn alone (as when a card moves) matches the whole too.
    const QRect part(expected.width() / 3, expected.height() / 3, 90, 70);
    QCOMPARE(table()->viewport()->grab(part.translated(corner)).toImage().convertToFormat(QImage::Format_RGB32),
             expected.copy(part));
  }

  // A deal draws only the faces that show; a card turned up later shows
  // its own face, drawn then.
  void facesDrawnWhenShown() {
    ArtCache::Shared().Clear();
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(5));
    QVERIFY(data->GameRunning());
    // Every face would be 52 pictures on their own.
    QVERIFY2(ArtCache::Shared().Count() < 52, qPrintable(QString::number(ArtCache::Shared().Count())));
    SetUp({{-5}});  // a five, face down
    const int16_t id = model().GetPicID(Home, 0, 0);
    QVERIFY(!table()->PicCards(id)->ShowsFace());
    SetUp({{4}});  // the same five, turned up
    QCOMPARE(model().GetPicID(Home, 0, 0), id);
    QVERIFY(table()->PicCards(id)->ShowsFace());
    const qreal ratio = table()->Scale() * table()->devicePixelRatioF();
    QCOMPARE(table()->PicCards(id)->Picture().toImage(),
             cPictures(*data).MainPic(model().Card(id).Face(), ratio).toImage());
  }

  // At one and a half times the fixed size a drag still lands on the pile
  // under the pointer, and the cards are drawn for that size, not scaled.
  void dragAndKeysAtOneAndAHalf() {
    data->SetFitTable(1);
    win->resize(1548, 1400);
    QApplication::processEvents();
    QCOMPARE(table()->Scale(), 1.5);
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(3));
    SetUp({{9}, {10}, {5}, {6}});
    const int16_t nine = model().GetTopPicID(Home, 0);
    const int16_t ten = model().GetTopPicID(Home, 1);
    DragCard(nine, QPointF(model().Card(ten).Left + 500, model().Card(ten).Top + 500), Qt::LeftButton);
    QCOMPARE(model().Card(nine).Pile, int16_t(1));
    QCOMPARE(table()->PicCards(nine)->pos(), QPointF(model().Card(nine).Left, model().Card(nine).Top));

    const int16_t five = model().GetTopPicID(Home, 2);
    table()->Play()->SetFocus({Home, 2});
    QTest::keyClick(table(), Qt::Key_Space);
    QTest::keyClick(table(), Qt::Key_Right);
    QTest::keyClick(table(), Qt::Key_Space);
    QCOMPARE(model().Card(five).Pile, int16_t(3));
    QCOMPARE(model().Journal().GetTransID(), 2);

    const QSize drawn(qCeil(1065 / 15.0 * 1.5 * table()->devicePixelRatioF()),
                      qCeil(1440 / 15.0 * 1.5 * table()->devicePixelRatioF()));
    QTRY_COMPARE(table()->PicCards(five)->Picture().size(), drawn);
  }

  // Keys alone: the menu's row deal, a focus frame, a run taken and cut
  // down, a refused pile, Escape, and a drop.
  void keyboardPickUpDropCancelDeal() {
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(3));
    const int16_t stock = model().GetTop(Stock, 0);
    QCOMPARE(win->mGame(item::kDealRow)->shortcut(), QKeySequence(Qt::Key_D));
    win->mGame(item::kDealRow)->trigger();
    QCOMPARE(model().GetTop(Stock, 0), int16_t(stock - 10));

    SetUp({{-1, 8, 7, 6}, {11}, {9}, {12}, {12}, {12}, {12}, {12}, {12}, {12}});  // kings refuse the run
    const int32_t dealt = model().Journal().GetTransID();
    mPlay& play = *table()->Play();
    play.SetFocus({Home, 0});
    QVERIFY(!table()->Marks().FocusShown());
    QTest::keyClick(table(), Qt::Key_Space);
    QVERIFY(table()->Marks().FocusShown());
    QCOMPARE(int(play.KeyHeldCount()), 3);
    QCOMPARE(table()->Marks().Targets(), std::vector<int>({2}));
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(play.KeyHeldCard(), model().GetPicID(Home, 0, 2));
    QTest::keyClick(table(), Qt::Key_Right);
    QTest::keyClick(table(), Qt::Key_Return);  // a queen does not take an eight
    QVERIFY(play.KeyHolding());
    QTest::keyClick(table(), Qt::Key_Escape);
    QVERIFY(!play.KeyHolding());
    QCOMPARE(model().Journal().GetTransID(), dealt);

    play.SetFocus({Home, 0});
    QTest::keyClick(table(), Qt::Key_Space);
    play.SetFocus({Home, 2});
    QTest::keyClick(table(), Qt::Key_Space);
    QCOMPARE(model().GetTop(Home, 2), int16_t(3));
    QCOMPARE(model().GetTop(Home, 0), int16_t(0));
    QCOMPARE(model().Card(model().GetPicID(Home, 0, 0)).FaceMode, int32_t(kFaceUp));
  }

  // A double click sends the card (and its run) where it continues its
  // suit as one move; where nothing takes it nothing moves.
  void doubleClickMovesToTheBestPlace() {
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(3));
    SetUp({{-1, 7, 6}, {3}, {8}, {12}});
    auto doubleClick = [this](int16_t id) {
      const CardRecord& c = model().Card(id);
      const QPoint at = ViewPoint(table(), QPointF(c.Left + 500, c.Top + 100));
      SendMouse(table(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      SendMouse(table(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
      SendMouse(table(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
      SendMouse(table(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    const int16_t seven = model().GetPicID(Home, 0, 1);
    doubleClick(seven);
    QCOMPARE(model().Card(seven).Pile, int16_t(2));
    QCOMPARE(model().GetTop(Home, 2), int16_t(2));
    QCOMPARE(model().Journal().GetTransID(), 1);
    const int16_t king = model().GetTopPicID(Home, 3);
    doubleClick(king);  // only the empty pile 4 would take it, and it is alone on its pile
    QCOMPARE(model().Card(king).Pile, int16_t(3));
    QCOMPARE(model().Journal().GetTransID(), 1);
  }

  // Closing with "Keep an Unfinished Game" keeps the game instead of
  // recording it; the next start continues it where it was. A damaged
  // file is refused with a message and recorded as lost.
  void unfinishedGameKeptAndContinued_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("continued") << false;
    QTest::newRow("damaged file") << true;
  }

  void unfinishedGameKeptAndContinued() {
    QFETCH(bool, damaged);
    data->SetKeepUnfinished(1);
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromText("0042"));
    win->mGame(item::kDealRow)->trigger();
    const int16_t mover = BestMovable();
    QVERIFY(mover >= 0);
    QVERIFY(table()->Play()->MoveToBest(mover));
    QList<int> before;
    for (int id = 0; id < kMaxCards; ++id)
      before << model().Card(id).Cell << model().Card(id).Pile << model().Card(id).Pos << model().Card(id).FaceMode;
    const int32_t position = model().Journal().GetTransID();
    win->close();
    win.reset();
    QCOMPARE(FileText(QStringLiteral("Player1.sre")), QByteArray("<missing>"));  // nothing recorded
    if (damaged) {
      QFile f(data->AppDir() + QStringLiteral("Unfinished.sav"));
      QVERIFY(f.open(QIODevice::Append));
      f.write("3,0,0,0,0,0,0,0,0\r\n");
    }

    services = std::make_unique<Services>();
    data = &services->data;
    win = std::make_unique<frmMain>(*services);
    table()->SetStepHold(0);
    win->show();
    QStringList boxes;
    Ask::SetAnswerer([&boxes](const Ask::Box& b) {
      boxes << b.Text;
      return true;
    });
    win->ShowStart();
    Ask::SetAnswerer({});
    QPointer<frmSelect> select = win->findChild<frmSelect*>();
    if (damaged) {
      QCOMPARE(boxes.size(), 1);
      QVERIFY2(boxes[0].contains(QStringLiteral("damaged")) && boxes[0].contains(QStringLiteral("recorded as lost")),
               qPrintable(boxes[0]));
      QVERIFY(!data->GameRunning());
      QVERIFY(select && select->isVisible());
      const QByteArray recorded = FileText(QStringLiteral("Player1.sre"));
      QVERIFY(recorded.contains("\"Spider\",") && recorded.contains("0042"));
      return;
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("Spider, deal 0042")), qPrintable(boxes[0]));
    QVERIFY(!select);
    QVERIFY(data->GameRunning());
    QList<int> after;
    for (int id = 0; id < kMaxCards; ++id)
      after << model().Card(id).Cell << model().Card(id).Pile << model().Card(id).Pos << model().Card(id).FaceMode;
    QCOMPARE(after, before);
    QCOMPARE(model().Journal().GetTransID(), position);
    QCOMPARE(win->windowTitle(), QStringLiteral("Lumbra [Spider] [Player1] [0042]"));
    VerifyTableWhole();
  }

  // the chosen game, the dealt one recorded under the player who had it.
  void selectionPlayDuringADealIsRefused() {
    QStringList boxes;
    Ask::SetAnswerer([&boxes](const Ask::Box& b) {
      boxes << b.Text;
      return true;
    });
    QCOMPARE(data->AddPlayer(QStringLiteral("Bob")), QString());
    win->ShowSelection();
    QPointer<frmSelect> select = win->findChild<frmSelect*>();
    QVERIFY(select && select->isVisible());
    select->imcPlayer()->setCurrentIndex(select->imcPlayer()->findText(QStringLiteral("Bob")));
    bool pressed = false;
    QTimer::singleShot(0, select.data(), [&] {
      QVERIFY(win->Dealing());
      select->cmdPlay()->click();
      pressed = true;
    });
    win->NewGame(QStringLiteral("Spider"), DealNumber::FromNumber(5));
    Ask::SetAnswerer({});
    QVERIFY(pressed);
    QCOMPARE(boxes, QStringList{GameLifecycle::BusyText()});
    QVERIFY(select && select->isVisible());
    QCOMPARE(data->CurPlayer(), QStringLiteral("Player1"));
    QVERIFY(data->GameRunning());
    QCOMPARE(data->CurGNo(), DealNumber::FromNumber(5));

    select->cmdPlay()->click();
    QCOMPARE(data->CurPlayer(), QStringLiteral("Bob"));
    QVERIFY(data->GameRunning());
    QVERIFY(win->windowTitle().contains(QStringLiteral("[Bob]")));
    QVERIFY(FileText(QStringLiteral("Player1.sre")).contains(",\"Spider\",5,"));
    QCOMPARE(FileText(QStringLiteral("Bob.sre")), QByteArray("<missing>"));
  }

  void wonGameOpensDialogOnceAndRestartIsClean() {
    win->NewGame(QStringLiteral("Spider Single Suit"), DealNumber::FromNumber(5));
    // Seven runs home; pile 0 holds King to Two, pile 1 the Ace.
    SetUp({{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0}}, 7);
    int opened = 0;
    QString movesLine;
    QTimer::singleShot(0, win.get(), [&] {
      auto* dlg = qobject_cast<frmFinish*>(QApplication::activeModalWidget());
      QVERIFY(dlg);
      ++opened;
      movesLine = dlg->ListView1()->item(3)->text();
      QVERIFY(!data->GameRunning());                // recorded as it opened
      dlg->Toolbar1()->actions().at(2)->trigger();  // "Restart Game"
    });
    const int16_t ace = model().GetTopPicID(Home, 1);
    DragCard(ace, QPointF(model().Games().GetCordX(Home, 0, 12) + 500, model().Games().GetCordY(Home, 0, 12) + 200),
             Qt::LeftButton);
    QCOMPARE(opened, 1);
    // The counters were brought up to date: the Ace's move and the lift count.
    QCOMPARE(movesLine, QStringLiteral(" Moves : 14"));
    // The restarted deal is whole: nothing of the old move chain touched it.
    QVERIFY(data->GameRunning());
    int tableau = 0;
    for (int p = 0; p < 10; ++p) tableau += model().GetTop(Home, p) + 1;
    QCOMPARE(tableau, 44);
    QCOMPARE(model().GetTop(Stock, 0), int16_t(59));
    QCOMPARE(model().TotalGoalCards(), int16_t(0));
    QCOMPARE(model().Journal().TransTop(), 0);
    QFile scores(data->AppDir() + QStringLiteral("Player1.sre"));
    QVERIFY(scores.open(QIODevice::ReadOnly));
    const QByteArray lines = scores.readAll();
    QCOMPARE(lines.count('\n'), 1);
  }
};

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
  // The offscreen platform's own screen (800 x 600) is smaller than the
  // window: give it a desktop's, so windows open where they would there.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    QFile screen(home.path() + QStringLiteral("/screen.json"));
    if (screen.open(QIODevice::WriteOnly))
      screen.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
  }
  QApplication app(argc, argv);
  cSound::SetModuleFolder(QStringLiteral(LUMBRA_SOUND_MODULE_DIR));
  TestUi test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ui.moc"
