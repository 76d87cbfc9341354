// The engine, played headless: rules, geometry, shuffle and deal, moves,
// completed runs, the journal, and a random player that checks the table
// after every step.

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <random>
#include <sys/stat.h>

#include "EngineFixture.h"
#include "RandomPlayer.h"
#include "mRules.h"

using namespace lumbra;
using lumbra::test::Engine;
using lumbra::test::Snapshot;
using lumbra::test::TableFault;

namespace {

// Joins the shuffled deck numbers of every card id, in id order, with single spaces, so a whole
// deal can be compared as one string against the pinned decks.
std::string DeckText(const cArray& t) {
  std::string s;
  // The separator is added only once the string is non-empty, so there is no leading space. With
  // two cards whose deck numbers are 48 and 75, the result is "48 75".
  for (int id = 0; id < t.TotalCards(); ++id) s += (s.empty() ? "" : " ") + std::to_string(t.GetRandom(id));
  return s;
}

}  // namespace

// Qt Test runs each private slot as one test. A slot whose name ends in _data fills the row table
// that the slot of the same name without the suffix reads through QFETCH, once per row.
class EngineTest : public QObject {
  Q_OBJECT

 private slots:
  void cardFits_data();
  void cardFits();
  void geometry_data();
  void geometry();
  void standardGameDefinition();
  void customGameFiles_data();
  void customGameFiles();
  void customGameFromAPipeIsRefused();
  void catalogueListsFilesByName();
  void pinnedDeals_data();
  void pinnedDeals();
  void deckNumberToCard_data();
  void deckNumberToCard();
  void dealPattern_data();
  void dealPattern();
  void pickUp_data();
  void pickUp();
  void dropResolution_data();
  void dropResolution();
  void moveTurnsUpUncoveredCard();
  void glideSteps();
  void dealRowFromShortStock();
  void journalGroupsAndSpeed();
  void journalDiscardsUndoneMoves();
  void historyRows();
  void completedRuns_data();
  void completedRuns();
  void twoRunsAfterOneRow();
  void winAnnouncedOnceAndNewGameFromIt();
  void newGameDuringDeal();
  void tableClearedDuringDeal();
  void tableauWithoutPilesNeverDeals();
  void journalBeyond32700();
  void pointerPlay();
  void bestPlace_data();
  void bestPlace();
  void keyboardPlay();
  void keyboardFocusFollowsTheLayout_data();
  void keyboardFocusFollowsTheLayout();
  void randomPlayer();
  void randomPlayerOnEveryRuleSet();
};

// The rows give RanksFit the rank and suit of the card underneath ("lower") and of the card laid
// on it ("upper"), then an order code and whether King and Ace join. The codes used, as the row
// names show, are: 0 up same suit, 1 up alternate, 2 up regardless, 3 down same suit, 4 down
// alternate, 5 down regardless, 6 any card, 7, 8 and 9 either way in the same three flavours.
void EngineTest::cardFits_data() {
  QTest::addColumn<int>("lowerRank");
  QTest::addColumn<int>("lowerSuit");
  QTest::addColumn<int>("upperRank");
  QTest::addColumn<int>("upperSuit");
  QTest::addColumn<int>("order");
  QTest::addColumn<bool>("wrap");
  QTest::addColumn<bool>("fits");
  // Ranks: 0 Ace .. 12 King. Suits 0 and 2 black, 1 and 3 red.
  QTest::newRow("down same suit: 7 on 8") << 7 << 1 << 6 << 1 << 3 << false << true;
  QTest::newRow("down same suit: other suit") << 7 << 3 << 6 << 1 << 3 << false << false;
  QTest::newRow("down same suit: 8 on 7") << 6 << 1 << 7 << 1 << 3 << false << false;
  QTest::newRow("down alternate: black 6 on red 7") << 6 << 1 << 5 << 0 << 4 << false << true;
  QTest::newRow("down alternate: black on black") << 6 << 2 << 5 << 0 << 4 << false << false;
  // Wrapping lets the Ace (rank 0) follow the King (rank 12) going up, and in the next rows the
  // King follow the Ace going down. Without the flag the same pair is refused.
  QTest::newRow("up same suit: A on K, wrapped") << 12 << 0 << 0 << 0 << 0 << true << true;
  QTest::newRow("up same suit: A on K, plain") << 12 << 0 << 0 << 0 << 0 << false << false;
  QTest::newRow("down same suit: K on A, wrapped") << 0 << 2 << 12 << 2 << 3 << true << true;
  QTest::newRow("up alternate: red 2 on black A") << 0 << 2 << 1 << 3 << 1 << false << true;
  QTest::newRow("up regardless") << 4 << 0 << 5 << 3 << 2 << false << true;
  QTest::newRow("down regardless: 9 on 10") << 9 << 0 << 8 << 2 << 5 << false << true;
  QTest::newRow("any card, far ranks") << 3 << 0 << 11 << 1 << 6 << false << true;
  QTest::newRow("any card, wrapped") << 12 << 0 << 0 << 0 << 6 << true << true;
  QTest::newRow("either way same suit: up") << 4 << 1 << 5 << 1 << 7 << false << true;
  QTest::newRow("either way same suit: down") << 4 << 1 << 3 << 1 << 7 << false << true;
  QTest::newRow("either way alternate: same colour") << 4 << 1 << 3 << 3 << 8 << false << false;
  QTest::newRow("either way regardless: two apart") << 4 << 1 << 6 << 3 << 9 << false << false;
  // Under code 9 with wrapping, ranks 0 and 12 count as adjacent in both directions, so the Ace
  // and King fit whatever their colours.
  QTest::newRow("either way regardless, wrap both ways") << 0 << 1 << 12 << 3 << 9 << true << true;
  // Codes outside 0..9 are expected to refuse every pair rather than fall through to some rule.
  QTest::newRow("code 10 fits nothing") << 7 << 1 << 6 << 1 << 10 << false << false;
  QTest::newRow("negative code fits nothing") << 7 << 1 << 6 << 1 << -1 << false << false;
}

void EngineTest::cardFits() {
  QFETCH(int, lowerRank);
  QFETCH(int, lowerSuit);
  QFETCH(int, upperRank);
  QFETCH(int, upperSuit);
  QFETCH(int, order);
  QFETCH(bool, wrap);
  QFETCH(bool, fits);
  QCOMPARE(RanksFit(lowerRank, lowerSuit, upperRank, upperSuit, order, wrap), fits);
}

// Expected screen coordinates for a card slot, given by cell (0 tableau, 1 stock, 3 foundation),
// pile and position. The rows imply these spacings: tableau piles (12450 - 1965) / 9 = 1165 apart,
// foundations (11900 - 4095) / 7 = 1115 apart, and a 1840 starting y for the tableau.
void EngineTest::geometry_data() {
  QTest::addColumn<int>("piles");
  QTest::addColumn<QString>("layout");
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("pile");
  QTest::addColumn<int>("pos");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  // Four face-down cards push the fifth card down by 60 each: 1840 + 4 * 60 = 2080.
  QTest::newRow("over four face-down cards") << 10 << "H0: as 2s 3s 4s 5S" << 0 << 0 << 4 << 1965 << 2080;
  QTest::newRow("empty tableau pile") << 10 << "" << 0 << 0 << 0 << 1965 << 1840;
  QTest::newRow("tableau pile 9") << 10 << "" << 0 << 9 << 0 << 12450 << 1840;
  // Pile 2 lies at 1965 + 2 * 1165 = 4295. Its third slot sits under two face-up cards, each
  // adding 250: 1840 + 2 * 250 = 2340.
  QTest::newRow("face-up fan") << 10 << "H2: KS QS" << 0 << 2 << 2 << 4295 << 2340;
  QTest::newRow("foundation 7") << 10 << "" << 3 << 7 << 5 << 11900 << 200;
  QTest::newRow("foundation 0") << 10 << "" << 3 << 0 << 0 << 4095 << 200;
  // The first three stock cards share one spot. From the fourth on the stack creeps up and left by
  // 30 a step: position 3 is one step in, 2467/170, and position 59 is four steps in, 2377/80.
  QTest::newRow("stock bottom") << 10 << "" << 1 << 0 << 0 << 2497 << 200;
  QTest::newRow("stock 2") << 10 << "" << 1 << 0 << 2 << 2497 << 200;
  QTest::newRow("stock 3 creeps") << 10 << "" << 1 << 0 << 3 << 2467 << 170;
  QTest::newRow("stock 59") << 10 << "" << 1 << 0 << 59 << 2377 << 80;
  // Fewer or more piles keep the row centred. Each pile fewer than ten moves the start right by
  // half a spacing, about 582, and each extra pile moves it left the same way. So nine piles start
  // at 2547, seven at 1965 + 3 * 582.5 ≈ 3713, and eleven at 1383.
  QTest::newRow("nine piles") << 9 << "" << 0 << 0 << 0 << 2547 << 1840;
  QTest::newRow("seven piles") << 7 << "" << 0 << 0 << 0 << 3713 << 1840;
  QTest::newRow("eleven piles start left") << 11 << "" << 0 << 0 << 0 << 1383 << 1840;
}

