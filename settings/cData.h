#pragma once
// The program's memory. Persisted settings, the player roster and the
// recent-games list live in the per-user store and are read from it at every
// access and written (and synced) at every change, so nothing here can go
// stale and a value survives the run the moment it is set. The values of the
// game in progress, the catalogue's name table and the product constants are
// held in memory only: they describe this run, not the user's preferences.

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "DealNumber.h"

namespace lumbra {

// A whole-number setting of the "Data" section: its key, its default and
// the values the program itself writes, lo to hi. A stored value outside
// them (a hand-edited or damaged store) reads as the default, so the game
// never acts on a value its own windows could not have chosen, and the
// options dialog shows what the game does.
struct IntSetting {
  const char* key;
  int32_t fallback;
  int32_t lo;
  int32_t hi;
};

// The one place where the store's keys are spelled.
namespace keys {
inline constexpr const char* kData = "Data";
inline constexpr const char* kUsers = "Users";
inline constexpr const char* kRecent = "Recent";
inline constexpr const char* kCurrentPlayer = "100";
inline constexpr const char* kLastGName = "LastGName";

// Switches are 1 or 0; sound switches -1 (on) or 0; animation steps 0 to
// 50; backgrounds a picture (1 to 999), the custom colour (1000) or one of
// the listed named colours (1001 to 1020); card backs 501 to 544; deal
// numbers 1 to 15 digits; the custom colour an RGB value.
inline constexpr IntSetting kAutoplay{"Autoplay", 1, 0, 1};
inline constexpr IntSetting kShowToolbar{"ShowToolbar", 1, 0, 1};
inline constexpr IntSetting kCardSpeed{"CardSpeed", 5, 0, 50};
inline constexpr IntSetting kUndoSpeed{"UndoSpeed", 5, 0, 50};
inline constexpr IntSetting kUndoallSpeed{"UndoallSpeed", 2, 0, 50};
inline constexpr IntSetting kReplaySpeed{"ReplaySpeed", 7, 0, 50};
inline constexpr IntSetting kSoundStart{"SoundStart", -1, -1, 0};
inline constexpr IntSetting kSoundCardUp{"SoundCardUp", 0, -1, 0};
inline constexpr IntSetting kSoundCardDown{"SoundCardDown", 0, -1, 0};
inline constexpr IntSetting kSoundAutoPlay{"SoundAutoPlay", -1, -1, 0};
inline constexpr IntSetting kSoundUndo{"SoundUndo", -1, -1, 0};
inline constexpr IntSetting kSoundRedo{"SoundRedo", -1, -1, 0};
inline constexpr IntSetting kSoundWin{"SoundWin", -1, -1, 0};
inline constexpr IntSetting kShowTime{"ShowTime", 1, 0, 1};
inline constexpr IntSetting kShowScore{"ShowScore", 1, 0, 1};
inline constexpr IntSetting kShowMoves{"ShowMoves", 1, 0, 1};
inline constexpr IntSetting kBGIndex{"BGIndex", 1007, 1, 1020};
inline constexpr IntSetting kFade{"Fade", 1, 0, 1};
inline constexpr IntSetting kCustomColor{"CustomColor", 128, 0, 0xFFFFFF};  // 32-bit RGB
inline constexpr IntSetting kRangeIndex{"RangeIndex", 15, 1, 15};
inline constexpr IntSetting kDeckIndex{"DeckIndex", 531, 501, 544};
// Comfort: the table scaled to the window, the piles a held card may go to
// marked, and a game left running kept for the next start.
inline constexpr IntSetting kFitTable{"FitTable", 1, 0, 1};
inline constexpr IntSetting kMarkTargets{"MarkTargets", 1, 0, 1};
inline constexpr IntSetting kKeepUnfinished{"KeepUnfinished", 0, 0, 1};
// The solver's switches, both off until the player asks: the verdict line
// under the table, and dealing only deals the solver has proved winnable.
inline constexpr IntSetting kShowVerdict{"ShowVerdict", 0, 0, 1};
inline constexpr IntSetting kWinnableOnly{"WinnableOnly", 0, 0, 1};
}  // namespace keys

// The seven sounds in the order they are matched, with their switches and
// the labels the options dialog lists them under.
struct SoundSetting {
  const char* sound;
  IntSetting setting;
  const char* label;
};
inline constexpr std::array<SoundSetting, 7> kSounds{{
    {"Start", keys::kSoundStart, "Initial Shuffle"},
    {"CardUp", keys::kSoundCardUp, "Card Up"},
    {"CardDown", keys::kSoundCardDown, "Card Down"},
    {"AutoPlay", keys::kSoundAutoPlay, "Autoplay Move"},
    {"Undo", keys::kSoundUndo, "Undo"},
    {"Redo", keys::kSoundRedo, "Redo"},
    {"Win", keys::kSoundWin, "Game Won"},
}};

class cData {
 public:
  static constexpr int kMaxPlayers = 20;
  static constexpr int kMaxRecent = 5;
  static constexpr int kMaxNameLength = 25;
  static constexpr int16_t kTrue = -1;  // the store's Boolean true
  static constexpr int16_t kFalse = 0;

