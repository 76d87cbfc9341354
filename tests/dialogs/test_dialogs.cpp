// The game-choosing dialogs on real widgets: the real settings store, the
// real catalogue and files in a temporary home, message boxes answered by
// the test.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <deque>
#include <memory>

#include "ArtCatalogue.h"
#include "Ask.h"
#include "GameDescriptionView.h"
#include "PreviewSurface.h"
#include "Services.h"
#include "TempStore.h"
#include "cCustom.h"
#include "cData.h"
#include "cGames.h"
#include "cScore.h"
#include "dlGInput.h"
#include "frmAddGame.h"
#include "frmChoose.h"
#include "frmCustomize.h"
#include "frmGamesWizard.h"
#include "frmOrgFav.h"
#include "frmPlayFav.h"
#include "frmPlayers.h"
#include "frmSelect.h"
#include "mSelect.h"

using namespace lumbra;

namespace {

// One request to start a game, as the dialogs pass it to the context's start callback. The tests
// compare all three fields against what was chosen on screen.
struct Started {
  QString game;
  DealNumber number;
  QString player;
};

// A file that cannot be opened reads as the marker text rather than as empty text. A comparison
// against the expected contents then fails and shows that the file is absent.
QString ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
  return QString::fromUtf8(f.readAll());
}

// QVERIFY inside a helper returns only from this helper, so a failed open is recorded but the
// calling test goes on. Truncate makes a second write replace the old contents instead of leaving
// a longer tail behind.
void WriteFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

// Answers the next modal dialog opened by `open` once it is up.
template <typename Dialog, typename Act>
void WhenOpen(Act act) {
  // A zero-delay timer fires only once an event loop runs. Here that is the loop inside the modal
  // dialog's exec, so WhenOpen must be called before the call that opens the dialog.
  // activeModalWidget then finds that dialog. A failed cast records a failure and leaves act
  // uncalled.
  QTimer::singleShot(0, [act] {
    auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    QVERIFY2(dlg, "the expected dialog did not open");
    act(dlg);
  });
}

}  // namespace

// Each test gets a fresh Services object from init. The message-box answerer is installed once in
// initTestCase and reads the queue that the tests refill. Dialogs reach the services only through
// the DialogContext that Ctx builds.
class TestDialogs : public QObject {
  Q_OBJECT

  std::unique_ptr<Services> services;
  // These point into the current services object. init replaces them for every test, so they are
  // valid only while that object lives.
  cData* data = nullptr;  // the services' own, by their short names
  cCustom* custom = nullptr;
  cScore* score = nullptr;
  // Filled by the start callback in Ctx. It is empty when a dialog refused to start a game.
  QList<Started> started;
  QStringList boxes;         // every message and question shown
  // Consumed front first, one answer per question box. Plain messages take none.
  std::deque<bool> answers;  // answers to the questions, Yes when empty
  // Counted by the appearance callback, so a test can tell whether OK or Cancel applied the
  // picture settings.
  int appearanceChanges = 0;

  // The start callback records the request and returns true, so a dialog sees the start as
  // accepted and goes on, for example closing as Accepted. The appearance callback only counts
  // calls.
  DialogContext Ctx() {
    return DialogContext{*data,
                         *custom,
                         *score,
                         [this](const QString& g, const DealNumber& n, const QString& player) {
                           started.append({g, n, player});
                           return true;
                         },
                         [this] { ++appearanceChanges; },
                         {}};
  }

  // The folder where the tests write and read .gam files for custom games.
  QString Dir() const { return data->AppDir(); }

  // Brings the catalogue and the name table up to the files on disk.
  void Reload() {
    // The catalogue is read again from disk first, because the name table is synced from the
    // catalogue. Without this, files written after Start would not be listed.
    custom->Init();
    SyncGameNames(*data, *custom);
  }

  // The default line is the same text the wizard writes for its default rules, as
  // wizardWritesTheDefaults shows. The tests read its fifth value as the pile count (10 here) and
  // its fourth as the filling card, where 0 is Ace and 12 is King.
  void AddCustomFile(const QString& name, const QByteArray& line = "5,3,1,13,10,1,2\r\n") {
    WriteFile(Dir() + name + ".gam", line);
  }

 private slots:
  // Replaces real message boxes so that no test blocks. Every text is logged. A plain message, or
  // a question asked when the queue is empty, answers Yes. Otherwise the next queued answer is
  // used.
  void initTestCase() {
    Ask::SetAnswerer([this](const Ask::Box& box) {
      boxes << box.Text;
      if (!box.Question || answers.empty()) return true;
      const bool a = answers.front();
      answers.pop_front();
      return a;
    });
  }

  // The store and the game folder are wiped before new services start. Otherwise players,
  // favourites and .gam files from an earlier test would change counts such as TotalGames.
  void init() {
    test::WipeStore();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Lumbra").removeRecursively();
    services = std::make_unique<Services>();
    data = &services->data;
    custom = &services->custom;
    score = &services->score;
    services->Start();
    started.clear();
    boxes.clear();
    answers.clear();
    appearanceChanges = 0;
  }

  // ---- Game numbers --------------------------------------------------------