void EngineTest::geometry() {
  QFETCH(int, piles);
  QFETCH(QString, layout);
  QFETCH(int, cell);
  QFETCH(int, pile);
  QFETCH(int, pos);
  QFETCH(int, x);
  QFETCH(int, y);
  Engine e;
  // Only the pile count is changed from the Spider rules before dealing. An empty layout string
  // leaves the dealt table as it is, and a non-empty one rearranges one pile, so the position
  // asked about matches the card arrangement in the row.
  GameRules r = cCustom::StandardRules("Spider");
  r.Piles = static_cast<int16_t>(piles);
  e.Deal(r, 1);
  e.Layout(layout.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{layout.toStdString()});
  QCOMPARE(int(e.games.GetCordX(cell, pile, pos)), x);
  QCOMPARE(int(e.games.GetCordY(cell, pile, pos)), y);
}

// Spider Single Suit is checked against its stored definition: 10 piles with 44 cards dealt, 10 of
// them open, 104 cards in all and 8 foundations. The rules use order code 3 for the tableau and
// for runs, and foundations take whole runs of 13 cards.
void EngineTest::standardGameDefinition() {
  Engine e;
  QCOMPARE(e.custom.SelectGame("Spider Single Suit"), LoadResult::Ok);
  const cGames& g = e.games;
  QCOMPARE(g.Order(Home, 3), 3);
  QCOMPARE(g.MultiOrder(), 3);
  QCOMPARE(g.SuitType(), 0);
  QCOMPARE(g.Piles(Home), int16_t(10));
  QCOMPARE(g.Cards(Home), int16_t(44));
  QCOMPARE(g.CardsOpen(), int16_t(10));
  QCOMPARE(g.TotalCards(), int16_t(104));
  QCOMPARE(g.Piles(Goal), int16_t(8));
  QCOMPARE(g.GoalType(), 13);
  QCOMPARE(g.Tag(), std::string("Spider"));
  QVERIFY(g.MultiMove());
  QCOMPARE(g.Cell(Stock).StartX, int16_t(532));

  // A multi-card rule of 0 means "use the tableau's own rule".
  cCustom::Load(e.games, GameRules{.HomeOrder = kUpDownAnySuit,
                                   .MultiOrder = kRunAsTableau,
                                   .GoalOrder = kUpSameSuit,
                                   .Space = kAnyCard,
                                   .Piles = 10,
                                   .Ak = 0,
                                   .Suits = kFourSuits});
  QCOMPARE(e.games.MultiOrder(), 9);
}

// Each file holds seven numbers in GameRules field order: tableau order, run order, foundation
// order, empty-pile card, piles, wrapping and suit count, as the out-of-range rows show field by
// field. Numbers may be separated by commas or line breaks, and anything after the seventh is
// ignored.
void EngineTest::customGameFiles_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("rules");
  const int ok = int(LoadResult::Ok), bad = int(LoadResult::Unreadable), range = int(LoadResult::OutOfRange);
  QTest::newRow("wizard defaults") << QByteArray("5,3,1,13,10,1,2\r\n") << ok << "5,3,1,13,10,1,2";
  QTest::newRow("line breaks between values") << QByteArray("2\n0\n2\n12\n6\n0\n0\n") << ok << "2,0,2,12,6,0,0";
  QTest::newRow("extra text ignored") << QByteArray("5,3,1,13,10,1,2\r\njunk") << ok << "5,3,1,13,10,1,2";
  // Fewer than seven numbers, or a non-number among them, reports Unreadable. A number outside its
  // field's range reports OutOfRange instead.
  QTest::newRow("empty file") << QByteArray("") << bad << "";
  QTest::newRow("six numbers") << QByteArray("5,3,1,13,10,1\r\n") << bad << "";
  QTest::newRow("not a number") << QByteArray("5,3,x,13,10,1,2") << bad << "";
  QTest::newRow("order 10") << QByteArray("10,3,1,13,10,1,2") << range << "";
  QTest::newRow("space card 14") << QByteArray("5,3,1,14,10,1,2") << range << "";
  QTest::newRow("no piles") << QByteArray("5,3,1,13,0,1,2") << range << "";
  QTest::newRow("twelve piles") << QByteArray("5,3,1,13,12,1,2") << range << "";
  QTest::newRow("wrapping 2") << QByteArray("5,3,1,13,10,2,2") << range << "";
  QTest::newRow("suit count 3") << QByteArray("5,3,1,13,10,1,3") << range << "";
  QTest::newRow("negative") << QByteArray("-1,3,1,13,10,1,2") << range << "";
}

void EngineTest::customGameFiles() {
  QFETCH(QByteArray, content);
  QFETCH(int, result);
  QFETCH(QString, rules);
  // The temporary directory acts as the folder of custom game files handed to the Engine, and it
  // is removed when the test ends. The stream is closed by its inner scope before the engine reads
  // the file.
  QTemporaryDir dir;
  {
    std::ofstream f(dir.filePath("Mine.gam").toStdString(), std::ios::binary);
    f << content.toStdString();
  }
  Engine e(dir.path().toStdString());
  // Plaza is selected first so that a refused file can be checked against known values: Plaza's
  // run order 4, foundation order 1 and 10 piles.
  QCOMPARE(e.custom.SelectGame("Plaza"), LoadResult::Ok);
  QCOMPARE(int(e.custom.SelectGame("Mine")), result);
  if (result == int(LoadResult::Ok)) {
    // For a good file the loaded rules are written back in the same comma form and compared, so
    // spacing and trailing junk must not survive the round trip.
    QCOMPARE(QString::fromStdString(cCustom::FormatRules(e.custom.Rules())), rules);
  } else {
    // A refused file leaves the game in play as it was.
    QCOMPARE(e.games.MultiOrder(), 4);
    QCOMPARE(e.games.Order(Goal, 0), 1);
    QCOMPARE(e.games.Piles(Home), int16_t(10));
  }
  // A name with no built-in rules and no file reports Missing, and the text shown for that result
  // must not be empty.
  QCOMPARE(e.custom.SelectGame("Nowhere"), LoadResult::Missing);
  QVERIFY(!LoadResultText(LoadResult::Missing, "Nowhere").empty());
}

// A named pipe in place of a game file must be refused as Unreadable. The call has to return
// rather than block waiting for a writer; mkfifo is POSIX, which ties this test to POSIX systems.
void EngineTest::customGameFromAPipeIsRefused() {
  QTemporaryDir dir;
  QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("Piped.gam")).constData(), 0600) == 0);
  Engine e(dir.path().toStdString());
  QCOMPARE(e.custom.SelectGame("Piped"), LoadResult::Unreadable);  // at once, waiting for no writer
}

void EngineTest::catalogueListsFilesByName() {
  QTemporaryDir dir;
  Engine e(dir.path().toStdString());
  e.custom.Init();
  // An empty folder still lists the five built-in games.
  QCOMPARE(e.custom.AllNames().size(), std::size_t(5));
  QVERIFY(e.custom.WriteGame("Beta", {2, 0, 2, 13, 8, 0, 1}));
  QVERIFY(e.custom.WriteGame("Alpha", {5, 3, 1, 13, 10, 1, 2}));
  QVERIFY(e.custom.WriteGame("Scarab", {9, 9, 9, 13, 6, 1, 0}));
  e.custom.Init();
  // Built-in names come first in their own order, then files sorted by name. A file that shares a
  // built-in's name, Scarab here, is still listed a second time.
  const std::vector<std::string> expected{
      "Spider", "Spider Single Suit", "Spider Two Suit", "Scarab", "Plaza", "Alpha", "Beta", "Scarab"};
  QCOMPARE(e.custom.AllNames(), expected);
  // The built-in rules win over a file of the same name.
  QCOMPARE(e.custom.SelectGame("Scarab"), LoadResult::Ok);
  QCOMPARE(e.games.Piles(Home), int16_t(10));
  QCOMPARE(e.custom.SelectGame("Beta"), LoadResult::Ok);
  QCOMPARE(e.games.Piles(Home), int16_t(8));
  QCOMPARE(e.games.Cell(Home).StartX, int16_t(1165));
}

