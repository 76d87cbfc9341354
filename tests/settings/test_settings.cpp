// The settings service against the real per-user store in a temporary home.

#include <QStandardPaths>
#include <algorithm>
#include <QtTest>

#include "NameCheck.h"
#include "TempStore.h"
#include "cData.h"

using lumbra::cData;
using lumbra::DealNumber;
using lumbra::test::RawStore;

using Getter = int16_t (cData::*)() const;
using Setter = void (cData::*)(int16_t);
// Registering both member-pointer types lets a QTest data column carry a getter and a setter, so
// one test body can drive every whole-number setting through QFETCH.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

namespace {

// Reads a key straight from the backing store as text, bypassing cData, so a test can check
// exactly what a setter wrote rather than what cData reports back.
QString Raw(const QString& key) { return RawStore().value(key).toString(); }

// Puts the names into slots 1, 2, … in order. A failed QVERIFY here leaves only this helper; the
// calling test is marked failed but keeps running.
void FillRoster(cData& d, const QStringList& names) {
  for (int i = 0; i < names.size(); ++i) QVERIFY(d.SetPlayer(i + 1, names[i], false));
}

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before every test function and every data row, so each starts from an empty
  // store and sees the defaults.
  void init() { lumbra::test::WipeStore(); }

  void wholeNumberSettings_data();
  void wholeNumberSettings();
  void unreadableNumbersReadAsDefault_data();
  void unreadableNumbersReadAsDefault();
  void customColorHoldsAWholeRgbValue();
  void valuesNoWindowWritesReadAsDefault_data();
  void valuesNoWindowWritesReadAsDefault();
  void soundSwitches_data();
  void soundSwitches();
  void lastGameFollowsTheCurrentGame();
  void gameInProgressIsNotPersisted();
  void gameNameTable();
  void appDirIsTheProductFolder();

  void rosterAddsAndCompacts();
  void rosterRefusals_data();
  void rosterRefusals();
  void renameKeepsTheCurrentPlayer();
  void currentPlayerNeverDeleted();
  void emptyCurrentPlayerFallsBackToTheFirst();
  void namesWithoutAScoreFileAreLeftOut();
  void firstRunGetsPlayer1();
  void nameCheck_data();
  void nameCheck();

  void recentGames_data();
  void recentGames();
  void clearRecent();
};

// ---- Settings ----------------------------------------------------------

void SettingsTest::wholeNumberSettings_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<Getter>("get");
  QTest::addColumn<Setter>("set");
  QTest::addColumn<int>("fallback");
  QTest::addColumn<int>("changed");

  // One row per setting: its key under "Data", its getter and setter, the value an empty store
  // yields, and a value to write. In every row the written value differs from the default, so
  // reading it back proves the write landed.
  struct Row {
    const char* key;
    Getter get;
    Setter set;
    int fallback;
    int changed;
  };
  const Row rows[] = {
      {"Autoplay", &cData::Autoplay, &cData::SetAutoplay, 1, 0},
      {"ShowToolbar", &cData::ShowToolbar, &cData::SetShowToolbar, 1, 0},
      {"CardSpeed", &cData::CardSpeed, &cData::SetCardSpeed, 5, 50},
      {"UndoSpeed", &cData::UndoSpeed, &cData::SetUndoSpeed, 5, 0},
      {"UndoallSpeed", &cData::UndoallSpeed, &cData::SetUndoallSpeed, 2, 9},
      {"ReplaySpeed", &cData::ReplaySpeed, &cData::SetReplaySpeed, 7, 1},
      {"SoundStart", &cData::SoundStart, &cData::SetSoundStart, -1, 0},
      {"SoundCardUp", &cData::SoundCardUp, &cData::SetSoundCardUp, 0, -1},
      {"SoundCardDown", &cData::SoundCardDown, &cData::SetSoundCardDown, 0, -1},
      {"SoundAutoPlay", &cData::SoundAutoPlay, &cData::SetSoundAutoPlay, -1, 0},
      {"SoundUndo", &cData::SoundUndo, &cData::SetSoundUndo, -1, 0},
      {"SoundRedo", &cData::SoundRedo, &cData::SetSoundRedo, -1, 0},
      {"SoundWin", &cData::SoundWin, &cData::SetSoundWin, -1, 0},
      {"ShowTime", &cData::ShowTime, &cData::SetShowTime, 1, 0},
      {"ShowScore", &cData::ShowScore, &cData::SetShowScore, 1, 0},
      {"ShowMoves", &cData::ShowMoves, &cData::SetShowMoves, 1, 0},
      {"BGIndex", &cData::BGIndex, &cData::SetBGIndex, 1007, 1000},
      {"Fade", &cData::Fade, &cData::SetFade, 1, 0},
      {"RangeIndex", &cData::RangeIndex, &cData::SetRangeIndex, 15, 3},
      {"DeckIndex", &cData::DeckIndex, &cData::SetDeckIndex, 531, 544},
      {"ShowVerdict", &cData::ShowVerdict, &cData::SetShowVerdict, 0, 1},
      {"WinnableOnly", &cData::WinnableOnly, &cData::SetWinnableOnly, 0, 1},
  };
  // The key doubles as the row name, so a failing row is reported by the setting it concerns.
  for (const Row& r : rows)
    QTest::newRow(r.key) << QString::fromLatin1(r.key) << r.get << r.set << r.fallback << r.changed;
}

