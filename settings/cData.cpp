/*
 * Keeps the program's settings in the platform's native per-user store and the game catalogue in
 * memory. Every write goes through WriteText, which flushes the store at once and bumps mRevision,
 * so other code can tell that something changed. Numbers read back are range-checked and fall back
 * to their defaults. Players live in numbered slots of the users group, where an empty slot is
 * free; deleting compacts the slots, and the roster lists only names that can name a score file.
 * The recent-games list is a fixed run of slots with the newest first.
 */
#include "cData.h"

#include <QStandardPaths>

#include <limits>

#include "NameCheck.h"

namespace lumbra {

namespace {

// QSettings treats the slash as a group separator, so each group's keys form their own section of
// the store.
QString Key(const char* group, const QString& key) { return QLatin1String(group) + u'/' + key; }

QString SlotKey(int slot) { return QString::number(slot); }

// Whether a roster name can name a score file: a safe file name, and short
// enough with its ".sre" for the file systems we run on (255 bytes).
bool CanHaveScoreFile(const QString& name) {
  // The limit is in UTF-8 bytes, not characters: 251 bytes plus ".sre" make 255 and pass, 252
  // fail, and a name of accented letters reaches the limit sooner.
  return !name.isEmpty() && NameCheck(name).isEmpty() && name.toUtf8().size() + 4 <= 255;
}

// Only this program writes the store, but a hand-edited or damaged value
// must not turn into a wrapped-around number or a value no window offers:
// anything that is not a whole number in range reads as the default.
int64_t ParseWhole(const QString& text, int64_t lo, int64_t hi, int64_t fallback) {
  bool ok = false;
  // Spaces around the number are accepted. With a range of 0 to 100, " 42 " reads as 42, while
  // "300" or "abc" read as the fallback.
  const qlonglong v = text.trimmed().toLongLong(&ok);
  if (!ok || v < lo || v > hi) return fallback;
  return v;
}

}  // namespace

cData::cData()
    : mStore(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbra"), QStringLiteral("Lumbra")) {}

// ---- Store access ------------------------------------------------------

QString cData::ReadText(const char* group, const QString& key, const QString& fallback) const {
  return mStore.value(Key(group, key), fallback).toString();
}

void cData::WriteText(const char* group, const QString& key, const QString& value) {
  mStore.setValue(Key(group, key), value);
  mStore.sync();
  ++mRevision;
}

int16_t cData::ReadDataInt(const IntSetting& s) const {
  // The stored text is not range-checked on write, so a value outside lo..hi written by
  // WriteDataInt reads back as the fallback.
  const QString text = ReadText(keys::kData, QLatin1String(s.key), QString::number(s.fallback));
  return static_cast<int16_t>(ParseWhole(text, s.lo, s.hi, s.fallback));
}

void cData::WriteDataInt(const IntSetting& s, int16_t value) {
  WriteText(keys::kData, QLatin1String(s.key), QString::number(value));
}

int32_t cData::CustomColor() const {
  const IntSetting& s = keys::kCustomColor;
  const QString text = ReadText(keys::kData, QLatin1String(s.key), QString::number(s.fallback));
  // This works like ReadDataInt but keeps the full 32-bit range a colour needs instead of
  // narrowing to int16_t.
  return static_cast<int32_t>(ParseWhole(text, s.lo, s.hi, s.fallback));
}

void cData::SetCustomColor(int32_t rgb) {
  WriteText(keys::kData, QLatin1String(keys::kCustomColor.key), QString::number(rgb));
}

bool cData::SoundOn(const QString& soundName) const {
  // An unknown sound name is off, and only the exact kTrue value turns a known one on.
  for (const SoundSetting& s : kSounds)
    if (soundName == QLatin1String(s.sound)) return ReadDataInt(s.setting) == kTrue;
  return false;
}

// If no game was ever stored, the first catalogue name stands in.
QString cData::LastGName() const { return ReadText(keys::kData, QLatin1String(keys::kLastGName), GetGName(1)); }

void cData::SetLastGName(const QString& gName) { WriteText(keys::kData, QLatin1String(keys::kLastGName), gName); }

// ---- Product constants and catalogue names ----------------------------

void cData::InitCD(const QString& prodName, int16_t totalGames, const QString& helpFile) {
  mProdName = prodName;
  mHelpFile = helpFile;
  // Clearing first means every id starts with a blank name until SetGame fills it.
  mGameNames.clear();
  SetTotalGames(totalGames);
}

void cData::SetTotalGames(int16_t total) {
  // A negative total counts as zero. Shrinking drops the names past the new end, and growing pads
  // with blanks, so existing names keep their ids.
  const qsizetype n = total < 0 ? 0 : total;
  if (mGameNames.size() > n) mGameNames.resize(n);
  while (mGameNames.size() < n) mGameNames.append(QString());
}

void cData::SetGame(int gid, const QString& gName) {
  if (gid >= 1 && gid <= mGameNames.size()) mGameNames[gid - 1] = gName;
}

QString cData::GetGName(int gid) const {
  if (gid < 1 || gid > mGameNames.size()) return {};
  return mGameNames[gid - 1];
}

int16_t cData::GetGameID(const QString& gName) const {
  const qsizetype i = mGameNames.indexOf(gName);
  // Ids count from 1 and 0 means "not found". Because indexOf takes the first match, an empty name
  // finds the first unnamed id.
  return static_cast<int16_t>(i < 0 ? 0 : i + 1);
}

QString cData::AppDir() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + mProdName + u'/';
}

void cData::SetCurGName(const QString& gName) {
  mCurGName = gName;
  SetLastGName(gName);
}

// ---- Players -------------------------------------------------------------

int16_t cData::TotalPlayers() const {
  int16_t n = 0;
  for (int slot = 1; slot <= kMaxPlayers; ++slot)
    if (!GetPlayer(slot).isEmpty()) ++n;
  return n;
}

QString cData::GetPlayer(int slot) const { return ReadText(keys::kUsers, SlotKey(slot), QString()); }

// An empty name is accepted and frees the slot. Length and duplicate checks are left to AddPlayer
// and RenamePlayer.
bool cData::SetPlayer(int slot, const QString& playerName, bool curPl) {
  if (slot < 1 || slot > kMaxPlayers) return false;
  if (!playerName.isEmpty() && !NameCheck(playerName).isEmpty()) return false;
  WriteText(keys::kUsers, SlotKey(slot), playerName);
  if (curPl) SetCurPlayer(playerName);
  return true;
}

QString cData::CurPlayer() const {
  const QString current = ReadText(keys::kUsers, QLatin1String(keys::kCurrentPlayer), QString());
  // A stored current player that is missing or no longer safe is replaced by the first roster
  // name, and that choice is written back even from this const method.
  if (CanHaveScoreFile(current)) return current;
  const QStringList roster = Players();
  if (roster.isEmpty()) return {};
  const_cast<cData*>(this)->SetCurPlayer(roster.first());
  return roster.first();
}

void cData::SetCurPlayer(const QString& playerName) {
  WriteText(keys::kUsers, QLatin1String(keys::kCurrentPlayer), playerName);
}

void cData::CompactPlayers() {
  // Slot 21 is never written, so the last step finds nothing to move.
  for (int n = 1; n <= kMaxPlayers; ++n) {
    // The pass cascades because each name moved up leaves an empty slot behind it. For example, A,
    // _, C, D becomes A, C, _, D at n = 2 and then A, C, D, _ at n = 3.
    const QString next = n < kMaxPlayers ? GetPlayer(n + 1) : QString();
    if (GetPlayer(n).isEmpty() && !next.isEmpty()) {
      WriteText(keys::kUsers, SlotKey(n), next);
      WriteText(keys::kUsers, SlotKey(n + 1), QString());
    }
  }
}

QStringList cData::Players() const {
  QStringList names;
  // This relies on the occupied slots being the first TotalPlayers ones, which adding to the first
  // free slot and compacting on delete keep true.
  for (int slot = 1; slot <= TotalPlayers(); ++slot) {
    const QString name = GetPlayer(slot);
    if (CanHaveScoreFile(name)) names.append(name);
  }
  return names;
}

int cData::FindPlayer(const QString& playerName) const {
  if (playerName.isEmpty()) return 0;
  for (int slot = 1; slot <= kMaxPlayers; ++slot)
    if (GetPlayer(slot) == playerName) return slot;
  return 0;
}

namespace {

// What is wrong with a name typed for the roster, "" when it may be used.
QString RosterNameProblem(const cData& data, const QString& name) {
  if (name.isEmpty()) return cData::EmptyNameText();
  // The length is counted in QString code units, and the duplicate test compares names exactly,
  // case included.
  if (name.size() > cData::kMaxNameLength)
    return QStringLiteral("A name can have at most %1 characters.").arg(cData::kMaxNameLength);
  const QString unsafe = NameCheck(name);
  if (!unsafe.isEmpty()) return unsafe;
  if (data.FindPlayer(name) != 0) return cData::PlayerExistsText();
  return {};
}

}  // namespace

QString cData::AddPlayer(const QString& playerName) {
  if (TotalPlayers() >= kMaxPlayers) return MaxPlayersText();
  const QString problem = RosterNameProblem(*this, playerName);
  if (!problem.isEmpty()) return problem;
  for (int slot = 1; slot <= kMaxPlayers; ++slot) {
    if (GetPlayer(slot).isEmpty()) {
      SetPlayer(slot, playerName, false);
      return {};
    }
  }
  return MaxPlayersText();
}

QString cData::RenamePlayer(const QString& oldName, const QString& newName) {
  const QString problem = RosterNameProblem(*this, newName);
  if (!problem.isEmpty()) return problem;
  const int slot = FindPlayer(oldName);
  if (slot == 0) return QStringLiteral("The player \"%1\" is no longer in the list.").arg(oldName);
  SetPlayer(slot, newName, false);
  // This compares the stored value rather than CurPlayer(), so renaming never triggers CurPlayer's
  // fallback write.
  if (ReadText(keys::kUsers, QLatin1String(keys::kCurrentPlayer), QString()) == oldName) SetCurPlayer(newName);
  return {};
}

QString cData::DeletePlayer(const QString& playerName) {
  // Calling CurPlayer() may itself first store a fallback current player.
  if (playerName == CurPlayer()) return QStringLiteral("The current player cannot be deleted.");
  const int slot = FindPlayer(playerName);
  if (slot == 0) return QStringLiteral("The player \"%1\" is no longer in the list.").arg(playerName);
  WriteText(keys::kUsers, SlotKey(slot), QString());
  CompactPlayers();
  return {};
}

void cData::EnsureFirstPlayer() {
  if (TotalPlayers() == 0) SetPlayer(1, QStringLiteral("Player1"), true);
}

// ---- Recent games --------------------------------------------------------

QString cData::GetRecent(int n) const {
  if (n < 1 || n > kMaxRecent) return {};
  return ReadText(keys::kRecent, SlotKey(n), QString());
}

void cData::SetRecent(const QString& gName) {
  // Only the first slot is compared. If the name already appears further down, that older entry
  // stays while the name is added again at the top.
  if (gName.isEmpty() || GetRecent(1) == gName) return;
  // Each entry moves down one slot, so the entry in the last slot falls off.
  for (int n = kMaxRecent; n > 1; --n) WriteText(keys::kRecent, SlotKey(n), GetRecent(n - 1));
  WriteText(keys::kRecent, SlotKey(1), gName);
}

int16_t cData::RecentCount() const {
  int16_t count = 0;
  for (int n = 1; n <= kMaxRecent; ++n)
    if (!GetRecent(n).isEmpty()) ++count;
  return count;
}

void cData::ClearRecent() {
  for (int n = 1; n <= kMaxRecent; ++n) WriteText(keys::kRecent, SlotKey(n), QString());
}

}  // namespace lumbra