// Each row is a deal number and the deck it must produce, in the format of DeckText.
void EngineTest::pinnedDeals_data() {
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("deck");
  // These decks are what players' saved deal numbers mean: they must
  // never change.
  QTest::newRow("1")
      << "1"
      << "48 75 83 21 41 12 5 16 52 7 28 54 3 26 78 90 10 58 87 19 69 97 46 35 89 40 39 96 71 56 95 18 67 61 0 50 33 84 80 6 30 17 81 74 22 79 9 29 86 63 53 44 "
         "85 49 70 20 45 43 62 98 65 38 25 93 68 4 94 51 13 73 76 59 31 88 36 24 8 2 60 77 99 15 14 34 92 82 37 23 27 66 64 1 32 42 91 57 103 102 100 47 72 55 11 101";
  QTest::newRow("815")
      << "815"
      << "58 98 57 39 44 53 7 13 102 97 16 81 29 37 18 82 70 27 5 1 4 66 41 32 79 17 103 28 86 69 49 84 65 68 74 72 54 22 56 8 64 24 101 35 94 100 10 30 19 26 21 45 "
         "0 91 34 38 43 31 90 2 6 89 71 47 59 92 87 52 25 23 67 96 85 33 15 80 60 20 95 78 99 61 46 9 93 12 42 76 73 3 48 36 62 55 11 63 75 83 50 77 88 51 14 40";
  QTest::newRow("99998")
      << "99998"
      << "100 26 49 81 77 35 45 73 50 58 64 19 98 30 5 54 96 46 56 61 43 68 63 40 89 2 41 44 82 27 25 88 48 10 95 20 17 12 76 75 101 94 23 37 92 15 103 11 1 34 13 99 "
         "29 21 8 97 90 74 80 83 87 85 57 47 9 22 72 38 102 0 69 65 3 33 18 91 78 70 7 67 39 59 42 14 53 79 86 52 51 24 28 32 31 55 93 6 71 66 16 36 4 60 84 62";
}

// Beyond the pinned order, the test checks that a number typed with a leading zero parses to the
// same deal. It then checks that the 104 deck numbers are exactly 0..103 once each, so the shuffle
// is a true permutation.
void EngineTest::pinnedDeals() {
  QFETCH(QString, number);
  QFETCH(QString, deck);
  Engine e;
  QCOMPARE(e.custom.SelectGame("Spider"), LoadResult::Ok);
  e.table.Init(DealNumber::FromNumber(number.toLongLong()));
  const std::string order = DeckText(e.table);
  QCOMPARE(QString::fromStdString(order), deck);

  // A typed number with leading zeros deals the same cards.
  e.table.Init(DealNumber::FromText("0" + number.toStdString()));
  QCOMPARE(DeckText(e.table), order);
  std::vector<int16_t> sorted;
  for (int id = 0; id < 104; ++id) sorted.push_back(e.table.GetRandom(id));
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 104; ++i) QCOMPARE(int(sorted[std::size_t(i)]), i);
}

// Each deck number is checked under all three suit counts, making three rows per entry. In these
// rows the rank is deck % 13 and the suit pile is deck / 13. The four-suit suit is the suit pile %
// 4, and the two-suit suit is (suit pile % 4) / 2. Face is suit * 13 + rank + 1; for deck 70 with
// four suits that gives 1 * 13 + 5 + 1 = 19.
void EngineTest::deckNumberToCard_data() {
  QTest::addColumn<int>("suits");  // suit count: 0 one, 1 two, 2 four
  QTest::addColumn<int>("deck");   // the card's number in the unshuffled two decks
  QTest::addColumn<int>("rank");
  QTest::addColumn<int>("suit");
  QTest::addColumn<int>("suitPile");
  QTest::addColumn<int>("face");
  // What every stored deal number means: a change here changes every deal.
  const struct {
    int deck, rank, suitPile;
    int suit[3], face[3];  // by suit count
  } rows[] = {
      {0, 0, 0, {0, 0, 0}, {1, 1, 1}},       {12, 12, 0, {0, 0, 0}, {13, 13, 13}}, {25, 12, 1, {0, 0, 1}, {13, 13, 26}},
      {26, 0, 2, {0, 1, 2}, {1, 14, 27}},    {39, 0, 3, {0, 1, 3}, {1, 14, 40}},   {51, 12, 3, {0, 1, 3}, {13, 26, 52}},
      {52, 0, 4, {0, 0, 0}, {1, 1, 1}},      {70, 5, 5, {0, 0, 1}, {6, 6, 19}},    {90, 12, 6, {0, 1, 2}, {13, 26, 39}},
      {103, 12, 7, {0, 1, 3}, {13, 26, 52}},
  };
  // Row names combine the deck number and suit count, for example "70 suit count 2", so a failing
  // row is easy to find.
  for (const auto& r : rows)
    for (int suits = 0; suits <= 2; ++suits)
      QTest::newRow(qPrintable(QString("%1 suit count %2").arg(r.deck).arg(suits)))
          << suits << r.deck << r.rank << r.suit[suits] << r.suitPile << r.face[suits];
}

// The deal number is arbitrary: the test looks up whichever card id received the wanted deck
// number and checks the card built from it.
void EngineTest::deckNumberToCard() {
  QFETCH(int, suits);
  QFETCH(int, deck);
  QFETCH(int, rank);
  QFETCH(int, suit);
  QFETCH(int, suitPile);
  QFETCH(int, face);
  Engine e;
  GameRules r = cCustom::StandardRules("Spider");
  r.Suits = suits;
  e.Deal(r, 815);
  int16_t id = 0;
  while (id < 104 && e.table.GetRandom(id) != deck) ++id;
  QVERIFY(id < 104);
  const CardRecord& c = e.table.Card(id);
  QCOMPARE(int(c.mNum), rank);
  QCOMPARE(int(c.mSuit), suit);
  QCOMPARE(int(c.mSuitPile), suitPile);
  QCOMPARE(int(c.Face()), face);
}

// Covers every pile count from 6 to 11 with the 44 tableau cards of the Spider rules.
void EngineTest::dealPattern_data() {
  QTest::addColumn<int>("piles");
  for (int p = 6; p <= 11; ++p) QTest::newRow(qPrintable(QString::number(p) + " piles")) << p;
}

void EngineTest::dealPattern() {
  QFETCH(int, piles);
  Engine e;
  GameRules r = cCustom::StandardRules("Spider");
  r.Piles = static_cast<int16_t>(piles);
  e.Deal(r, 4711);
  QCOMPARE(QString::fromStdString(TableFault(e.table)), QString());
  int dealt = 0;
  for (int p = 0; p < piles; ++p) {
    // The first 44 % piles piles get one card more. With 10 piles that is 5, 5, 5, 5 then six
    // piles of 4; with 6 piles it is 8, 8 then four piles of 7.
    const int expected = 44 / piles + (p < 44 % piles ? 1 : 0);
    QCOMPARE(e.table.GetTop(Home, p) + 1, expected);
    QCOMPARE(int(e.table.ClosedCards(p)), expected - 1);  // only the top is face up
    dealt += expected;
  }
  QCOMPARE(dealt, 44);
  // The other 104 - 44 = 60 cards stay in the stock. The top stock card has id 59 and the first
  // card dealt, at the bottom of pile 0, has id 103, so dealing takes ids from 103 downward.
  QCOMPARE(e.table.GetTop(Stock, 0) + 1, 60);
  QCOMPARE(int(e.table.GetTopPicID(Stock, 0)), 59);
  QCOMPARE(int(e.table.GetPicID(Home, 0, 0)), 103);  // the first card dealt
  QCOMPARE(e.table.TotalGoalCards(), int16_t(0));
  // A fresh deal plays the start sound once and nothing else.
  QCOMPARE(e.host.sounds, std::vector<std::string>{"Start"});
}

// Layout strings name a cell and pile: H tableau, G foundation, S stock. Then come cards bottom to
// top: rank, with T for ten, and suit, where a lower-case card lies face down. "pressed" is the
// position clicked, and n the number of cards above it that come along.
void EngineTest::pickUp_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("pile");
  QTest::addColumn<int>("pressed");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("n");
  QTest::newRow("top card alone") << "Spider"
                                  << "H0: 3s TS 9H" << 2 << true << 0;
  QTest::newRow("run of one suit") << "Spider"
                                   << "H0: 3s TS 9S 8S" << 1 << true << 2;
  // Under Spider a run may only be taken when every card in it shares the suit. 9H 8H sit on a TS,
  // but pressing the TS must refuse because the hearts break the run.
  QTest::newRow("mixed suits stay") << "Spider"
                                    << "H0: 3s TS 9H 8H" << 1 << false << 0;
  QTest::newRow("face-down card") << "Spider"
                                  << "H0: 3s 4s TS" << 1 << false << 0;
  QTest::newRow("scarab: any suit") << "Scarab"
                                    << "H0: 3s TS 9H 8C" << 1 << true << 2;
  QTest::newRow("plaza: alternating") << "Plaza"
                                      << "H0: 3s TS 9H 8C" << 1 << true << 2;
  QTest::newRow("plaza: same colour") << "Plaza"
                                      << "H0: 3s TS 9D 8H" << 1 << false << 0;
  QTest::newRow("stock never") << "Spider"
                               << "S: 4s 5s" << 1 << false << 0;
  // A foundation's top card can be picked up, with nothing above it.
  QTest::newRow("foundation top") << "Spider"
                                  << "G2: KS" << 0 << true << 0;
}