// An empty store gives the defaults; a write is stored at once as decimal
// text under its key in "Data" and is what the next run reads.
void SettingsTest::wholeNumberSettings() {
  QFETCH(QString, key);
  QFETCH(Getter, get);
  QFETCH(Setter, set);
  QFETCH(int, fallback);
  QFETCH(int, changed);

  cData data;
  // The member-pointer call runs the row's getter on this instance; the store was wiped in init,
  // so this is the default.
  QCOMPARE((data.*get)(), fallback);
  (data.*set)(static_cast<int16_t>(changed));
  // No flush happens between the setter and this raw read, so the write must reach the store at
  // once; for the CardSpeed row the key "Data/CardSpeed" must hold the text "50".
  QCOMPARE(Raw(QStringLiteral("Data/") + key), QString::number(changed));
  // A fresh instance can only know the new value from the store, which separates persistence from
  // a value cached in data.
  cData nextRun;
  QCOMPARE((nextRun.*get)(), changed);
}

void SettingsTest::unreadableNumbersReadAsDefault_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("expected");
  // The rows all target CardSpeed, whose default is 5: "-3" and "40000" (above the 16-bit maximum
  // of 32767) fall back to 5, while " 42 " shows surrounding blanks are tolerated and read as 42.
  QTest::newRow("negative") << "-3" << 5;
  QTest::newRow("blanks around") << " 42 " << 42;
  QTest::newRow("not a number") << "fast" << 5;
  QTest::newRow("fraction") << "2.5" << 5;
  QTest::newRow("above 16 bits") << "40000" << 5;
  QTest::newRow("empty") << "" << 5;
}

void SettingsTest::unreadableNumbersReadAsDefault() {
  QFETCH(QString, stored);
  QFETCH(int, expected);
  // The raw write is synced before cData is built so the constructed instance reads the new text.
  RawStore().setValue(QStringLiteral("Data/CardSpeed"), stored);
  RawStore().sync();
  QCOMPARE(cData().CardSpeed(), expected);
}

void SettingsTest::customColorHoldsAWholeRgbValue() {
  cData data;
  // CustomColor is read as a full int rather than int16_t: 0xFFFFFF, stored as "16777215", is far
  // beyond the 16-bit range the other settings use.
  QCOMPARE(data.CustomColor(), 128);
  data.SetCustomColor(0xFFFFFF);
  QCOMPARE(Raw(QStringLiteral("Data/CustomColor")), QStringLiteral("16777215"));
  QCOMPARE(cData().CustomColor(), 0xFFFFFF);
}

