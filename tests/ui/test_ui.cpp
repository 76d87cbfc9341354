// The table and the main window, driven with real widgets and real mouse
// events on the offscreen platform, against a store and data folder of
// their own.

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include "CardTable.h"
#include "HelpWindow.h"
#include "cCustom.h"
#include "cData.h"
#include "cGames.h"
#include "cTrans.h"
#include "frmFinish.h"
#include "frmHistory.h"
#include "frmMain.h"
#include "mRules.h"

using namespace lumbra;

namespace {

// Where a card's sprite is on the view, in the viewport's pixels.
QPoint ViewPoint(CardTable* t, const QPointF& scenePos) { return t->mapFromScene(scenePos); }

void SendMouse(CardTable* t, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::MouseButtons held) {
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
    QCOMPARE(win->mHelp(4)->text(), QStringLiteral("About Lumbra..."));
    for (int i = 0; i < kMaxCards; ++i) QVERIFY(!table()->PicCards(i)->isVisible());
    // The background is painted: the table's corner is not the window's colour.
    const QImage shot = table()->grab().toImage();
    QVERIFY(shot.pixelColor(5, 5).green() > shot.pixelColor(5, 5).red());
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
    DragCard(five, QPointF(model().Games().GetCordX(Home, 2, 1) + 500, model().Games().GetCordY(Home, 2, 1) + 200), button);
    QCOMPARE(QPointF(c.Left, c.Top), home);
    QCOMPARE(table()->PicCards(five)->pos(), home);
    QCOMPARE(table()->PicCards(model().GetPicID(Home, 0, 3))->pos(), home + QPointF(0, 2 * kFanStep));
    QCOMPARE(model().Journal().TransTop(), 0);

    // A legal pile: the run lands on the six and the card below turns up.
    DragCard(five, QPointF(model().Games().GetCordX(Home, 1, 1) + 500, model().Games().GetCordY(Home, 1, 1) + 200), button);
    QCOMPARE(c.Cell, int16_t(Home));
    QCOMPARE(c.Pile, int16_t(1));
    QCOMPARE(c.Pos, int16_t(1));
    QCOMPARE(model().GetTop(Home, 1), int16_t(3));
    QCOMPARE(table()->PicCards(model().GetTopPicID(Home, 1))->pos(),
             QPointF(model().Games().GetCordX(Home, 1, 3), model().Games().GetCordY(Home, 1, 3)));
    QVERIFY(table()->PicCards(model().GetPicID(Home, 0, 0))->ShowsFace());
    QCOMPARE(model().Journal().GetTransID(), 1);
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
    QCOMPARE(titles.mid(0, 10), QStringList({"&File", "&Game", "&Replay", "Favorites", "Statistics", "&Tools", "&Help",
                                             "", "", ""}));
    QCOMPARE(bar.mid(10), QList<QAction*>({win->mScore(), win->mTime(), win->mMoves()}));
    const QList<QStringList> menus = {
        {"&New Game F2", "&Select Game F3", "-", "&Restart Game Ctrl+F2", "&Close Game F12", "-",
         "Select a Number Ctrl+F12", "-", "Recent Games", "-", "E&xit"},
        {"&Undo Ctrl+Z", "&Redo Ctrl+X", "-", "Autoplay F7", "-", "U&ndo All Ctrl+C", "R&edo All Ctrl+V", "-",
         "View Toolbar"},
        {"&Forward Shift+F1", "&Back Shift+F2", "-", "Replay &All", "-", "Sto&p"},
        {"&Add to Favorites Ctrl+A", "&Organize Favorites Ctrl+F", "-", "&Play from Favorites Ctrl+P"},
        {"&Game Statistics F4", "&Session Statistics", "-", "&High Scores F9", "-", "&Log Statistics"},
        {"Customize Ctrl+U", "-", "&Players Ctrl+L", "-", "&History Ctrl+H", "-", "&Game Wizard Ctrl+G"},
        {"[Rules F1]", "Contents", "-", "About Lumbra..."},
    };
    for (int m = 0; m < menus.size(); ++m) QCOMPARE(listed(bar[m]->menu()->actions()), menus[m]);
    QCOMPARE(listed(win->mFile(9)->menu()->actions()), QStringList({"", "[]", "[]", "[]", "[]"}));

    QStringList buttons;
    for (QAction* b : win->Toolbar1()->actions())
      buttons << (b->isSeparator() ? QStringLiteral("-") : b->objectName() + QLatin1Char('=') + b->toolTip());
    QCOMPARE(buttons, QStringList({"New=New Game", "Select=Select Game", "Restart=Restart Game", "-",
                                   "Autoplay=Autoplay", "-", "Undo=Undo", "Redo=Redo", "-", "Back=Replay Back",
                                   "ReplayStop=Replay Stop", "Forward=Replay Forward", "-",
                                   "Statistics=Statistics", "-", "Help=Help"}));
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
    QTRY_VERIFY_WITH_TIMEOUT(!win->ReplayRunning(), 3000);  // ends with the journal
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

  // F1 (a hidden menu item's key) opens the help: the contents with no game,
  // else the running game's page; a custom game's page is made from its rules.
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

  void layoutFollowsToolbar_data() {
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("width");
    QTest::newRow("toolbar, wide") << 1 << 1200;
    QTest::newRow("no toolbar, wide") << 0 << 1200;
    QTest::newRow("toolbar, narrow") << 1 << 700;
  }

  void layoutFollowsToolbar() {
    QFETCH(int, show);
    QFETCH(int, width);
    if (data->ShowToolbar() != show) win->ToggleToolbar();
    win->resize(width, 900);
    QApplication::processEvents();
    const int inner = win->centralWidget()->width();
    QCOMPARE(win->PicMain()->y(), qRound(380 * show / 15.0));
    QCOMPARE(win->PicMain()->width(), inner);
    QCOMPARE(win->Toolbar1()->isVisible(), show == 1);
    QCOMPARE(win->mGame(9)->isChecked(), show == 1);
    QCOMPARE(win->PicBack()->x(), qRound(((inner * 15.0 - 15480) / 2 - 20) / 15));
    QCOMPARE(win->PicBack()->y(), 0);
    QCOMPARE(win->PicBack()->size(), QSize(1032, 747));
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
      QVERIFY(!data->GameRunning());  // recorded as it opened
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
  QApplication app(argc, argv);
  TestUi test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_ui.moc"