void EngineTest::pickUp() {
  QFETCH(QString, game);
  QFETCH(QString, pile);
  QFETCH(int, pressed);
  QFETCH(bool, ok);
  QFETCH(int, n);
  Engine e;
  e.Deal(game.toStdString(), 1);
  e.Layout({pile.toStdString()});
  // The cell is read from the layout's first letter, and the pile from its second character when
  // that is a digit. "S:" has no digit, so the stock is pile 0.
  const int cell = pile[0] == 'H' ? Home : pile[0] == 'G' ? Goal : Stock;
  const int pileNo = pile[1].isDigit() ? pile[1].digitValue() : 0;
  const PickUp p = CanPickUp(e.table, e.table.GetPicID(cell, pileNo, pressed));
  QCOMPARE(p.ok, ok);
  if (ok) QCOMPARE(int(p.n), n);
}

// Piles 5 to 9 hold low cards so they are neither empty nor able to take a nine. That leaves pile
// 4, and in the last row pile 0, as the only empty piles. Offsets are from pile 2's top card, and
// piles lie 1165 apart, so dx 2330 puts the card over pile 4.
void EngineTest::dropResolution_data() {
  QTest::addColumn<int>("emptyNum");
  QTest::addColumn<QString>("dragged");  // the pile the dragged card is on top of
  QTest::addColumn<int>("dx");           // where it is let go: relative to pile 2's top card
  QTest::addColumn<int>("dy");
  QTest::addColumn<int>("pile");  // -1: no target
  // Layout: pile 0 holds the dragged 9S (alone or over a KD); pile 1 a TH
  // and pile 2 a TS, both accept it; pile 3 a 4C refuses it; pile 4 empty.
  QTest::newRow("centre inside pile 2 wins over overlap with 1") << 13 << "H0: 9S" << -300 << 0 << 2;
  QTest::newRow("only overlap: wide pass takes pile 1") << 13 << "H0: 9S" << -600 << 0 << 1;
  QTest::newRow("touching edges is no hit") << 13 << "H0: 9S" << 1065 << 0 << -1;
  QTest::newRow("refusing pile 3") << 13 << "H0: 9S" << 1165 << 0 << -1;
  // emptyNum is the Space rule. Per the rows, 13 lets any card onto an empty pile while 12 admits
  // only a king.
  QTest::newRow("empty pile takes any card") << 13 << "H0: 9S" << 2330 << -250 << 4;
  QTest::newRow("empty pile for kings only") << 12 << "H0: 9S" << 2330 << -250 << -1;
  QTest::newRow("king to a kings-only pile") << 12 << "H0: KS" << 2330 << -250 << 4;
  QTest::newRow("over a foundation") << 13 << "H0: 9S" << 0 << -2090 << -1;
  QTest::newRow("own pile skipped") << 13 << "H2: 9S" << -400 << 0 << 1;
}

void EngineTest::dropResolution() {
  QFETCH(int, emptyNum);
  QFETCH(QString, dragged);
  QFETCH(int, dx);
  QFETCH(int, dy);
  QFETCH(int, pile);
  Engine e;
  GameRules r = cCustom::StandardRules("Spider");
  r.Space = static_cast<int16_t>(emptyNum);
  e.Deal(r, 1);
  std::vector<std::string> layout{"H1: TH", "H2: TS", "H3: 4C", "H5: 2D", "H6: 2H", "H7: 3D", "H8: 3H", "H9: 4D"};
  // For the own-pile row the dragged 9S sits on pile 2's ten, so the drop is measured from the
  // card itself. Pile 2 must then be passed over even though it is nearest.
  if (dragged.startsWith("H2"))
    layout[1] = "H2: TS 9S";
  else
    layout.push_back(dragged.toStdString());
  e.Layout(layout);
  const int dragPile = dragged[1].digitValue();
  const int16_t id = e.Top(Home, dragPile);
  const int16_t target = e.Top(Home, 2);
  // Only the card's position is changed, as a drag would leave it. FindDropTarget works from that
  // position, and its result must be the next free slot on the target pile.
  const int tx = e.table.Card(target).Left + dx, ty = e.table.Card(target).Top + dy;
  e.table.SetPosition(id, tx, ty);
  const DropTarget d = FindDropTarget(e.table, id, 0);
  QCOMPARE(d.found ? int(d.DPile) : -1, pile);
  if (d.found) {
    QCOMPARE(int(d.DCell), int(Home));
    QCOMPARE(int(d.DPos), e.table.GetTop(Home, pile) + 1);
  }
}

// The same three-card move is made once as a player move and once as a journal move. Only the
// player move may turn up the uncovered 4 and record a transaction.
void EngineTest::moveTurnsUpUncoveredCard() {
  for (const int32_t kind : {kPlayerMove, kJournalMove}) {
    Engine e;
    e.Deal("Spider", 3);
    e.Layout({"H0: 5S 4h 3C 2D AS"});
    const int16_t third = e.table.GetPicID(Home, 0, 2);
    // Moving the card at position 2 with the 2 cards above it takes 3C 2D AS to pile 4. The
    // journal stores those 2 upper cards in mCards and the source position 2 in SPos.
    const int32_t made = e.table.MoveCard(third, Home, 4, 0, kind, 0, 2, 0);
    QCOMPARE(e.table.GetTop(Home, 0), int16_t(1));
    QCOMPARE(e.table.GetTop(Home, 4), int16_t(2));
    QCOMPARE(QString::fromStdString(e.Pile(Home, 4)), QString("3C 2D AS"));
    if (kind == kPlayerMove) {
      QCOMPARE(made, int32_t(kTurnedUp));
      QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("5S 4H"));
      QCOMPARE(e.table.Journal().GetTransID(), 1);
      const TransRecord& t = e.table.Journal().Transaction(1);
      QCOMPARE(t.tMod, int32_t(kTurnedUp));
      QCOMPARE(t.mCards, int16_t(2));
      QCOMPARE(t.SPos, int16_t(2));
      // Taking it back turns the card face down again under the returning run.
      int16_t speed = 0;
      QVERIFY(e.table.Journal().Undo(speed));
      QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("5S 4h 3C 2D AS"));
      QVERIFY(e.table.Journal().Redo(speed));
      QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("5S 4H"));
    } else {
      // A journal move leaves the 4 face down and writes nothing, so replaying history never
      // creates new entries.
      QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("5S 4h"));
      QCOMPARE(e.table.Journal().GetTransID(), 0);
    }
  }
}

// The watched card's reported positions are recorded in host.path. With speed 3 the card passes
// 1/3 and 2/3 of the way, rounded, then reaches the target. The target is then reported once more,
// giving speed + 1 entries.
void EngineTest::glideSteps() {
  Engine e;
  e.Deal("Spider", 3);
  e.Layout({"H0: 9S", "H1: TS"});
  const int16_t id = e.Top(Home, 0);
  const CardRecord from = e.table.Card(id);
  e.host.watched = id;
  e.table.MoveCard(id, Home, 1, 1, kPlayerMove, 3, 0, 0);
  const int x = e.games.GetCordX(Home, 1, 1), y = e.games.GetCordY(Home, 1, 1);
  const std::vector<std::pair<int, int>> expected{
      {RoundToInt(from.Left + (x - from.Left) / 3.0), RoundToInt(from.Top + (y - from.Top) / 3.0)},
      {RoundToInt(from.Left + (x - from.Left) * 2 / 3.0), RoundToInt(from.Top + (y - from.Top) * 2 / 3.0)},
      {x, y},
      {x, y}};
  QCOMPARE(e.host.path, expected);

  e.host.path.clear();
  // Moving back with speed 0 gives a single reported position, the target.
  e.table.MoveCard(id, Home, 0, 0, kPlayerMove, 0, 0, 0);
  QCOMPARE(e.host.path.size(), std::size_t(1));  // speed 0 jumps
}

// Seven stock cards are dealt over ten piles. The first seven piles get one card each, so their
// top index becomes 1, while piles 7 to 9 keep their single card.
void EngineTest::dealRowFromShortStock() {
  Engine e;
  e.Deal("Spider", 5);
  std::vector<std::string> layout;
  const char* tops[] = {"KH", "KD", "QH", "QD", "JH", "JD", "TH", "TD", "9H", "9D"};
  for (int p = 0; p < 10; ++p) layout.push_back("H" + std::to_string(p) + ": " + tops[p]);
  layout.push_back("S: 5s 6s 7s 8s 5c 6c 7c");
  e.Layout(layout);
  e.table.DealRow();
  for (int p = 0; p < 10; ++p) QCOMPARE(e.table.GetTop(Home, p), int16_t(p < 7 ? 1 : 0));
  QCOMPARE(e.table.GetTop(Stock, 0), int16_t(-1));
  // Each card dealt is its own transaction, 7 here. One Undo must take back all of them together
  // and return the stock in its old order, face down.
  QCOMPARE(e.table.Journal().GetTransID(), 7);
  int16_t speed = 0;
  QVERIFY(e.table.Journal().Undo(speed));
  QCOMPARE(e.table.Journal().GetTransID(), 0);
  QCOMPARE(QString::fromStdString(e.Pile(Stock, 0)), QString("5s 6s 7s 8s 5c 6c 7c"));
  QVERIFY(!e.table.Journal().UndoPossible());
}