  // Uses the user's store: organisation and application "Lumbra".
  cData();
  cData(const cData&) = delete;
  cData& operator=(const cData&) = delete;

  // ---- Product constants and the catalogue's name table ----------------
  void InitCD(const QString& prodName, int16_t totalGames, const QString& helpFile);
  const QString& ProdName() const { return mProdName; }
  const QString& HelpFile() const { return mHelpFile; }
  int16_t TotalGames() const { return static_cast<int16_t>(mGameNames.size()); }
  // Resizes the table, keeping the names that stay in range.
  void SetTotalGames(int16_t total);
  // Indexes run from 1 to TotalGames; outside that a read gives "" and a
  // write does nothing.
  void SetGame(int gid, const QString& gName);
  QString GetGName(int gid) const;
  // The first index holding exactly gName, 0 when none does.
  int16_t GetGameID(const QString& gName) const;
  // The data folder, ending with "/". Created at start-up, not here.
  QString AppDir() const;

  // ---- The game in progress (memory only) ------------------------------
  const QDateTime& SesStartTime() const { return mSesStartTime; }
  void SetSesStartTime(const QDateTime& t) { mSesStartTime = t; }
  const QDateTime& GameStartTime() const { return mGameStartTime; }
  void SetGameStartTime(const QDateTime& t) { mGameStartTime = t; }
  bool GameRunning() const { return mGameRunning; }
  void SetGameRunning(bool running) { mGameRunning = running; }
  const QString& CurGName() const { return mCurGName; }
  // Also makes the name the LastGName of this and later runs.
  void SetCurGName(const QString& gName);
  // Held exactly as the caller gave it: a number stays a number, typed text
  // stays text, so captions and records show what the player chose.
  const DealNumber& CurGNo() const { return mCurGNo; }
  void SetCurGNo(const DealNumber& no) { mCurGNo = no; }
  int32_t CurTime() const { return mCurTime; }
  void SetCurTime(int32_t seconds) { mCurTime = seconds; }
  int16_t CurMoves() const { return mCurMoves; }
  void SetCurMoves(int16_t moves) { mCurMoves = moves; }
  int16_t CurScore() const { return mCurScore; }
  void SetCurScore(int16_t score) { mCurScore = score; }

  // ---- Persisted settings, section "Data" -------------------------------
  int16_t Autoplay() const { return ReadDataInt(keys::kAutoplay); }
  void SetAutoplay(int16_t v) { WriteDataInt(keys::kAutoplay, v); }
  int16_t ShowToolbar() const { return ReadDataInt(keys::kShowToolbar); }
  void SetShowToolbar(int16_t v) { WriteDataInt(keys::kShowToolbar, v); }