// The edges of what the windows write, and beyond them: a speed no slider
// offers froze the window on one undo, a negative range made every deal 0.
void SettingsTest::valuesNoWindowWritesReadAsDefault_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("expected");
  // Each row pairs a stored text with what reading it must give, placed on both sides of each
  // accepted range: CardSpeed accepts 50 but not 51, RangeIndex 1 to 15, BGIndex 1 to 1020,
  // DeckIndex 501 to 544, CustomColor up to 16777215; sound keys accept only -1 and 0, and an
  // empty text reads as the default.
  const struct {
    const char* key;
    const char* stored;
    int expected;
  } rows[] = {
      {"CardSpeed", "50", 50},
      {"CardSpeed", "51", 5},
      {"UndoSpeed", "32767", 5},
      {"UndoallSpeed", "0", 0},
      {"ReplaySpeed", "-1", 7},
      {"RangeIndex", "1", 1},
      {"RangeIndex", "0", 15},
      {"RangeIndex", "-3", 15},
      {"RangeIndex", "16", 15},
      {"SoundStart", "1", -1},
      {"SoundCardDown", "1", 0},
      {"SoundWin", "0", 0},
      {"ShowTime", "-1", 1},
      {"ShowMoves", "2", 1},
      {"Autoplay", "-1", 1},
      {"ShowToolbar", "0", 0},
      {"Fade", "5", 1},
      {"BGIndex", "1", 1},
      {"BGIndex", "1020", 1020},
      {"BGIndex", "1021", 1007},
      {"BGIndex", "0", 1007},
      {"DeckIndex", "501", 501},
      {"DeckIndex", "500", 531},
      {"DeckIndex", "545", 531},
      {"CustomColor", "16777215", 0xFFFFFF},
      {"CustomColor", "16777216", 128},
      {"CustomColor", "-1", 128},
      {"FitTable", "", 1},
      {"FitTable", "0", 0},
      {"MarkTargets", "-1", 1},
      {"KeepUnfinished", "", 0},
      {"KeepUnfinished", "1", 1},
      {"KeepUnfinished", "2", 0},
      {"ShowVerdict", "-1", 0},
      {"WinnableOnly", "2", 0},
      {"WinnableOnly", "1", 1},
  };
  // Rows are named "key stored", e.g. "CardSpeed 51"; every key and text pair in the table is
  // distinct, so the names are too.
  for (const auto& r : rows)
    QTest::addRow("%s %s", r.key, r.stored)
        << QString::fromLatin1(r.key) << QString::fromLatin1(r.stored) << r.expected;
}

void SettingsTest::valuesNoWindowWritesReadAsDefault() {
  QFETCH(QString, key);
  QFETCH(QString, stored);
  QFETCH(int, expected);
  RawStore().setValue(QStringLiteral("Data/") + key, stored);
  RawStore().sync();
  namespace k = lumbra::keys;
  // Descriptors for every whole-number key, including FitTable, MarkTargets and KeepUnfinished,
  // which have no getter in the first table; each row's key is looked up here by its text.
  const lumbra::IntSetting all[] = {
      k::kAutoplay,    k::kShowToolbar, k::kCardSpeed,      k::kUndoSpeed,     k::kUndoallSpeed,
      k::kReplaySpeed, k::kSoundStart,  k::kSoundCardUp,    k::kSoundCardDown, k::kSoundAutoPlay,
      k::kSoundUndo,   k::kSoundRedo,   k::kSoundWin,       k::kShowTime,      k::kShowScore,
      k::kShowMoves,   k::kBGIndex,     k::kFade,           k::kRangeIndex,    k::kDeckIndex,
      k::kFitTable,    k::kMarkTargets, k::kKeepUnfinished, k::kShowVerdict,   k::kWinnableOnly};
  cData data;
  // Every row reads CustomColor first, but the value is kept only for the CustomColor row, which
  // is absent from the descriptor list and has its own reader.
  int read = data.CustomColor();
  if (key != QLatin1String("CustomColor")) {
    const auto* s =
        std::find_if(std::begin(all), std::end(all), [&](const auto& a) { return key == QLatin1String(a.key); });
    // A row naming a key that is not in the list fails here rather than dereferencing the end
    // pointer.
    QVERIFY(s != std::end(all));
    // Reading through the descriptor makes the key's own range and default decide the result.
    read = data.ReadDataInt(*s);
  }
  QCOMPARE(read, expected);
}