// A full row on ten piles records ten transactions. Those taken before the last one carry Multi 1
// and the last carries 0, and Undo and Redo treat the whole row as one step.
void EngineTest::journalGroupsAndSpeed() {
  Engine e;
  e.Deal("Spider", 8);
  const auto dealt = Snapshot(e.table);
  e.table.DealRow();
  QCOMPARE(e.table.Journal().GetTransID(), 10);
  const int16_t lastDealt = e.Top(Home, 9);
  const auto afterRow = Snapshot(e.table);

  e.host.sounds.clear();
  e.host.watched = lastDealt;
  e.host.path.clear();
  int16_t speed = 5;
  // The first card put back is the last one dealt. It glides at the speed passed in, giving 5 + 1
  // path entries, after which Undo leaves speed at 4.
  QVERIFY(e.table.Journal().Undo(speed));
  QCOMPARE(speed, int16_t(4));  // a group leaves the caller's speed at 4
  QCOMPARE(e.table.Journal().GetTransID(), 0);
  QCOMPARE(e.host.sounds, std::vector<std::string>{"Undo"});
  QCOMPARE(e.host.path.size(), std::size_t(6));  // the first card back glides at speed 5
  QCOMPARE(Snapshot(e.table), dealt);
  QCOMPARE(e.table.Journal().Transaction(10).Multi, int16_t(0));
  for (int k = 1; k < 10; ++k) QCOMPARE(e.table.Journal().Transaction(k).Multi, int16_t(1));

  e.host.sounds.clear();
  speed = 7;
  QVERIFY(e.table.Journal().Redo(speed));
  QCOMPARE(e.host.sounds, std::vector<std::string>{"Redo"});
  QCOMPARE(Snapshot(e.table), afterRow);
  QVERIFY(!e.table.Journal().Redo(speed));
  // Nothing recorded inside a group leaves every transaction as it was.
  e.table.Journal().StartMulti();
  e.table.Journal().EndMulti();
  QCOMPARE(e.table.Journal().Transaction(10).Multi, int16_t(0));
  QCOMPARE(e.table.Journal().Transaction(9).Multi, int16_t(1));
}

// Five moves bounce the 9S between piles 0 and 1, ignoring whether it fits. Two are undone, and a
// new move must then drop the undone pair: id and top both become 4 and nothing is left to redo.
void EngineTest::journalDiscardsUndoneMoves() {
  Engine e;
  e.Deal("Spider", 9);
  e.Layout({"H0: 9S", "H1: 2H", "H2: 3C"});
  cTrans& j = e.table.Journal();
  // Undo takes its speed by reference, so a temporary int16_t stands in for a variable here. On an
  // empty journal it must return false.
  QVERIFY(!j.Undo(*std::make_unique<int16_t>(0)));
  for (int i = 0; i < 5; ++i) {
    const int from = i % 2, to = 1 - from;
    e.table.MoveCard(e.Top(Home, from == 0 ? 0 : 1), Home, static_cast<int16_t>(to == 0 ? 0 : 1),
                     static_cast<int16_t>(e.table.GetTop(Home, to == 0 ? 0 : 1) + 1), kPlayerMove, 0, 0, 0);
  }
  int16_t speed = 0;
  QVERIFY(j.Undo(speed));
  QVERIFY(j.Undo(speed));
  QCOMPARE(j.GetTransID(), 3);
  QVERIFY(j.RedoPossible());
  e.table.MoveCard(e.Top(Home, 2), Home, 3, 0, kPlayerMove, 0, 0, 0);
  QCOMPARE(j.GetTransID(), 4);
  QCOMPARE(j.TransTop(), 4);
  QVERIFY(!j.RedoPossible());
  QVERIFY(!j.Redo(speed));
}

// Three moves with the last one undone. CreateLV still lists all three, marking them done, current
// (the latest still in effect) and undone.
void EngineTest::historyRows() {
  Engine e;
  e.Deal("Spider", 10);
  e.Layout({"H1: 2d 9S 8S 7S", "H4: TS"});
  e.table.MoveCard(e.table.GetPicID(Home, 1, 1), Home, 4, 1, kPlayerMove, 0, 2, 0);
  e.table.MoveCard(e.Top(Home, 4), Home, 6, 0, kPlayerMove, 0, 0, 0);
  e.table.MoveCard(e.Top(Home, 6), Home, 7, 0, kPlayerMove, 0, 0, 0);
  int16_t speed = 0;
  e.table.Journal().Undo(speed);
  const auto rows = e.table.Journal().CreateLV();
  QCOMPARE(rows.size(), std::size_t(3));
  // Pile and card numbers are shown from 1: pile index 1, position 1 is "Pile 2, Card 2". Cards
  // counts the moved cards, the 9S plus the 2 above it.
  QCOMPARE(QString::fromStdString(rows[0].Source), QString("Tableau (Pile 2, Card 2)"));
  QCOMPARE(QString::fromStdString(rows[0].Destination), QString("Tableau (Pile 5, Card 2)"));
  QCOMPARE(QString::fromStdString(rows[0].Cards), QString("3"));
  QCOMPARE(rows[0].State, HistoryRow::Mark::Done);
  QCOMPARE(rows[1].State, HistoryRow::Mark::Current);
  QCOMPARE(rows[2].State, HistoryRow::Mark::Undone);
  QCOMPARE(QString::fromStdString(ConvertCell(3)), QString("Foundation"));
  // Cell 3 is named Foundation, and an unknown cell number gives an empty name.
  QCOMPARE(QString::fromStdString(ConvertCell(7)), QString());
}

// Pile 0 waits for an Ace from pile 1 that would finish a King-to-Ace run. "lifted" tells whether
// those 13 cards go to a foundation, which needs the run to satisfy the foundation order. Under
// Spider, up same suit, the KH blocks the queen run; with foundation order 2 the same cards are
// lifted.
void EngineTest::completedRuns_data() {
  QTest::addColumn<QString>("game");  // standard name, or seven rule numbers
  QTest::addColumn<QString>("pile");  // pile 0 before the last card arrives from pile 1
  QTest::addColumn<QString>("last");
  QTest::addColumn<bool>("lifted");
  QTest::newRow("one suit over a face-down card") << "Spider"
                                                  << "H0: 4d KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                                  << "H1: AC" << true;
  QTest::newRow("exactly thirteen cards") << "Spider"
                                          << "H0: KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                          << "H1: AC" << true;
  QTest::newRow("queen run on another king") << "Spider"
                                             << "H0: KH QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                             << "H1: AC" << false;
  QTest::newRow("... lifts regardless of suit") << "2,0,2,13,10,0,2"
                                                << "H0: KH QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                                << "H1: AC" << true;
  QTest::newRow("twelve cards never") << "Spider"
                                      << "H0: QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                      << "H1: AC" << false;
  QTest::newRow("plaza alternating colours") << "Plaza"
                                             << "H0: 5s KH QC JH TC 9H 8C 7H 6C 5H 4C 3H 2C"
                                             << "H1: AH" << true;
  // Under "Any Card" an Ace inside the run being lifted makes a run of its
  // own once the cards above it have gone: the lift must carry on with its
  // thirteen cards and leave the rest on the pile.
  QTest::newRow("any card, an Ace inside the run")
      << "5,3,6,13,10,0,2"
      << "H0: 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS 2H 3H 4H 5H 6H 7H 8H 9H AH TH JH QH KH"
      << "H1: AC" << true;
  // Plaza's foundation order alternates colours, so a run of a single suit is not taken.
  QTest::newRow("plaza one suit stays") << "Plaza"
                                        << "H0: KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C"
                                        << "H1: AC" << false;
}