  // Animation step counts: 0 jumps, more steps glide more slowly.
  int16_t CardSpeed() const { return ReadDataInt(keys::kCardSpeed); }
  void SetCardSpeed(int16_t v) { WriteDataInt(keys::kCardSpeed, v); }
  int16_t UndoSpeed() const { return ReadDataInt(keys::kUndoSpeed); }
  void SetUndoSpeed(int16_t v) { WriteDataInt(keys::kUndoSpeed, v); }
  int16_t UndoallSpeed() const { return ReadDataInt(keys::kUndoallSpeed); }
  void SetUndoallSpeed(int16_t v) { WriteDataInt(keys::kUndoallSpeed, v); }
  int16_t ReplaySpeed() const { return ReadDataInt(keys::kReplaySpeed); }
  void SetReplaySpeed(int16_t v) { WriteDataInt(keys::kReplaySpeed, v); }

  // Sound switches: -1 (kTrue) plays, 0 is silence; anything else reads as
  // the sound's default.
  int16_t SoundStart() const { return ReadDataInt(keys::kSoundStart); }
  void SetSoundStart(int16_t v) { WriteDataInt(keys::kSoundStart, v); }
  int16_t SoundCardUp() const { return ReadDataInt(keys::kSoundCardUp); }
  void SetSoundCardUp(int16_t v) { WriteDataInt(keys::kSoundCardUp, v); }
  int16_t SoundCardDown() const { return ReadDataInt(keys::kSoundCardDown); }
  void SetSoundCardDown(int16_t v) { WriteDataInt(keys::kSoundCardDown, v); }
  int16_t SoundAutoPlay() const { return ReadDataInt(keys::kSoundAutoPlay); }
  void SetSoundAutoPlay(int16_t v) { WriteDataInt(keys::kSoundAutoPlay, v); }
  int16_t SoundUndo() const { return ReadDataInt(keys::kSoundUndo); }
  void SetSoundUndo(int16_t v) { WriteDataInt(keys::kSoundUndo, v); }
  int16_t SoundRedo() const { return ReadDataInt(keys::kSoundRedo); }
  void SetSoundRedo(int16_t v) { WriteDataInt(keys::kSoundRedo, v); }
  int16_t SoundWin() const { return ReadDataInt(keys::kSoundWin); }
  void SetSoundWin(int16_t v) { WriteDataInt(keys::kSoundWin, v); }
  // The switch of a sound by name (exact, case-sensitive): true when it
  // reads as -1. Unknown names are never on.
  bool SoundOn(const QString& soundName) const;

  // Status display: 1 shows the item, 0 hides it.
  int16_t ShowTime() const { return ReadDataInt(keys::kShowTime); }
  void SetShowTime(int16_t v) { WriteDataInt(keys::kShowTime, v); }
  int16_t ShowScore() const { return ReadDataInt(keys::kShowScore); }
  void SetShowScore(int16_t v) { WriteDataInt(keys::kShowScore, v); }
  int16_t ShowMoves() const { return ReadDataInt(keys::kShowMoves); }
  void SetShowMoves(int16_t v) { WriteDataInt(keys::kShowMoves, v); }

  // Table and cards: background number, fading, custom RGB colour
  // (red + 256 * green + 65536 * blue), card-back picture number.
  int16_t BGIndex() const { return ReadDataInt(keys::kBGIndex); }
  void SetBGIndex(int16_t v) { WriteDataInt(keys::kBGIndex, v); }
  int16_t Fade() const { return ReadDataInt(keys::kFade); }
  void SetFade(int16_t v) { WriteDataInt(keys::kFade, v); }
  int32_t CustomColor() const;
  void SetCustomColor(int32_t rgb);
  int16_t DeckIndex() const { return ReadDataInt(keys::kDeckIndex); }
  void SetDeckIndex(int16_t v) { WriteDataInt(keys::kDeckIndex, v); }

  // Digits of deal numbers, 1 to 15.
  int16_t FitTable() const { return ReadDataInt(keys::kFitTable); }
  void SetFitTable(int16_t v) { WriteDataInt(keys::kFitTable, v); }
  int16_t MarkTargets() const { return ReadDataInt(keys::kMarkTargets); }
  void SetMarkTargets(int16_t v) { WriteDataInt(keys::kMarkTargets, v); }
  int16_t KeepUnfinished() const { return ReadDataInt(keys::kKeepUnfinished); }
  void SetKeepUnfinished(int16_t v) { WriteDataInt(keys::kKeepUnfinished, v); }