void SettingsTest::soundSwitches_data() {
  QTest::addColumn<QString>("sound");
  QTest::addColumn<QString>("stored");  // "" leaves the default
  QTest::addColumn<bool>("on");
  // Start and Win default to on, CardUp and CardDown to off; the later rows show the only stored
  // values that change the default are -1 (on) and 0 (off), since a stored 1 reads as the default,
  // whatever it is.
  QTest::newRow("Start by default") << "Start"
                                    << "" << true;
  QTest::newRow("Win by default") << "Win"
                                  << "" << true;
  QTest::newRow("CardUp by default") << "CardUp"
                                     << "" << false;
  QTest::newRow("CardDown by default") << "CardDown"
                                       << "" << false;
  QTest::newRow("stored 1 reads as the default, on") << "Undo"
                                                     << "1" << true;
  QTest::newRow("stored 1 reads as the default, off") << "CardUp"
                                                      << "1" << false;
  QTest::newRow("stored -1 is on") << "CardUp"
                                   << "-1" << true;
  QTest::newRow("stored 0 is off") << "Redo"
                                   << "0" << false;
  QTest::newRow("names are case-sensitive") << "start"
                                            << "" << false;
  QTest::newRow("unknown name") << "Shuffle"
                                << "" << false;
}

void SettingsTest::soundSwitches() {
  QFETCH(QString, sound);
  QFETCH(QString, stored);
  QFETCH(bool, on);
  // An empty stored column leaves the key unwritten, so the row checks the default.
  if (!stored.isEmpty()) {
    // The key is "Data/Sound" plus the name as given, e.g. "Data/SoundUndo"; the case-sensitive
    // and unknown-name rows expect off.
    RawStore().setValue(QStringLiteral("Data/Sound") + sound, stored);
    RawStore().sync();
  }
  QCOMPARE(cData().SoundOn(sound), on);
}

void SettingsTest::lastGameFollowsTheCurrentGame() {
  cData data;
  // The catalogue has to be set up before LastGName can fall back: with nothing stored it yields
  // the game in slot 1.
  data.InitCD(QStringLiteral("Lumbra"), 5, QStringLiteral("mk.chm"));
  data.SetGame(1, QStringLiteral("Spider"));
  QCOMPARE(data.LastGName(), QStringLiteral("Spider"));  // first catalogue game
  data.SetCurGName(QStringLiteral("Scarab"));
  QCOMPARE(data.LastGName(), QStringLiteral("Scarab"));
  // A fresh instance, with no catalogue set up, still reads "Scarab", so the choice comes from the
  // store rather than from the table.
  QCOMPARE(cData().LastGName(), QStringLiteral("Scarab"));
}

// The values of the game in progress belong to this run: a new run starts
// with no game, whatever the last one was doing when it ended.
void SettingsTest::gameInProgressIsNotPersisted() {
  // Captured once so the stored start time can be compared for exact equality.
  const QDateTime start = QDateTime::currentDateTime();
  {
    // The inner block ends data's lifetime before nextRun is built, so nextRun cannot be fed by a
    // living instance.
    cData data;
    data.SetGameRunning(true);
    // Built from text, the deal number keeps its text form, leading zero included, as the next two
    // checks confirm.
    data.SetCurGNo(DealNumber::FromText("0815"));
    data.SetGameStartTime(start);
    data.SetCurTime(90);
    QVERIFY(data.CurGNo().IsText());
    QCOMPARE(data.CurGNo().Text(), std::string("0815"));
    QCOMPARE(data.GameStartTime(), start);
  }
  cData nextRun;
  QVERIFY(!nextRun.GameRunning());
  QCOMPARE(nextRun.CurTime(), 0);
  QVERIFY(!nextRun.GameStartTime().isValid());
}

void SettingsTest::gameNameTable() {
  cData data;
  data.InitCD(QStringLiteral("Lumbra"), 7, QStringLiteral("mk.chm"));
  // "Scarab" appears in slots 4 and 7 to check which duplicate a lookup returns.
  const QStringList names{"Spider", "Spider Single Suit", "Spider Two Suit", "Scarab", "Plaza", "Mine", "Scarab"};
  for (int i = 0; i < names.size(); ++i) data.SetGame(i + 1, names[i]);

  QCOMPARE(data.GetGameID(QStringLiteral("Plaza")), 5);
  QCOMPARE(data.GetGameID(QStringLiteral("Scarab")), 4);  // the lower of two
  // Lookups are case-sensitive; both a wrong case and an unknown name give 0.
  QCOMPARE(data.GetGameID(QStringLiteral("plaza")), 0);
  QCOMPARE(data.GetGameID(QStringLiteral("Nowhere")), 0);

  // Lowering the total to 5 hides slot 6, so "Mine" is no longer found.
  data.SetTotalGames(5);
  QCOMPARE(data.GetGName(6), QString());
  QCOMPARE(data.GetGameID(QStringLiteral("Mine")), 0);
  data.SetTotalGames(6);
  QCOMPARE(data.GetGName(5), QStringLiteral("Plaza"));
  // Raising the total back to 6 does not bring back "Mine": slot 6 stays empty after the shrink.
  QCOMPARE(data.GetGName(6), QString());
  QCOMPARE(data.TotalGames(), 6);
}