void EngineTest::completedRuns() {
  QFETCH(QString, game);
  QFETCH(QString, pile);
  QFETCH(QString, last);
  QFETCH(bool, lifted);
  Engine e;
  GameRules rules;
  // Standard names use their built-in rules. Anything else must parse as seven numbers, or the
  // test fails there.
  if (cCustom::IsStandard(game.toStdString()))
    rules = cCustom::StandardRules(game.toStdString());
  else
    QCOMPARE(cCustom::ParseRules(game.toStdString(), rules), LoadResult::Ok);
  e.Deal(rules, 12);
  e.Layout({pile.toStdString(), last.toStdString()});
  const int before = e.table.GetTop(Home, 0) + 1;
  const int16_t ace = e.Top(Home, 1);
  const int16_t dest = e.table.Card(ace).mSuitPile;
  // The Ace goes onto pile 0 at its next free position, and the foundation it may reach is its own
  // suit pile, mSuitPile.
  e.table.MoveCard(ace, Home, 0, static_cast<int16_t>(before), kPlayerMove, 0, 0, 0);
  QCOMPARE(QString::fromStdString(TableFault(e.table)), QString());
  if (!lifted) {
    QCOMPARE(e.table.GetTop(Home, 0) + 1, before + 1);
    QCOMPARE(e.table.Journal().GetTransID(), 1);
    return;
  }
  // After a lift pile 0 holds before + 1 - 13 cards. The foundation holds 13 with the Ace at
  // position 0, and a card left underneath is face up. For the Ace-inside row that is 25 + 1 - 13
  // = 13 cards left.
  QCOMPARE(e.table.GetTop(Home, 0) + 1, before - 12);
  QCOMPARE(e.table.GetTop(Goal, dest), int16_t(12));
  QCOMPARE(int(e.table.GetPicID(Goal, dest, 0)), int(ace));             // the Ace lies at the bottom
  if (before > 12) QCOMPARE(e.table.Card(e.Top(Home, 0)).FaceMode, 0);  // uncovered and turned up
  // The lift is one step back.
  int16_t speed = 0;
  // One transaction for the Ace's move and thirteen for the cards lifted, with the lift grouped: a
  // single Undo returns to transaction 1 with the Ace back on pile 0.
  QCOMPARE(e.table.Journal().GetTransID(), 14);
  QVERIFY(e.table.Journal().Undo(speed));
  QCOMPARE(e.table.Journal().GetTransID(), 1);
  QCOMPARE(e.table.GetTop(Home, 0) + 1, before + 1);
}

// Piles 0 and 1 each hold spades King to 2 and the two stock cards on top are Aces, so a single
// row completes two runs. Piles 2 to 9 each get one of the other stock cards.
void EngineTest::twoRunsAfterOneRow() {
  Engine e;
  e.Deal("Spider Single Suit", 13);
  std::vector<std::string> layout{"H0: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S",
                                  "H1: 3s KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S"};
  const char* tops[] = {"KS", "QS", "JS", "TS", "9S", "8S", "7S", "6S"};
  for (int p = 2; p < 10; ++p) layout.push_back("H" + std::to_string(p) + ": " + tops[p - 2]);
  layout.push_back("S: 5s 4s 3s 2s 5s 4s 3s 2s as as");
  e.Layout(layout);
  const int16_t firstAce = e.table.GetPicID(Stock, 0, 9);   // dealt to pile 0
  const int16_t secondAce = e.table.GetPicID(Stock, 0, 8);  // dealt to pile 1
  e.table.DealRow();
  QCOMPARE(QString::fromStdString(TableFault(e.table)), QString());
  // Pile 0 becomes empty, while pile 1 keeps its face-down 3, now turned up.
  QCOMPARE(e.table.GetTop(Home, 0), int16_t(-1));
  QCOMPARE(QString::fromStdString(e.Pile(Home, 1)), QString("3S"));
  QCOMPARE(e.table.Card(firstAce).Cell, int16_t(Goal));
  QCOMPARE(e.table.Card(secondAce).Cell, int16_t(Goal));
  // The lower-numbered pile went first: its run was recorded first.
  QCOMPARE(e.table.Journal().Transaction(2).PicID, firstAce);
  // Both runs reach the foundations, 2 * 13 = 26 cards, and every other pile gains exactly one
  // card.
  QCOMPARE(e.table.TotalGoalCards(), int16_t(26));
  for (int p = 2; p < 10; ++p) QCOMPARE(e.table.GetTop(Home, p), int16_t(1));
}

namespace {
// Seven foundations full and the last run one card short on pile 0.
void OneMoveFromWinning(Engine& e) {
  // Suit piles 0 to 6 go to foundations 0 to 6. Suit pile 7 goes to the tableau: its Ace on pile 1
  // and King to 2 on pile 0. Sorting each group by descending rank fixes the order of placements.
  std::vector<cArray::Placement> placed;
  for (int16_t suitPile = 0; suitPile < 8; ++suitPile) {
    std::vector<int16_t> ids;
    for (int16_t id = 0; id < 104; ++id)
      if (e.table.Card(id).mSuitPile == suitPile) ids.push_back(id);
    std::sort(ids.begin(), ids.end(),
              [&](int16_t a, int16_t b) { return e.table.Card(a).mNum > e.table.Card(b).mNum; });
    for (int16_t id : ids) {
      if (suitPile < 7)
        placed.push_back({id, Goal, suitPile, 0});
      else
        placed.push_back({id, Home, static_cast<int16_t>(e.table.Card(id).mNum == 0 ? 1 : 0), 0});
    }
  }
  // SetUpPosition places every card of the list in one call instead of a move per card.
  e.table.SetUpPosition(placed);
}
}  // namespace

// The win must be announced exactly once. Starting a new game from inside the announcement must
// leave that new table untouched: equal to a fresh deal 2 with an empty journal and no table
// fault.
void EngineTest::winAnnouncedOnceAndNewGameFromIt() {
  Engine reference;
  reference.Deal("Spider", 2);

  Engine e;
  e.Deal("Spider", 1);
  OneMoveFromWinning(e);
  // The handler clears itself before dealing so that the new game cannot trigger it again.
  e.host.onWon = [&] {
    e.host.onWon = nullptr;
    e.Deal("Spider", 2);  // a new game started from the announcement
  };
  e.table.MoveCard(e.Top(Home, 1), Home, 0, 12, kPlayerMove, 3, 0, 0);
  QCOMPARE(e.host.wins, 1);
  // The move chain that announced the win left the new table alone.
  QCOMPARE(Snapshot(e.table), Snapshot(reference.table));
  QCOMPARE(e.table.Journal().GetTransID(), 0);
  QCOMPARE(QString::fromStdString(TableFault(e.table)), QString());

  // Without a new game the announcement still comes once.
  Engine f;
  f.Deal("Spider", 1);
  OneMoveFromWinning(f);
  // Speed 0 here, unlike the 3 above, so the announcement does not depend on animation. The Undo
  // and Redo afterwards must not count a second win.
  f.table.MoveCard(f.Top(Home, 1), Home, 0, 12, kPlayerMove, 0, 0, 0);
  QCOMPARE(f.host.wins, 1);
  QCOMPARE(f.table.TotalGoalCards(), int16_t(104));
  int16_t speed = 0;
  f.table.Journal().Undo(speed);
  f.table.Journal().Redo(speed);  // winning again by redo is the same game
  QCOMPARE(f.host.wins, 1);
}

// The host event hook runs while the deal is being laid out. On the 70th call a whole new Plaza
// deal starts inside it. The outer deal must give way, ending exactly like a plain Plaza 77 deal
// and no longer dealing.
void EngineTest::newGameDuringDeal() {
  Engine reference;
  reference.Deal("Plaza", 77);

  Engine e;
  int events = 0;
  e.host.onEvents = [&] {
    if (++events == 70) e.Deal("Plaza", 77);  // in the middle of laying out the tableau
  };
  e.Deal("Spider", 1);
  QCOMPARE(Snapshot(e.table), Snapshot(reference.table));
  QCOMPARE(QString::fromStdString(TableFault(e.table)), QString());
  QVERIFY(!e.table.Dealing());
}

// Clearing the table in the middle of a deal must stop the deal. Every card is left hidden at cell
// 0, position 0, and pile 0 is empty.
void EngineTest::tableClearedDuringDeal() {
  Engine e;
  int events = 0;
  e.host.onEvents = [&] {
    if (++events == 120) e.table.ClearTable();
  };
  e.Deal("Spider", 1);
  for (int16_t id = 0; id < 104; ++id) {
    QVERIFY(!e.table.Card(id).Visible);
    QCOMPARE(e.table.Card(id).Cell, int16_t(0));
    QCOMPARE(e.table.Card(id).Pos, int16_t(0));
  }
  QVERIFY(!e.table.Dealing());
  QCOMPARE(e.table.GetTop(Home, 0), int16_t(-1));
}

// With 0 piles, DealLoaded must skip the per-pile share of 44 / piles, so all 104 cards stay in
// the stock and its top index is 103.
void EngineTest::tableauWithoutPilesNeverDeals() {
  Engine e;
  cCustom::Load(e.games, GameRules{.HomeOrder = kDownAnySuit,
                                   .MultiOrder = kDownSameSuit,
                                   .GoalOrder = kUpAltColor,
                                   .Space = kAnyCard,
                                   .Piles = 0,
                                   .Ak = 0,
                                   .Suits = kFourSuits});
  e.DealLoaded(DealNumber::FromNumber(1));  // must neither divide by zero nor deal
  QCOMPARE(e.table.GetTop(Stock, 0), int16_t(103));
}