  void randomNumber_data() {
    // Per the rows, draw times ten to the power of digits is rounded half to even. For example
    // 0.85 × 10 = 8.5 gives 8, and 0.95 × 10 = 9.5 gives 10. With zero digits the result is always
    // 0.
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("number");
    QTest::newRow("no digits") << 0 << 0.7 << "0";
    QTest::newRow("bottom") << 1 << 0.0 << "0";
    QTest::newRow("half to even, down") << 1 << 0.85 << "8";
    QTest::newRow("half to even, up") << 1 << 0.95 << "10";
    QTest::newRow("top of the range") << 1 << 0.999 << "10";
    QTest::newRow("fifteen digits") << 15 << 0.5 << "500000000000000";
  }
  void randomNumber() {
    QFETCH(int, digits);
    QFETCH(double, draw);
    QFETCH(QString, number);
    QCOMPARE(QString::fromStdString(GameNumberFor(static_cast<int16_t>(digits), draw).Text()), number);
  }

  // With one digit the value may reach 10 through rounding, so the upper bound is inclusive.
  // RangeMaxText is ten to the power of digits less one, with thousands separators: 5 gives
  // 99,999.
  void randomNumberStaysInRange() {
    for (int i = 0; i < 200; ++i) {
      const double v = RandomGameNumber(1).Value();
      QVERIFY(v >= 0 && v <= 10);
    }
    QCOMPARE(RangeMaxText(5), QStringLiteral("99,999"));
    QCOMPARE(RangeMaxText(15), QStringLiteral("999,999,999,999,999"));
    QCOMPARE(RangeMaxText(3), QStringLiteral("999"));
  }