void SettingsTest::appDirIsTheProductFolder() {
  const QString dir = cData().AppDir();
  QVERIFY(dir.endsWith(QStringLiteral("/Lumbra/")));
  QCOMPARE(dir, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Lumbra/"));
  // The directory must lie under the XDG_DATA_HOME the test environment provides.
  QVERIFY(dir.startsWith(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))));
}

// ---- Players -----------------------------------------------------------

void SettingsTest::rosterAddsAndCompacts() {
  // AddPlayer returns an empty string on success and the refusal text otherwise.
  cData data;
  for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve"})
    QCOMPARE(data.AddPlayer(QString::fromLatin1(name)), QString());
  // Names differ by case, so "ann" is added as a sixth player beside "Ann".
  QCOMPARE(data.AddPlayer(QStringLiteral("ann")), QString());  // names differ by case
  QCOMPARE(data.TotalPlayers(), 6);
  data.SetCurPlayer(QStringLiteral("Ann"));

  // Deleting slot 3 shifts the players after it up one, leaving slot 6 empty.
  QCOMPARE(data.DeletePlayer(QStringLiteral("Cy")), QString());
  QCOMPARE(data.Players(), (QStringList{"Ann", "Bob", "Dee", "Eve", "ann"}));
  QCOMPARE(data.GetPlayer(6), QString());

  // The pass itself closes one gap anywhere, the last slot included.
  data.SetPlayer(1, QString(), false);
  data.CompactPlayers();
  QCOMPARE(data.Players(), (QStringList{"Bob", "Dee", "Eve", "ann"}));
  QCOMPARE(data.FindPlayer(QStringLiteral("Eve")), 3);

  // Starting from the current count of 4, this adds P4 to P19, filling the roster to kMaxPlayers,
  // which the next check pins at 20.
  for (int i = data.TotalPlayers(); i < cData::kMaxPlayers; ++i)
    QCOMPARE(data.AddPlayer(QStringLiteral("P%1").arg(i)), QString());
  QCOMPARE(data.TotalPlayers(), 20);
  QCOMPARE(data.AddPlayer(QStringLiteral("One more")), cData::MaxPlayersText());
  // The refused addition leaves the count unchanged.
  QCOMPARE(data.TotalPlayers(), 20);
}

void SettingsTest::rosterRefusals_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  QTest::newRow("empty") << "" << cData::EmptyNameText();
  QTest::newRow("taken") << "Player1" << cData::PlayerExistsText();
  // 26 characters is one over the 25-character limit.
  QTest::newRow("too long") << QString(26, u'x') << "A name can have at most 25 characters.";
  // The expected text is NameCheck's message for the bad character alone, so the row holds only
  // while NameCheck gives the same message for the whole name as for that character.
  QTest::newRow("separator") << "../evil" << lumbra::NameCheck(QStringLiteral("/"));
  QTest::newRow("quote") << "Jo \"Ace\"" << lumbra::NameCheck(QStringLiteral("\""));
}

// A refused name changes nothing, neither as an addition nor as a rename,
// and the message says why.
void SettingsTest::rosterRefusals() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  cData data;
  // On an empty store this creates "Player1", which makes the "taken" row a clash.
  data.EnsureFirstPlayer();
  QCOMPARE(data.AddPlayer(name), message);
  QCOMPARE(data.RenamePlayer(QStringLiteral("Player1"), name), message);
  QCOMPARE(data.Players(), QStringList{"Player1"});
  QCOMPARE(data.CurPlayer(), QStringLiteral("Player1"));
  // Even with its last argument true, SetPlayer returns false for a name with a separator and
  // leaves slot 2 empty.
  QVERIFY(!data.SetPlayer(2, QStringLiteral("a/b"), true));
  QCOMPARE(data.TotalPlayers(), 1);
}