// 33001 moves pass the largest int16_t, 32767, so the journal's numbering must not be limited to
// that type. UndoAll and RedoAll have to cover every step and end on the same table.
void EngineTest::journalBeyond32700() {
  Engine e;
  e.Deal("Spider", 6);
  e.Layout({"H0: 9S", "H1: 2H"});
  // An odd count leaves the 9S on pile 1 at the end, so the table after RedoAll differs from the
  // start and the Snapshot check means something.
  const int moves = 33001;
  for (int i = 0; i < moves; ++i) {
    const int16_t from = static_cast<int16_t>(i % 2), to = static_cast<int16_t>(1 - i % 2);
    e.table.MoveCard(e.Top(Home, from), Home, to, static_cast<int16_t>(e.table.GetTop(Home, to) + 1), kPlayerMove, 0, 0,
                     0);
  }
  cTrans& j = e.table.Journal();
  QCOMPARE(j.GetTransID(), moves);
  const auto end = Snapshot(e.table);
  int16_t speed = 0;
  j.UndoAll(speed);
  QCOMPARE(j.GetTransID(), 0);
  QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("9S"));
  QCOMPARE(QString::fromStdString(e.Pile(Home, 1)), QString("2H"));
  j.RedoAll(speed);
  QCOMPARE(j.GetTransID(), moves);
  QCOMPARE(Snapshot(e.table), end);
}

// Drives mPlay with pointer presses, moves and releases, as a view would. The host's sound list
// shows what each gesture played.
void EngineTest::pointerPlay() {
  Engine e;
  e.Deal("Spider", 14);
  e.Layout({"H0: 4s TS 9S 8S 7S", "H1: 3h 2D", "S: 5s 6s 7s 8s 5c 6c 7c 8c 5h 6h"});
  mPlay& p = e.play;
  e.host.sounds.clear();

  // A face-down card picks up nothing; the press still clicks.
  p.CardMouseDown(e.table.GetPicID(Home, 0, 0), 100, 100);
  QVERIFY(!p.DragOn());
  p.CardMouseUp(e.table.GetPicID(Home, 0, 0));
  QCOMPARE(e.host.sounds, std::vector<std::string>{"CardDown"});

  // A run of four follows the pointer 250 units apart and lands on an empty pile.
  const int16_t ten = e.table.GetPicID(Home, 0, 1);
  // Pressing the ten takes the 3 cards above it as well. Moving the pointer by the distance to
  // pile 5's first slot brings the ten exactly there, and the card at position 4 trails 3 * 250 =
  // 750 lower.
  p.CardMouseDown(ten, 500, 300);
  QVERIFY(p.DragOn());
  QCOMPARE(int(p.DragCards()), 3);
  const int tx = e.games.GetCordX(Home, 5, 0), ty = e.games.GetCordY(Home, 5, 0);
  const CardRecord before = e.table.Card(ten);
  p.CardMouseMove(ten, 500 + (tx - before.Left), 300 + (ty - before.Top));
  QCOMPARE(e.table.Card(ten).Left, tx);
  QCOMPARE(e.table.Card(e.table.GetPicID(Home, 0, 4)).Top, ty + 750);
  QCOMPARE(e.table.Card(e.table.GetPicID(Home, 0, 4)).Cell, int16_t(Home));  // not moved yet
  // The release completes the move to empty pile 5 and turns up the 4 left on pile 0.
  p.CardMouseUp(ten);
  QCOMPARE(QString::fromStdString(e.Pile(Home, 5)), QString("TS 9S 8S 7S"));
  QCOMPARE(QString::fromStdString(e.Pile(Home, 0)), QString("4S"));
  QCOMPARE(e.host.sounds.back(), std::string("CardUp"));

  // A drop where nothing takes the card puts it back exactly.
  const int16_t two = e.Top(Home, 1);
  const CardRecord home = e.table.Card(two);
  p.CardMouseDown(two, 10, 10);
  p.CardMouseMove(two, 3000, 4000);
  p.CardMouseUp(two);
  QCOMPARE(e.table.Card(two).Left, home.Left);
  QCOMPARE(e.table.Card(two).Top, home.Top);
  QCOMPARE(e.table.Card(two).Pile, int16_t(1));

  // A press on the stock deals a row at once.
  p.CardMouseDown(e.Top(Stock, 0), 10, 10);
  QVERIFY(!p.DragOn());
  QCOMPARE(e.table.GetTop(Stock, 0), int16_t(-1));

  // No game running: presses do nothing and play nothing.
  e.host.running = false;
  e.host.sounds.clear();
  p.CardMouseDown(e.Top(Home, 5), 10, 10);
  QVERIFY(!p.DragOn());
  QVERIFY(e.host.sounds.empty());
}

// MoveToBest, from the rows: a fit of the same suit beats any other fit, even on a pile further
// left, and any fit beats an empty pile. An empty pile is used only when nothing fits, and not
// when the card is already the whole of its pile.
void EngineTest::bestPlace_data() {
  QTest::addColumn<QStringList>("layout");
  QTest::addColumn<int>("pos");        // card clicked on pile 0
  QTest::addColumn<int>("dest");       // -1: nothing moves
  QTest::addColumn<QString>("after");  // the destination pile afterwards
  QTest::newRow("same suit wins over a fit further left")
      << QStringList{"H0: 9S", "H1: TH", "H2: TS", "H3: 4C"} << 0 << 2 << "TS 9S";
  QTest::newRow("a fit wins over an empty pile") << QStringList{"H0: 9S", "H3: TD"} << 0 << 3 << "TD 9S";
  // The 9S has a face-down card under it, so moving it to an empty pile frees something. Pile 3 is
  // the first of the empty piles 3 to 9.
  QTest::newRow("empty pile when nothing fits") << QStringList{"H0: 5c 9S", "H1: 4C", "H2: 4D"} << 1 << 3 << "9S";
  QTest::newRow("a whole pile is not moved to an empty one") << QStringList{"H0: 9S", "H1: 4C"} << 0 << -1 << "";
  QTest::newRow("the run above travels with the card")
      << QStringList{"H0: 5c 8S 7S 6S", "H1: 9H", "H2: 9S"} << 1 << 2 << "9S 8S 7S 6S";
  QTest::newRow("face-down card") << QStringList{"H0: 5c 9S", "H1: 6D"} << 0 << -1 << "";
  QTest::newRow("run out of suit cannot be taken") << QStringList{"H0: 8S 7H", "H1: 9S"} << 0 << -1 << "";
}

// pos is the card clicked on pile 0. The test checks that the move is a single journal step like a
// drag, and that one Undo restores pile 0.
void EngineTest::bestPlace() {
  QFETCH(QStringList, layout);
  QFETCH(int, pos);
  QFETCH(int, dest);
  QFETCH(QString, after);
  Engine e;
  e.Deal("Spider", 3);
  std::vector<std::string> piles;
  for (const QString& p : layout) piles.push_back(p.toStdString());
  e.Layout(piles);
  const std::string before = e.Pile(Home, 0);
  QCOMPARE(e.play.MoveToBest(e.table.GetPicID(Home, 0, pos)), dest >= 0);
  if (dest < 0) {
    QCOMPARE(e.Pile(Home, 0), before);
    QCOMPARE(e.table.Journal().TransTop(), 0);
    return;
  }
  QCOMPARE(QString::fromStdString(e.Pile(Home, dest)), after);
  QCOMPARE(e.table.Journal().TransTop(), 1);  // one step, as a drag makes
  int16_t speed = 0;
  e.table.Journal().Undo(speed);
  QCOMPARE(e.Pile(Home, 0), before);
}