  // With range index 5, both ends 0 and 99,999 are refused, while 1 and 99,998 pass. So a number
  // is accepted only strictly inside the range. Decimals are accepted, and blanks around the
  // number are trimmed.
  void chooseNumberCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("99,998") << "99998" << true;
    QTest::newRow("12.5") << "12.5" << true;
    QTest::newRow("blanks around") << " 815 " << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("99,999") << "99999" << false;
    QTest::newRow("100000") << "100000" << false;
    QTest::newRow("-3") << "-3" << false;
    QTest::newRow("abc") << "abc" << false;
    QTest::newRow("empty") << "" << false;
  }
  // The range, current game and roster are set before the dialog is built, because the dialog
  // reads them from data when it opens.
  void chooseNumberCheck() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    data->SetRangeIndex(5);
    data->SetCurGName(QStringLiteral("Scarab"));
    data->AddPlayer(QStringLiteral("Ann"));
    frmChoose dlg(Ctx());
    QCOMPARE(dlg.lblRange()->text(), QStringLiteral("0 and 99,999"));
    QCOMPARE(dlg.imcGames()->currentText(), QStringLiteral("Scarab"));
    dlg.imcPlayer()->setCurrentIndex(dlg.imcPlayer()->findText(QStringLiteral("Ann")));
    dlg.Text1()->setText(typed);
    // On refusal the dialog puts "0" back in the field. It keeps the stored current player, even
    // though Ann was picked in the box.
    dlg.Select();
    if (accepted) {
      QVERIFY(boxes.isEmpty());
      QCOMPARE(started.size(), 1);
      QCOMPARE(started[0].game, QStringLiteral("Scarab"));
      // Used as typed, so the record shows what the player chose.
      QCOMPARE(QString::fromStdString(started[0].number.Text()), typed.trimmed());
      QCOMPARE(started[0].player, QStringLiteral("Ann"));
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    } else {
      QCOMPARE(boxes, QStringList{QStringLiteral("Please enter a number between 0 and 99,999")});
      QCOMPARE(dlg.Text1()->text(), QStringLiteral("0"));
      QVERIFY(started.isEmpty());
      QCOMPARE(data->CurPlayer(), QStringLiteral("Player1"));
    }
  }

  // Single precision would round these up to the top and refuse them.
  void numberCheckNearTheTopOfLongRanges() {
    // Fifteen digits make the top 999,999,999,999,999, which is itself refused. One below it must
    // still pass.
    QVERIFY(GameNumberAccepted(QStringLiteral("99999998"), 8));
    QVERIFY(GameNumberAccepted(QStringLiteral("999999999999998"), 15));
    QVERIFY(!GameNumberAccepted(QStringLiteral("999999999999999"), 15));
  }

  // Range index 3 allows values 0 to 1000. The whole number is selected so that typing replaces it
  // instead of adding to it.
  void chooseOpensWithARandomNumberInRange() {
    data->SetRangeIndex(3);
    frmChoose dlg(Ctx());
    double v = -1;
    QVERIFY(DealNumber::ParseNumber(dlg.Text1()->text().toStdString(), v));
    QVERIFY(v >= 0 && v <= 1000);
    QCOMPARE(dlg.Text1()->selectedText(), dlg.Text1()->text());
    // Before the first game the first catalogue game is offered.
    QCOMPARE(dlg.imcGames()->currentText(), QStringLiteral("Spider"));
  }

  // ---- Rule description ----------------------------------------------------

  void describeGame() {
    // "Mine" holds valid rules. "Broken" holds text that does not parse, so the description of an
    // unreadable file can be checked after a readable one.
    AddCustomFile(QStringLiteral("Mine"), "4,0,2,0,6,0,1\r\n");
    AddCustomFile(QStringLiteral("Broken"), "not a game\r\n");
    Reload();
    const GameDescription mine = DescribeGame(*custom, QStringLiteral("Mine"));
    QVERIFY(mine.Readable);
    const QStringList expected{"Mine",
                               "No. of Tableau Piles : 6",
                               "Tableau Arranging Order : Down Alternate Color",
                               "Multi Card Arranging Order : Up Same Suit",
                               "Foundation Card Arranging Order : Up Regardless of Suit",
                               "Tableau Space Filling Card : Ace",
                               "Tableau Ace-King Wrapping : False",
                               "Number of Suits : Two Suit"};
    // Count lines in a fixed order: the name first, then one line for each rule.
    for (int i = 0; i < GameDescription::Count; ++i) QCOMPARE(mine.Lines[i], expected[i]);

    // A file that cannot be read must not show the rules of the last game read.
    const GameDescription broken = DescribeGame(*custom, QStringLiteral("Broken"));
    // For an unreadable file only the pile line carries text, and that text names the file. The
    // order line stays empty instead of keeping the values of Mine.
    QVERIFY(!broken.Readable);
    QVERIFY(broken.Lines[GameDescription::HPiles].contains(QStringLiteral("Broken")));
    QVERIFY(broken.Lines[GameDescription::HOrder].isEmpty());
  }

  // ---- Selection window ----------------------------------------------------

  void selectPreselects_data() {
    // A custom last game is not preselected. The first catalogue game, Spider, is chosen instead,
    // as it is when nothing has been played.
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing played yet") << ""
                                        << "Spider";
    QTest::newRow("standard last game") << "Plaza"
                                        << "Plaza";
    QTest::newRow("custom last game") << "Mine"
                                      << "Spider";
  }
  void selectPreselects() {
    QFETCH(QString, last);
    QFETCH(QString, selected);
    AddCustomFile(QStringLiteral("Mine"));
    Reload();
    if (!last.isEmpty()) data->SetLastGName(last);
    frmSelect dlg(Ctx());
    QCOMPARE(dlg.SelectedGame(), selected);
    QCOMPARE(dlg.Description()->lbName()->text(), selected);
    QVERIFY(dlg.cmdPlay()->isEnabled());
    QCOMPARE(dlg.TreeView1()->topLevelItem(1)->childCount(), 1);
  }

  void selectPlaysTheChosenGame() {
    data->SetRangeIndex(4);
    data->AddPlayer(QStringLiteral("Bob"));
    frmSelect dlg(Ctx());
    // A group node names no game: Play stays off and does nothing.
    dlg.TreeView1()->setCurrentItem(dlg.TreeView1()->topLevelItem(0));
    QVERIFY(!dlg.cmdPlay()->isEnabled());
    dlg.Play();
    QVERIFY(started.isEmpty());

    // The fourth game under the first group. Its description must show 10 piles, and the started
    // game must be the text of this node.
    QTreeWidgetItem* scarab = dlg.TreeView1()->topLevelItem(0)->child(3);
    dlg.TreeView1()->setCurrentItem(scarab);
    QCOMPARE(dlg.Description()->Label(GameDescription::HPiles)->text(), QStringLiteral("No. of Tableau Piles : 10"));
    // Row 1 is Bob, because Player1 is always listed first.
    dlg.imcPlayer()->setCurrentIndex(1);
    dlg.cmdPlay()->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].game, scarab->text(0));
    QVERIFY(started[0].number.Value() >= 0 && started[0].number.Value() <= 10000);
    QCOMPARE(started[0].player, QStringLiteral("Bob"));
  }

  // Coming back to the front, the selection window shows the roster as it
  // is now and keeps the chosen player where that name is still there.
  void selectFollowsTheRosterWhenItComesBack() {
    // The roster is changed while another window is active. The selection window must rebuild its
    // list when it becomes active again.
    data->AddPlayer(QStringLiteral("Bob"));
    data->AddPlayer(QStringLiteral("Cy"));
    frmSelect dlg(Ctx());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.imcPlayer()->setCurrentIndex(dlg.imcPlayer()->findText(QStringLiteral("Cy")));
    QWidget players;  // stands for the Players window in front meanwhile
    players.show();
    players.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&players));
    // An empty string means the rename succeeded.
    QCOMPARE(data->RenamePlayer(QStringLiteral("Bob"), QStringLiteral("Robert")), QString());
    players.close();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QStringList offered;
    for (int i = 0; i < dlg.imcPlayer()->count(); ++i) offered << dlg.imcPlayer()->itemText(i);
    // Robert takes Bob's place instead of being added at the end. The choice of Cy survives
    // because that name still exists.
    QCOMPARE(offered, (QStringList{"Player1", "Robert", "Cy"}));
    QCOMPARE(dlg.imcPlayer()->currentText(), QStringLiteral("Cy"));
  }

  // The selection window start-up opens does not wait, so the Players
  // window may change the roster under it: Play refuses a name no longer on
  // it, says so, and offers the roster as it is now.
  void selectRefusesAPlayerNoLongerOnTheRoster_data() {
    QTest::addColumn<bool>("renamed");
    QTest::newRow("renamed") << true;
    QTest::newRow("deleted") << false;
  }

  // Here the dialog is never activated again after the change. So the check must happen when Play
  // is clicked, not on activation.
  void selectRefusesAPlayerNoLongerOnTheRoster() {
    QFETCH(bool, renamed);
    data->AddPlayer(QStringLiteral("Bob"));
    frmSelect dlg(Ctx());
    dlg.show();
    dlg.imcPlayer()->setCurrentIndex(dlg.imcPlayer()->findText(QStringLiteral("Bob")));
    if (renamed)
      QCOMPARE(data->RenamePlayer(QStringLiteral("Bob"), QStringLiteral("Robert")), QString());
    else
      QCOMPARE(data->DeletePlayer(QStringLiteral("Bob")), QString());
    dlg.cmdPlay()->click();
    QCOMPARE(boxes, QStringList{QStringLiteral(
                        "The player \"Bob\" is no longer in the list of players. Please choose a player again.")});
    QVERIFY(started.isEmpty());
    // After the refusal the window stays open and the list is rebuilt with Player1 selected. A
    // second click on Play starts a game.
    QVERIFY(dlg.isVisible());
    QCOMPARE(data->CurPlayer(), QStringLiteral("Player1"));
    QStringList offered;
    for (int i = 0; i < dlg.imcPlayer()->count(); ++i) offered << dlg.imcPlayer()->itemText(i);
    QCOMPARE(offered, data->Players());
    QCOMPARE(dlg.imcPlayer()->currentText(), QStringLiteral("Player1"));
    dlg.cmdPlay()->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].player, QStringLiteral("Player1"));
  }

  // ---- Wizard ----------------------------------------------------------------

  void wizardWritesTheDefaults() {
    // With no name typed, the wizard makes up "Spider Game 01". The five standard games put the
    // new game sixth in the name table.
    frmAddGame dlg(Ctx());
    dlg.AddGame();
    QCOMPARE(ReadFile(Dir() + "Spider Game 01.gam"), QStringLiteral("5,3,1,13,10,1,2\r\n"));
    QCOMPARE(boxes, QStringList{QStringLiteral("Successfully Created New Game Spider Game 01")});
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(data->TotalGames(), int16_t(6));
    QCOMPARE(data->GetGName(6), QStringLiteral("Spider Game 01"));
  }

  // The controls are set by list index. The comments on each line give the value shown at that
  // index.
  void wizardChosenRules() {
    frmAddGame dlg(Ctx());
    dlg.txtName()->setText(QStringLiteral("Wide"));
    dlg.imcHomePiles()->setCurrentIndex(0);    // 6
    dlg.imcHorder()->setCurrentIndex(3);       // Any Card
    dlg.imcHMultiorder()->setCurrentIndex(1);  // Down Alternate Color
    dlg.imcGOrder()->setCurrentIndex(0);       // Up Same Suit
    dlg.imcHomeEmpty()->setCurrentIndex(12);   // King
    dlg.imcSuit()->setCurrentIndex(0);         // Single Suit
    dlg.chkHomeAK()->setChecked(false);
    dlg.AddGame();
    // The file stores these rules in its own order, not in the order of the controls: 6 piles is
    // the fifth value, and King is 12 in the fourth.
    QCOMPARE(ReadFile(Dir() + "Wide.gam"), QStringLiteral("6,4,0,12,6,0,0\r\n"));
  }

  void wizardOverwrite_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes replaces") << true;
    QTest::newRow("No keeps") << false;
  }
  // Zed is listed after Mine, so the overwrite must keep Mine in place instead of moving it to the
  // end.
  void wizardOverwrite() {
    QFETCH(bool, yes);
    AddCustomFile(QStringLiteral("Mine"), "3,3,0,0,6,0,0\r\n");
    AddCustomFile(QStringLiteral("Zed"));
    Reload();
    frmAddGame dlg(Ctx());
    dlg.txtName()->setText(QStringLiteral("Mine"));
    // One queued answer, taken by the overwrite question.
    answers = {yes};
    dlg.AddGame();
    QCOMPARE(boxes.value(0), QStringLiteral("Game Exists. Do you want to Overwrite ?"));
    QCOMPARE(ReadFile(Dir() + "Mine.gam"),
             yes ? QStringLiteral("5,3,1,13,10,1,2\r\n") : QStringLiteral("3,3,0,0,6,0,0\r\n"));
    // No closes the wizard as Rejected and leaves the old file untouched.
    QCOMPARE(dlg.result(), int(yes ? QDialog::Accepted : QDialog::Rejected));
    // Listed once, in its old place.
    QCOMPARE(data->TotalGames(), int16_t(7));
    QCOMPARE(data->GetGName(6), QStringLiteral("Mine"));
    QCOMPARE(data->GetGName(7), QStringLiteral("Zed"));
  }

  void wizardRefusesBadNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("leaves the folder") << "../x";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("double quote") << "My \"Game\"";
    QTest::newRow("line break") << "a\nb";
    QTest::newRow("standard game") << "Spider";
    QTest::newRow("too long") << QString(300, u'x');
  }
  // Raising the length limit lets the 300-character name reach the wizard's own check instead of
  // being cut off by the line edit.
  void wizardRefusesBadNames() {
    QFETCH(QString, name);
    frmAddGame dlg(Ctx());
    dlg.txtName()->setMaxLength(1000);
    dlg.txtName()->setText(name);
    dlg.AddGame();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!boxes[0].startsWith(QStringLiteral("Successfully")));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The parent folder is checked too, because a name like "../x" would write outside the game
    // folder.
    QCOMPARE(QDir(Dir()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(Dir() + "..").entryList({QStringLiteral("*.gam")}, QDir::Files), QStringList());
    // The count is still the five standard games, with nothing added.
    QCOMPARE(data->TotalGames(), int16_t(5));
  }

  // Alpha is listed first and described when the wizard opens.
  void wizardDeletes() {
    AddCustomFile(QStringLiteral("Alpha"));
    AddCustomFile(QStringLiteral("Beta"), "3,3,0,0,6,0,0\r\n");
    Reload();
    frmGamesWizard dlg(Ctx());
    QCOMPARE(dlg.ListView1()->count(), 2);
    QCOMPARE(dlg.Description()->lbName()->text(), QStringLiteral("Alpha"));

    // The first delete is answered No. The next one finds the queue empty and is answered Yes.
    answers = {false};
    dlg.DeleteGame();
    QVERIFY(QFile::exists(Dir() + "Alpha.gam"));
    QCOMPARE(dlg.ListView1()->count(), 2);

    dlg.DeleteGame();  // Yes
    QVERIFY(!QFile::exists(Dir() + "Alpha.gam"));
    QCOMPARE(data->TotalGames(), int16_t(6));
    QCOMPARE(data->GetGName(6), QStringLiteral("Beta"));
    QCOMPARE(dlg.ListView1()->currentItem()->text(), QStringLiteral("Beta"));
    // After a delete the next game, Beta, is selected and described. The 6 piles come from Beta's
    // own file.
    QCOMPARE(dlg.Description()->Label(GameDescription::HPiles)->text(), QStringLiteral("No. of Tableau Piles : 6"));

    // The file is already gone: the list is rebuilt all the same.
    QFile::remove(Dir() + "Beta.gam");
    // Beta's file is already gone, but the delete still asks (Yes by default) and empties the
    // list.
    dlg.DeleteGame();
    QCOMPARE(dlg.ListView1()->count(), 0);
    QCOMPARE(data->TotalGames(), int16_t(5));
    QVERIFY(dlg.Description()->lbName()->isHidden());
    QVERIFY(!dlg.cmdDelete()->isEnabled());

    // Nothing listed: nothing asked, nothing done.
    boxes.clear();
    // With an empty list, DeleteGame shows no question at all.
    dlg.DeleteGame();
    QVERIFY(boxes.isEmpty());
  }

  void wizardAddsThroughTheCreationDialog() {
    frmGamesWizard dlg(Ctx());
    QVERIFY(dlg.Description()->lbName()->isHidden());
    // Queued before AddGame, because AddGame opens frmAddGame modally and returns only after the
    // queued code has clicked Add.
    WhenOpen<frmAddGame>([](frmAddGame* add) {
      add->txtName()->setText(QStringLiteral("Fresh"));
      add->cmdAdd()->click();
    });
    dlg.AddGame();
    QCOMPARE(dlg.ListView1()->count(), 1);
    QCOMPARE(dlg.ListView1()->item(0)->text(), QStringLiteral("Fresh"));
    QVERIFY(!dlg.Description()->lbName()->isHidden());
    // A created game can be chosen at once.
    frmSelect select(Ctx());
    // A new selection window lists the created game under the custom group with no reload, so the
    // wizard has already updated the catalogue.
    QCOMPARE(select.TreeView1()->topLevelItem(1)->child(0)->text(0), QStringLiteral("Fresh"));
  }

  // Enter presses the window's default button wherever the focus is: a button
  // that was just clicked or tabbed to does not take Enter over.
  void enterPressesTheDefaultButton_data() {
    // Each dialog paired with the label of the button that Enter should press.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    for (const auto& [dialog, button] : {std::pair{"frmSelect", "Play"},
                                         {"frmChoose", "Select"},
                                         {"frmGamesWizard", "Close"},
                                         {"frmAddGame", "Add Game"},
                                         {"frmPlayers", "Select"},
                                         {"dlGInput", "OK"},
                                         {"frmCustomize", "OK"},
                                         {"frmOrgFav", "Close"},
                                         {"frmPlayFav", "Play"}})
      QTest::newRow(dialog) << QString::fromLatin1(dialog) << QString::fromLatin1(button);
  }
  // Every push button is checked. Only the labelled button is the default, and none is
  // auto-default. An auto-default button would become the default while it has focus and take
  // Enter over.
  void enterPressesTheDefaultButton() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    std::unique_ptr<QDialog> dlg;
    if (dialog == "frmSelect") dlg = std::make_unique<frmSelect>(Ctx());
    if (dialog == "frmChoose") dlg = std::make_unique<frmChoose>(Ctx());
    if (dialog == "frmGamesWizard") dlg = std::make_unique<frmGamesWizard>(Ctx());
    if (dialog == "frmAddGame") dlg = std::make_unique<frmAddGame>(Ctx());
    if (dialog == "frmPlayers") dlg = std::make_unique<frmPlayers>(Ctx());
    // This dialog takes only the data store, not a context.
    if (dialog == "dlGInput") dlg = std::make_unique<dlGInput>(*data);
    if (dialog == "frmCustomize") dlg = std::make_unique<frmCustomize>(Ctx());
    if (dialog == "frmOrgFav") dlg = std::make_unique<frmOrgFav>(Ctx());
    if (dialog == "frmPlayFav") dlg = std::make_unique<frmPlayFav>(Ctx());
    QVERIFY(dlg);
    const QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
    // At least two buttons are required, so that "only one is default" says something.
    QVERIFY(buttons.size() >= 2);
    for (QPushButton* b : buttons) {
      QCOMPARE(b->isDefault(), b->text() == button);
      QVERIFY2(!b->autoDefault(), qPrintable(b->text()));
    }
  }

  // ---- Players ---------------------------------------------------------------

  void playersAddEditDelete() {
    // An empty string from AddPlayer means the name was taken. With Player1 this makes five
    // players.
    for (const char* n : {"B", "C", "D", "E"}) QCOMPARE(data->AddPlayer(QLatin1String(n)), QString());
    frmPlayers dlg(Ctx());
    QCOMPARE(dlg.lvPlayer()->count(), 5);
    QCOMPARE(dlg.lvPlayer()->currentItem()->text(), QStringLiteral("Player1"));
    QVERIFY(!dlg.cmdDelete()->isEnabled());

    // Deleting slot 3 of 5 closes the gap.
    dlg.lvPlayer()->setCurrentRow(2);
    QVERIFY(dlg.cmdDelete()->isEnabled());
    // A score file for C lets the test check that deleting a player also removes that player's
    // file.
    WriteFile(score->ScorePath(QStringLiteral("C")), "x\r\n");
    answers = {true};
    dlg.DeletePlayer();
    QCOMPARE(boxes.value(0), QStringLiteral("Are you sure you want to delete this player"));
    QCOMPARE(data->Players(), (QStringList{"Player1", "B", "D", "E"}));
    // The players after C move down one slot, so slot 5 is empty.
    QCOMPARE(data->GetPlayer(5), QString());
    QVERIFY(!QFile::exists(score->ScorePath(QStringLiteral("C"))));
    QCOMPARE(dlg.lvPlayer()->count(), 4);
    QVERIFY(!dlg.cmdDelete()->isEnabled());

    // Renaming the current player keeps them current.
    WhenOpen<dlGInput>([](dlGInput* in) {
      QCOMPARE(in->Label1()->text(), QStringLiteral("Edit Player"));
      QCOMPARE(in->Text1()->selectedText(), QStringLiteral("Player1"));
      in->Text1()->setText(QStringLiteral("Zoe"));
      in->OKButton()->click();
    });
    dlg.EditPlayer();
    QCOMPARE(data->CurPlayer(), QStringLiteral("Zoe"));
    QCOMPARE(dlg.lvPlayer()->item(0)->text(), QStringLiteral("Zoe"));
    QVERIFY(!dlg.cmdDelete()->isEnabled());

    // "player1" is another name beside "Player1".
    WhenOpen<dlGInput>([](dlGInput* in) {
      in->Text1()->setText(QStringLiteral("zoe"));
      in->OKButton()->click();
    });
    // Added after Player1 (now Zoe), B, D and E, so it lands in slot 5.
    dlg.NewPlayer();
    QCOMPARE(data->GetPlayer(5), QStringLiteral("zoe"));

    // Row 1 is B. SelectPlayer makes B current.
    dlg.lvPlayer()->setCurrentRow(1);
    dlg.SelectPlayer();
    QCOMPARE(data->CurPlayer(), QStringLiteral("B"));
  }

  void playersCurrentIsNeverDeleted() {
    data->AddPlayer(QStringLiteral("B"));
    frmPlayers dlg(Ctx());
    dlg.lvPlayer()->setCurrentRow(1);
    QVERIFY(dlg.cmdDelete()->isEnabled());
    // Row 0 is the current player. Calling DeletePlayer directly must not ask anything either, so
    // the check is more than the disabled button.
    dlg.lvPlayer()->setCurrentRow(0);
    QVERIFY(!dlg.cmdDelete()->isEnabled());
    dlg.DeletePlayer();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(data->TotalPlayers(), int16_t(2));
  }

  // An empty message row checks only that exactly one box was shown, not its text.
  void nameDialogRefuses_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << ""
                           << "Please Enter a Valid Name";
    QTest::newRow("taken") << ""
                           << "B"
                           << "Player Exists !";
    QTest::newRow("unchanged edit") << "B"
                                    << "B"
                                    << "Player Exists !";
    QTest::newRow("file separator") << ""
                                    << "a/b"
                                    << "";
    QTest::newRow("double quote") << "B"
                                  << "a\"b"
                                  << "";
  }
  void nameDialogRefuses() {
    QFETCH(QString, oldName);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    data->AddPlayer(QStringLiteral("B"));
    const QStringList before = data->Players();
    dlGInput dlg(*data);
    // A non-empty old name puts the dialog in edit mode. Typing the same name back still counts as
    // a name that is taken.
    dlg.Prepare(QStringLiteral("Add Player"), oldName);
    dlg.Text1()->setText(typed);
    dlg.Ok();
    QCOMPARE(boxes.size(), 1);
    if (!message.isEmpty()) QCOMPARE(boxes[0], message);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(data->Players(), before);
  }

  void playersLimit() {
    // Together with Player1 this makes 20 players, the limit.
    for (int i = 2; i <= 20; ++i) data->AddPlayer(QStringLiteral("P%1").arg(i));
    frmPlayers dlg(Ctx());
    dlg.NewPlayer();  // no name dialog opens: nothing would answer it
    QCOMPARE(boxes, QStringList{QStringLiteral("Maximum 20 Players Only!")});
    QCOMPARE(data->TotalPlayers(), int16_t(20));
  }

  // ---- Options dialog --------------------------------------------------------

  void customizeOpensFromTheStore() {
    // -1 switches Card Up on. 1 is not a value any window writes, and it shows Card Down
    // unchecked, as off.
    data->SetSoundCardUp(-1);
    data->SetSoundCardDown(1);  // no window writes 1: it reads as the default, off
    frmCustomize dlg(Ctx());
    QCOMPARE(dlg.SSTab1()->currentIndex(), 0);
    QCOMPARE(dlg.SSTab1()->tabText(3), QStringLiteral("Animation && Sounds"));
    QCOMPARE(dlg.tvBGround()->currentItem()->text(0), QStringLiteral("Dark Green"));
    QVERIFY(!dlg.cmdCustom()->isEnabled());
    QVERIFY(dlg.chkFade()->isEnabled());
    QVERIFY(dlg.chkFade()->isChecked());
    QCOMPARE(dlg.tvDeck()->currentItem()->text(0), QStringLiteral("Misc 01"));
    QCOMPARE(dlg.picDeckBack()->Deck(), 531);
    // Combo index is range index less one: item 4, "99,999", stands for range index 5. The
    // default, index 14, is the fifteen-digit range.
    QCOMPARE(dlg.imcRange()->count(), 15);
    QCOMPARE(dlg.imcRange()->itemText(4), QStringLiteral("99,999"));
    QCOMPARE(dlg.imcRange()->currentIndex(), 14);
    // Slider position is 50 less the speed, so the default 45 stands for speed 5.
    QCOMPARE(dlg.Slider(1)->value(), 45);
    QCOMPARE(dlg.lvSound()->topLevelItem(1)->text(0), QStringLiteral("Card Up"));
    QCOMPARE(dlg.lvSound()->topLevelItem(1)->checkState(0), Qt::Checked);
    QCOMPARE(dlg.lvSound()->topLevelItem(2)->checkState(0), Qt::Unchecked);
    QVERIFY(!dlg.cmdClearRecent()->isEnabled());
    // The 20 offered colours and "Custom Color" under "Colors".
    QCOMPARE(dlg.BackgroundNode(1000)->parent()->childCount(), 21);
    // 1021 names a colour, but it is not among those the dialog offers, so it has no node.
    QVERIFY(!dlg.BackgroundNode(1021));
  }

  // A stored picture number that names nothing is drawn as the default; the
  // dialog shows the default chosen and keeps it on OK.
  void customizeShowsTheDefaultForNumbersThatNameNothing() {
    // Takes the first number in the card-back range that no back uses. The QVERIFY makes sure such
    // a gap exists.
    const QList<int> backs = PictureNumbers(DeckGroups());
    int gap = 501;
    while (backs.contains(gap)) ++gap;
    QVERIFY(gap <= 544);
    data->SetBGIndex(999);
    data->SetDeckIndex(static_cast<int16_t>(gap));
    frmCustomize dlg(Ctx());
    QCOMPARE(dlg.tvBGround()->currentItem()->text(0), QStringLiteral("Dark Green"));
    QVERIFY(dlg.chkFade()->isEnabled());
    QCOMPARE(dlg.tvDeck()->currentItem()->text(0), QStringLiteral("Misc 01"));
    QCOMPARE(dlg.picDeckBack()->Deck(), 531);
    dlg.cmdOK()->click();
    // OK writes back the defaults that were shown, not the numbers that name nothing.
    QCOMPARE(data->BGIndex(), int16_t(1007));
    QCOMPARE(data->DeckIndex(), int16_t(531));
  }

  // Several settings are changed and then Cancel is pressed. The range change sent through
  // activated stays as range index 5. The speed, picture, deck and sound changes are dropped, and
  // no appearance change is reported.
  void customizeCancelKeepsOnlyTheImmediateChanges() {
    frmCustomize dlg(Ctx());
    dlg.chkTime()->click();
    dlg.imcRange()->setCurrentIndex(4);
    emit dlg.imcRange()->activated(4);
    dlg.Slider(1)->setValue(50);
    dlg.tvBGround()->setCurrentItem(dlg.BackgroundNode(3));
    // The picture is only pending until OK. Picture 3 turns off the fade box, which stays on for
    // colours.
    QCOMPARE(dlg.PendingBG(), 3);
    QVERIFY(!dlg.chkFade()->isEnabled());
    dlg.tvDeck()->setCurrentItem(dlg.DeckNode(542));
    dlg.lvSound()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    dlg.cmdCancel()->click();

    QCOMPARE(data->ShowTime(), int16_t(0));
    QCOMPARE(data->RangeIndex(), int16_t(5));
    QCOMPARE(data->CardSpeed(), int16_t(5));
    QCOMPARE(data->BGIndex(), int16_t(1007));
    QCOMPARE(data->DeckIndex(), int16_t(531));
    QCOMPARE(data->SoundStart(), int16_t(-1));
    QCOMPARE(appearanceChanges, 0);
  }

  void customizeOkStores() {
    // Stored as 1, Card Up reads as the default, off.
    data->SetSoundCardUp(1);
    frmCustomize dlg(Ctx());
    // Speed is 50 less the slider position. The positions 50, 0 and 48 give the stored 0, 50 and
    // 2.
    dlg.Slider(1)->setValue(50);  // fully right: jump
    dlg.Slider(2)->setValue(0);   // fully left: 50 steps
    dlg.Slider(3)->setValue(48);
    dlg.lvSound()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    dlg.tvBGround()->setCurrentItem(dlg.BackgroundNode(1000));
    QVERIFY(dlg.cmdCustom()->isEnabled());
    QVERIFY(dlg.chkFade()->isEnabled());
    // Stands in for the colour dialog, and is removed again right after so that later tests get no
    // colour.
    Ask::SetColorAnswerer([](const QColor&) { return std::optional<QColor>(QColor(10, 20, 30)); });
    dlg.ChooseColor();
    Ask::SetColorAnswerer({});
    // The colour is packed as red + 256 × green + 65536 × blue: 10 + 5120 + 1966080 = 1971210.
    QCOMPARE(dlg.PendingColor(), 10 + 256 * 20 + 65536 * 30);
    // Both previews already show the pending custom colour before OK.
    QCOMPARE(dlg.Picture1()->BackgroundIndex(), 1000);
    QCOMPARE(dlg.picDeckBack()->BackgroundIndex(), 1000);
    // Fade starts on, so one click turns it off and 0 is stored.
    dlg.chkFade()->click();
    dlg.tvDeck()->setCurrentItem(dlg.DeckNode(512));
    dlg.cmdOK()->click();

    QCOMPARE(data->CardSpeed(), int16_t(0));
    QCOMPARE(data->UndoSpeed(), int16_t(50));
    QCOMPARE(data->UndoallSpeed(), int16_t(2));
    QCOMPARE(data->ReplaySpeed(), int16_t(7));
    QCOMPARE(data->SoundStart(), int16_t(0));
    QCOMPARE(data->SoundCardUp(), int16_t(0));  // stored as 1: read, shown and written back as the default
    QCOMPARE(data->SoundCardDown(), int16_t(0));
    QCOMPARE(data->BGIndex(), int16_t(1000));
    QCOMPARE(data->Fade(), int16_t(0));
    QCOMPARE(data->CustomColor(), 10 + 256 * 20 + 65536 * 30);
    QCOMPARE(data->DeckIndex(), int16_t(512));
    // OK reports the appearance change exactly once.
    QCOMPARE(appearanceChanges, 1);
  }

  void customizeClearsTheRecentList() {
    // One recent game enables the button. The first clear is answered No and keeps it. The second
    // finds the queue empty and answers Yes.
    data->SetRecent(QStringLiteral("Spider"));
    frmCustomize dlg(Ctx());
    QVERIFY(dlg.cmdClearRecent()->isEnabled());
    answers = {false};
    dlg.ClearRecent();
    QCOMPARE(data->RecentCount(), int16_t(1));
    dlg.ClearRecent();
    QCOMPARE(data->RecentCount(), int16_t(0));
    QVERIFY(!dlg.cmdClearRecent()->isEnabled());
    QCOMPARE(boxes.last(), QStringLiteral("Recent Games List has been Cleared."));
  }

  // ---- Favourites ------------------------------------------------------------

  void favouritesListAndPlay() {
    // "spider" is a different game from "Spider", so only 12 and 345 are listed for Spider, in the
    // order they were added.
    for (auto [g, n] : {std::pair{"Spider", 12}, {"Scarab", 7}, {"spider", 99}, {"Spider", 345}})
      QVERIFY(score->AddFav(QLatin1String(g), DealNumber::FromNumber(n)));
    data->SetCurGName(QStringLiteral("Spider"));

    frmOrgFav org(Ctx());
    QCOMPARE(org.lvGames()->currentItem()->text(0), QStringLiteral("Spider"));
    QCOMPARE(org.lvFav()->topLevelItemCount(), 2);
    QCOMPARE(org.lvFav()->topLevelItem(0)->text(0), QStringLiteral("12"));
    QCOMPARE(org.lvFav()->topLevelItem(1)->text(0), QStringLiteral("345"));
    QVERIFY(!org.lvFav()->currentItem());
    // The Clear button is enabled by the timer tick, not when the dialog is built.
    org.TimerTick();
    QVERIFY(org.cmdClear()->isEnabled());

    frmPlayFav play(Ctx());
    QCOMPARE(play.imcGames()->currentText(), QStringLiteral("Spider"));
    QCOMPARE(play.lvFav()->count(), 2);
    // The play window selects the last favourite of the shown game.
    QCOMPARE(play.lvFav()->currentItem()->text(), QStringLiteral("345"));
    play.imcGames()->setCurrentText(QStringLiteral("Plaza"));
    QCOMPARE(play.lvFav()->count(), 0);
    QVERIFY(!play.cmdPlay()->isEnabled());
    play.imcGames()->setCurrentText(QStringLiteral("Spider"));
    QVERIFY(play.cmdPlay()->isEnabled());
    play.cmdPlay()->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].game, QStringLiteral("Spider"));
    QCOMPARE(started[0].number.Value(), 345.0);
  }

  // Only Scarab has a favourite while Spider is shown, so the clear must reach games that are not
  // shown.
  void favouritesClear() {
    QVERIFY(score->AddFav(QStringLiteral("Scarab"), DealNumber::FromNumber(7)));
    frmOrgFav org(Ctx());
    QCOMPARE(org.lvFav()->topLevelItemCount(), 0);  // Spider shown, Scarab's favourite elsewhere
    org.TimerTick();
    // It asks first: every game's favourites go, and No keeps them all.
    answers = {false};
    org.ClearFavorites();
    QCOMPARE(boxes, QStringList{"Are you sure you want to clear the Favorites of all Games ?"});
    QVERIFY(QFile::exists(score->FavPath()));
    // One favourite is still stored after No. Yes then removes the file and brings the count to
    // zero.
    QCOMPARE(score->FavTop(), int16_t(1));
    QCOMPARE(score->FavDeals(QStringLiteral("Scarab")).size(), 1);
    org.ClearFavorites();
    QVERIFY(!QFile::exists(score->FavPath()));
    QCOMPARE(score->FavTop(), int16_t(0));
    // The button is disabled later, by the timer, so the check waits up to 1.5 s instead of
    // looking once.
    QTRY_VERIFY_WITH_TIMEOUT(!org.cmdClear()->isEnabled(), 1500);

    // A new play window finds no favourites for any game, and Play stays off.
    frmPlayFav play(Ctx());
    QCOMPARE(play.imcGames()->currentText(), QStringLiteral("Spider"));
    QCOMPARE(play.lvFav()->count(), 0);
    QVERIFY(!play.cmdPlay()->isEnabled());
  }
};

int main(int argc, char** argv) {
  // Built before the application, and kept alive until the tests end, because the tests rely on a
  // temporary home for settings and data.
  test::TempHome home;
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Lumbra"));
  TestDialogs test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_dialogs.moc"