void SettingsTest::renameKeepsTheCurrentPlayer() {
  cData data;
  FillRoster(data, {"Ann", "Bob"});
  data.SetCurPlayer(QStringLiteral("Bob"));
  QCOMPARE(data.RenamePlayer(QStringLiteral("Bob"), QStringLiteral("Robert")), QString());
  QCOMPARE(data.Players(), (QStringList{"Ann", "Robert"}));
  // Renaming the current player moves the current entry to the new name, and a fresh instance
  // reads it back from the store.
  QCOMPARE(cData().CurPlayer(), QStringLiteral("Robert"));
  QCOMPARE(data.RenamePlayer(QStringLiteral("Ann"), QStringLiteral("Anna")), QString());
  // Renaming someone else leaves the current player as it was.
  QCOMPARE(data.CurPlayer(), QStringLiteral("Robert"));
  QCOMPARE(data.RenamePlayer(QStringLiteral("Ghost"), QStringLiteral("Spook")),
           QStringLiteral("The player \"Ghost\" is no longer in the list."));
}

void SettingsTest::currentPlayerNeverDeleted() {
  cData data;
  FillRoster(data, {"Ann", "Bob"});
  data.SetCurPlayer(QStringLiteral("Bob"));
  // Deleting the current player is refused with a message and the roster keeps both names.
  QVERIFY(!data.DeletePlayer(QStringLiteral("Bob")).isEmpty());
  QCOMPARE(data.Players(), (QStringList{"Ann", "Bob"}));
}

// An emptied current-player entry must not let games be recorded under an
// empty name: the first player of the roster takes over.
void SettingsTest::emptyCurrentPlayerFallsBackToTheFirst() {
  cData data;
  // With no roster there is no one to fall back on, so the current player is empty.
  QCOMPARE(data.CurPlayer(), QString());  // nobody to fall back on
  FillRoster(data, {"Ann", "Bob"});
  QCOMPARE(data.CurPlayer(), QStringLiteral("Ann"));
  // The fallback is written back under "Users/100", the key that holds the current player.
  QCOMPARE(Raw(QStringLiteral("Users/100")), QStringLiteral("Ann"));
}

// A hand-edited roster may hold names that could never name a score file:
// no list offers them and none stays current, so no game is lost.
void SettingsTest::namesWithoutAScoreFileAreLeftOut() {
  cData data;
  const QString tooLong(260, u'x');
  // Each name goes to the slot after TotalPlayers, which counts every stored entry, usable or not:
  // the six names land in Users/1 to Users/6, with Ann at 2 and Bob at 5, the slots blanked at the
  // end.
  for (const QString& name : {QStringLiteral("a/b"), QStringLiteral("Ann"), QStringLiteral(".."), tooLong,
                              QStringLiteral("Bob"), QStringLiteral("tab\tname")})
    RawStore().setValue(QStringLiteral("Users/%1").arg(data.TotalPlayers() + 1), name);
  // The current entry is set to an unusable name; reading it yields the first usable player, Ann,
  // which is also written back.
  RawStore().setValue(QStringLiteral("Users/100"), QStringLiteral("a/b"));
  RawStore().sync();
  QCOMPARE(data.Players(), (QStringList{"Ann", "Bob"}));
  QCOMPARE(data.CurPlayer(), QStringLiteral("Ann"));
  QCOMPARE(Raw(QStringLiteral("Users/100")), QStringLiteral("Ann"));
  // A 260-character current name is passed over the same way, here by a fresh instance.
  RawStore().setValue(QStringLiteral("Users/100"), tooLong);
  RawStore().sync();
  QCOMPARE(cData().CurPlayer(), QStringLiteral("Ann"));
  // With no usable name at all, nobody is current.
  for (int slot : {2, 5}) RawStore().setValue(QStringLiteral("Users/%1").arg(slot), QStringLiteral(".."));
  RawStore().setValue(QStringLiteral("Users/100"), QStringLiteral(".."));
  RawStore().sync();
  QCOMPARE(cData().Players(), QStringList());
  QCOMPARE(cData().CurPlayer(), QString());
}