// The keyboard holds a run: Select picks up, Up and Down grow or shrink it, and arrows move the
// focus. Select drops it on the focused pile, and Cancel puts it back.
void EngineTest::keyboardPlay() {
  Engine e;
  e.Deal("Spider", 14);
  e.Layout({"H0: 4s TS 9S 8H 7H", "H1: JD", "H2: 9D", "S: 5s 6s 7s 8s 5c 6c 7c 8c 5h 6h"});
  mPlay& p = e.play;
  using K = KeyResult;

  // The longest run that may be taken is the two hearts; Up stops there.
  p.SetFocus({Home, 0});
  QCOMPARE(p.KeySelect(), K::PickedUp);
  QCOMPARE(int(p.KeyHeldCount()), 2);
  QCOMPARE(p.KeyHeldCard(), e.table.GetPicID(Home, 0, 3));
  QCOMPARE(p.KeyArrow(KeyDirection::Up), K::Nothing);
  QCOMPARE(p.KeyArrow(KeyDirection::Down), K::Moved);
  QCOMPARE(p.KeyHeldCard(), e.Top(Home, 0));
  QCOMPARE(p.KeyArrow(KeyDirection::Down), K::Nothing);  // never fewer than one
  QCOMPARE(p.KeyArrow(KeyDirection::Up), K::Moved);

  // Pile 1 refuses an eight; the run stays held. Escape puts it down.
  QCOMPARE(p.KeyArrow(KeyDirection::Right), K::Moved);
  QCOMPARE(p.Focus(), (PileRef{Home, 1}));
  QCOMPARE(p.KeySelect(), K::Refused);
  QVERIFY(p.KeyHolding());
  QCOMPARE(p.KeyCancel(), K::Cancelled);
  QVERIFY(!p.KeyHolding());
  QCOMPARE(e.table.Journal().TransTop(), 0);

  // Taken again, laid on the nine of diamonds as a drop would: one move.
  p.SetFocus({Home, 0});
  p.KeySelect();
  p.SetFocus({Home, 2});
  // The drop lands with the top card at the slot's y, pos 2 on pile 2. It records one transaction,
  // as a drag would.
  QCOMPARE(p.KeySelect(), K::Dropped);
  QCOMPARE(QString::fromStdString(e.Pile(Home, 2)), QString("9D 8H 7H"));
  QCOMPARE(e.table.Journal().TransTop(), 1);
  QCOMPARE(e.table.Card(e.Top(Home, 2)).Top, e.games.GetCordY(Home, 2, 2));

  // Select on the own pile puts the run back; an empty pile gives nothing.
  p.SetFocus({Home, 0});
  p.KeySelect();
  // A second Select on the pile that gave the run cancels rather than moving it.
  QCOMPARE(p.KeySelect(), K::Cancelled);
  p.SetFocus({Home, 6});
  QCOMPARE(p.KeySelect(), K::Nothing);

  // A row is dealt with the focus anywhere, or by Select at the stock.
  QCOMPARE(p.KeyDeal(), K::Dealt);
  QCOMPARE(int(e.table.GetTop(Stock, 0)), -1);
  p.SetFocus({Stock, 0});
  QCOMPARE(p.KeySelect(), K::Nothing);

  // A deal while a run is held lets it go; so does the end of the game.
  p.SetFocus({Home, 2});
  QCOMPARE(p.KeySelect(), K::PickedUp);
  // With the game ended and the table cleared, the held run is let go and Select has nothing to
  // act on.
  e.host.running = false;
  e.table.ClearTable();
  QVERIFY(!p.KeyHolding());
  QCOMPARE(p.KeySelect(), K::Nothing);
}

// fromPile -1 stands for the stock. The expected targets match the nearest x in the geometry rows.
// For example, foundation 3 at 4095 + 3 * 1115 = 7440 lies nearer pile 5 at 1965 + 5 * 1165 = 7790
// than pile 4 at 6625, and pile 0 at 1965 is nearer the stock at 2497 than foundation 0 at 4095.
void EngineTest::keyboardFocusFollowsTheLayout_data() {
  QTest::addColumn<int>("piles");
  QTest::addColumn<int>("fromCell");
  QTest::addColumn<int>("fromPile");
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("toCell");
  QTest::addColumn<int>("toPile");
  using D = KeyDirection;
  QTest::newRow("right along the tableau") << 10 << int(Home) << 3 << int(D::Right) << int(Home) << 4;
  QTest::newRow("no pile left of the first") << 10 << int(Home) << 0 << int(D::Left) << int(Home) << 0;
  QTest::newRow("up from the first pile to the stock") << 10 << int(Home) << 0 << int(D::Up) << int(Stock) << 0;
  QTest::newRow("up from the last pile to the last foundation") << 10 << int(Home) << 9 << int(D::Up) << int(Goal) << 7;
  QTest::newRow("stock right to a foundation") << 10 << int(Home) << -1 << int(D::Right) << int(Goal) << 0;
  QTest::newRow("foundation down to the tableau below") << 10 << int(Goal) << 3 << int(D::Down) << int(Home) << 5;
  QTest::newRow("six piles: up from the middle") << 6 << int(Home) << 2 << int(D::Up) << int(Goal) << 2;
}

void EngineTest::keyboardFocusFollowsTheLayout() {
  QFETCH(int, piles);
  QFETCH(int, fromCell);
  QFETCH(int, fromPile);
  QFETCH(int, direction);
  QFETCH(int, toCell);
  QFETCH(int, toPile);
  Engine e;
  GameRules r = cCustom::StandardRules("Spider");
  r.Piles = static_cast<int16_t>(piles);
  e.Deal(r, 5);
  const PileRef from =
      fromPile < 0 ? PileRef{Stock, 0} : PileRef{static_cast<int16_t>(fromCell), static_cast<int16_t>(fromPile)};
  e.play.SetFocus(from);
  e.play.KeyArrow(static_cast<KeyDirection>(direction));
  QCOMPARE(e.play.Focus(), (PileRef{static_cast<int16_t>(toCell), static_cast<int16_t>(toPile)}));
}

// Nine rule sets, the five built-in games and four custom ones, are used in turn over 1000 deals.
// PlayOut plays each deal at random and returns the first table fault it finds, or an empty
// string.
void EngineTest::randomPlayer() {
  const std::vector<GameRules> games{cCustom::StandardRules("Spider"),
                                     cCustom::StandardRules("Spider Single Suit"),
                                     cCustom::StandardRules("Spider Two Suit"),
                                     cCustom::StandardRules("Scarab"),
                                     cCustom::StandardRules("Plaza"),
                                     GameRules{.HomeOrder = kUpAnySuit,
                                               .MultiOrder = kRunAsTableau,
                                               .GoalOrder = kUpAnySuit,
                                               .Space = kKing,
                                               .Piles = 6,
                                               .Ak = 1,
                                               .Suits = kOneSuit},
                                     GameRules{.HomeOrder = kUpDownAnySuit,
                                               .MultiOrder = kUpDownAnySuit,
                                               .GoalOrder = kAnyOrder,
                                               .Space = kAnyCard,
                                               .Piles = 8,
                                               .Ak = 0,
                                               .Suits = kTwoSuits},
                                     GameRules{.HomeOrder = kDownAltColor,
                                               .MultiOrder = kDownAltColor,
                                               .GoalOrder = kUpAltColor,
                                               .Space = kAnyCard,
                                               .Piles = 11,
                                               .Ak = 0,
                                               .Suits = kFourSuits},
                                     GameRules{.HomeOrder = kAnyOrder,
                                               .MultiOrder = kAnyOrder,
                                               .GoalOrder = kUpSameSuit,
                                               .Space = kAce,
                                               .Piles = 7,
                                               .Ak = 1,
                                               .Suits = kFourSuits}};
  // A fixed seed keeps every run of the test the same, so a failing deal can be replayed.
  std::mt19937 rng(20261212);  // the sequence only picks moves; any sequence will do
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  lumbra::test::PlayTally tally;
  int lifts = 0;

  for (int deal = 0; deal < 1000; ++deal) {
    Engine e;
    const GameRules& rules = games[static_cast<std::size_t>(deal) % games.size()];
    // Multiplying the deal index by 7919 spreads the deal numbers.
    e.Deal(rules, deal * 7919);
    const std::string fault = lumbra::test::PlayOut(e, pick, 80, tally);
    QVERIFY2(fault.empty(), qPrintable(QString("deal %1: %2").arg(deal).arg(fault.c_str())));
    // Goal cards only arrive as whole runs of 13, so dividing counts the runs lifted in this deal.
    lifts += e.table.TotalGoalCards() / 13;
  }
  qInfo("random player: %d drops, %d runs lifted", tally.drops, lifts);
  // The player must really have played.
  QVERIFY(tally.drops > 5000);
  QVERIFY(lifts > 0);
}

// Unlike the test above, the rules are drawn at random as well as the deal. A failure message
// gives both the rules in file form and the deal number, so the game can be rebuilt.
void EngineTest::randomPlayerOnEveryRuleSet() {
  // Whatever a custom game file may hold, play must keep the table sound.
  std::mt19937 rng(424242);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  lumbra::test::PlayTally tally;
  for (int game = 0; game < 1500; ++game) {
    Engine e;
    const GameRules rules = lumbra::test::DrawRules(pick);
    const int deal = pick(1000000);
    e.Deal(rules, deal);
    const std::string fault = lumbra::test::PlayOut(e, pick, 60, tally);
    QVERIFY2(fault.empty(), qPrintable(QString("rules %1, deal %2: %3")
                                           .arg(QString::fromStdString(cCustom::FormatRules(rules)))
                                           .arg(deal)
                                           .arg(fault.c_str())));
  }
}

// QTEST_GUILESS_MAIN runs the tests under a core application without a GUI. The included moc
// output is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(EngineTest)
#include "test_engine.moc"