  int16_t RangeIndex() const { return ReadDataInt(keys::kRangeIndex); }
  void SetRangeIndex(int16_t v) { WriteDataInt(keys::kRangeIndex, v); }

  // The solver: 1 shows the verdict line / deals only winnable deals, 0 not.
  int16_t ShowVerdict() const { return ReadDataInt(keys::kShowVerdict); }
  void SetShowVerdict(int16_t v) { WriteDataInt(keys::kShowVerdict, v); }
  int16_t WinnableOnly() const { return ReadDataInt(keys::kWinnableOnly); }
  void SetWinnableOnly(int16_t v) { WriteDataInt(keys::kWinnableOnly, v); }

  // The last game started; the first catalogue game until one has been.
  QString LastGName() const;
  void SetLastGName(const QString& gName);

  // ---- Players, section "Users" -----------------------------------------
  // Slots 1 to TotalPlayers are filled, without gaps, in display order.
  int16_t TotalPlayers() const;
  QString GetPlayer(int slot) const;
  // Writes a name ("" empties the slot); with curPl also makes it current.
  // Refuses (false, nothing written) a slot outside 1 to 20 or a name that
  // could not name a score file (see NameCheck).
  bool SetPlayer(int slot, const QString& playerName, bool curPl);
  // The current player. When none is recorded, or the one recorded could
  // never have a score file, the first player of the list becomes current,
  // so no game is ever recorded under an empty or unusable name.
  QString CurPlayer() const;
  void SetCurPlayer(const QString& playerName);
  // Moves each name after a gap one slot up (one pass closes one gap).
  void CompactPlayers();
  // The roster as a list, slot order, without names that could never have
  // a score file (a hand-edited store): a game played under one would be
  // lost, so no list offers them.
  QStringList Players() const;
  // The first slot holding exactly the name, 0 when none does.
  int FindPlayer(const QString& playerName) const;

  // The roster operations of the Players dialog. Each returns "" when done
  // and otherwise the message to show; a refusal changes nothing.
  QString AddPlayer(const QString& playerName);
  // Renames the first slot holding oldName; the current player follows.
  QString RenamePlayer(const QString& oldName, const QString& newName);
  // Empties the player's slot and closes the gap. The current player is
  // never deleted. The score file is the records service's to remove.
  QString DeletePlayer(const QString& playerName);
  // A fresh store gets "Player1" as its only and current player.
  void EnsureFirstPlayer();

  // ---- Recent games, section "Recent" ----------------------------------
  // Position 1 is the most recent; "" when empty.
  QString GetRecent(int n) const;
  // A game was started: it goes to position 1 unless it is there already.
  void SetRecent(const QString& gName);
  int16_t RecentCount() const;
  void ClearRecent();

  // Messages the roster gives back.
  static QString MaxPlayersText() { return QStringLiteral("Maximum 20 Players Only!"); }
  static QString EmptyNameText() { return QStringLiteral("Please Enter a Valid Name"); }
  static QString PlayerExistsText() { return QStringLiteral("Player Exists !"); }

  // ---- Raw access for the few whole-number settings read by key --------
  int16_t ReadDataInt(const IntSetting& s) const;
  void WriteDataInt(const IntSetting& s, int16_t value);

  // Goes up with every write to the store made through this object, so a
  // window that polls the store can leave it unread while this stays put.
  uint64_t Revision() const { return mRevision; }

 private:
  QString ReadText(const char* group, const QString& key, const QString& fallback) const;
  void WriteText(const char* group, const QString& key, const QString& value);

  mutable QSettings mStore;
  uint64_t mRevision = 0;
  QString mProdName{QStringLiteral("Lumbra")};
  QString mHelpFile;
  QStringList mGameNames;  // index 0 holds game 1

  QDateTime mSesStartTime;
  QDateTime mGameStartTime;
  bool mGameRunning = false;
  QString mCurGName;
  DealNumber mCurGNo;
  int32_t mCurTime = 0;
  int16_t mCurMoves = 0;
  int16_t mCurScore = 0;
};

}  // namespace lumbra