void SettingsTest::firstRunGetsPlayer1() {
  cData data;
  data.EnsureFirstPlayer();
  QCOMPARE(data.Players(), QStringList{"Player1"});
  // The first player goes to slot 1 and becomes current at once.
  QCOMPARE(Raw(QStringLiteral("Users/1")), QStringLiteral("Player1"));
  QCOMPARE(Raw(QStringLiteral("Users/100")), QStringLiteral("Player1"));
  // SetCurPlayer accepts a name that is not on the roster; the next call must keep it.
  data.SetCurPlayer(QStringLiteral("Other"));
  data.EnsureFirstPlayer();  // a roster that exists is left alone
  QCOMPARE(data.CurPlayer(), QStringLiteral("Other"));
}

void SettingsTest::nameCheck_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("safe");
  QTest::newRow("plain") << "Player1" << true;
  // Blanks only and "..." are accepted, while "." and ".." are refused, as are separators, quotes
  // and control or line-break characters.
  QTest::newRow("blanks only") << "   " << true;
  QTest::newRow("accents and dots") << QString::fromUtf8("Zoë v.2") << true;
  QTest::newRow("three dots") << "..." << true;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("dot") << "." << false;
  QTest::newRow("dot dot") << ".." << false;
  QTest::newRow("slash") << "a/b" << false;
  QTest::newRow("backslash") << "a\\b" << false;
  QTest::newRow("double quote") << "say \"hi\"" << false;
  QTest::newRow("tab") << "a\tb" << false;
  QTest::newRow("line break") << "a\r\nb" << false;
  QTest::newRow("nul") << QString(QChar(0)) << false;
  QTest::newRow("unicode line separator") << QString(QChar::LineSeparator) << false;
}

void SettingsTest::nameCheck() {
  QFETCH(QString, name);
  QFETCH(bool, safe);
  // NameCheck gives an empty string for an accepted name and a message for a refused one.
  QCOMPARE(lumbra::NameCheck(name).isEmpty(), safe);
}

// ---- Recent games --------------------------------------------------------

void SettingsTest::recentGames_data() {
  QTest::addColumn<QStringList>("started");
  QTest::addColumn<QStringList>("list");
  // A start that repeats the newest entry is not added again, but a game lower in the list is
  // added again, leaving duplicates. Six starts keep only the newest five, newest first.
  QTest::newRow("same game twice") << QStringList{"Spider", "Spider"} << QStringList{"Spider"};
  QTest::newRow("no other de-duplication")
      << QStringList{"Spider", "Scarab", "Spider", "Plaza"} << QStringList{"Plaza", "Spider", "Scarab", "Spider"};
  QTest::newRow("oldest drops out") << QStringList{"A", "B", "C", "D", "E", "F"}
                                    << QStringList{"F", "E", "D", "C", "B"};
}

void SettingsTest::recentGames() {
  QFETCH(QStringList, started);
  QFETCH(QStringList, list);
  cData data;
  for (const QString& g : started) data.SetRecent(g);
  // Reading through a fresh instance checks what reached the store.
  cData nextRun;
  QCOMPARE(nextRun.RecentCount(), list.size());
  // Slots beyond the expected list must be empty, up to kMaxRecent.
  for (int n = 1; n <= cData::kMaxRecent; ++n)
    QCOMPARE(nextRun.GetRecent(n), n <= list.size() ? list[n - 1] : QString());
}

void SettingsTest::clearRecent() {
  cData data;
  for (const char* g : {"Spider", "Scarab", "Plaza"}) data.SetRecent(QString::fromLatin1(g));
  // Clearing empties both the count and the slots.
  data.ClearRecent();
  QCOMPARE(data.RecentCount(), 0);
  QCOMPARE(data.GetRecent(1), QString());
  // "Plaza" was in the cleared list, yet it is added again, into slot 1.
  data.SetRecent(QStringLiteral("Plaza"));
  QCOMPARE(data.RecentCount(), 1);
  QCOMPARE(data.GetRecent(1), QStringLiteral("Plaza"));
}

LUMBRA_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
