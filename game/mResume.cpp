/*
 * Writes the running game as CRLF-terminated text lines and reads it back, checking every field's
 * range before anything touches the live table. Suspend gathers the settings, the rules loaded
 * into mCustom and the journal into a StoredGame and commits it through QSaveFile. Continue reads
 * the file, runs Check (which replays all moves on a separate table), starts the deal through the
 * lifecycle, then restores the journal to its position and backdates the clock. Every refusal goes
 * through Lost, which removes the file first and records the game only when Parse got as far as
 * the counters.
 */
#include "mResume.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <limits>

#include "PlayDate.h"
#include "TimeText.h"
#include "cArray.h"
#include "cData.h"
#include "cGames.h"
#include "cScore.h"
#include "mCounters.h"
#include "mSelect.h"

namespace lumbra {

namespace {

// Parse refuses any file whose first line is not exactly this text.
constexpr char kHeader[] = "Lumbra unfinished game 1";
// Far more moves than anyone makes, and a bound on what a file may make us read.
constexpr int32_t kMaxMoves = 1'000'000;
// Read compares the file size with this before reading it all into memory.
constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

// On failure out keeps its old value, so callers check the result before using it.
bool ToInt(const QByteArray& field, int64_t lo, int64_t hi, int64_t& out) {
  bool ok = false;
  const qlonglong v = field.toLongLong(&ok);
  if (!ok || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Reads the comma-separated numbers after a line's key, each within a range.
bool Numbers(const QByteArray& line, const QByteArray& key, int count, int64_t lo, int64_t hi, QList<int64_t>& out) {
  // The comma after the key means "Moves" does not match a line starting "Movesx". Example:
  // "Counters,192,42,-7" with count 3 gives {192, 42, -7}.
  if (!line.startsWith(key + ',')) return false;
  const QList<QByteArray> fields = line.mid(key.size() + 1).split(',');
  // A trailing comma adds an empty field, so the count no longer matches and the line is refused.
  if (fields.size() != count) return false;
  out.clear();
  for (const QByteArray& f : fields) {
    int64_t v = 0;
    if (!ToInt(f, lo, hi, v)) return false;
    out << v;
  }
  return true;
}

// An empty value is refused, so a blank player or game name marks the file as damaged.
bool Text(const QByteArray& line, const QByteArray& key, QString& out) {
  if (!line.startsWith(key + ',')) return false;
  out = QString::fromUtf8(line.mid(key.size() + 1));
  return !out.isEmpty();
}

}  // namespace

QString mResume::Path() const { return mData.AppDir() + FileName(); }

bool mResume::Waiting() const { return QFileInfo::exists(Path()); }

// Lines come in the fixed order Parse expects: header, seven keyed lines, one line per journal
// record, then "End".
QByteArray mResume::Format(const StoredGame& g) {
  QByteArray out;
  auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
  line(kHeader);
  line("Player," + g.Player.toUtf8());
  line("Game," + g.GameName.toUtf8());
  // T or N keeps the kind of deal number, so Parse rebuilds it with FromText or FromNumber to
  // match.
  line(QByteArray("Deal,") + (g.GameNo.IsText() ? "T," : "N,") + QByteArray::fromStdString(g.GameNo.Text()));
  line(QByteArray::fromStdString("Rules," + cCustom::FormatRules(g.Rules)));
  line(QByteArray("Counters,") + QByteArray::number(g.Time) + ',' + QByteArray::number(g.Moves) + ',' +
       QByteArray::number(g.Score));
  line("Position," + QByteArray::number(g.Position));
  // The record count lets Parse check the exact number of lines that follow.
  line("Moves," + QByteArray::number(static_cast<qulonglong>(g.Journal.size())));
  for (const TransRecord& t : g.Journal) {
    QList<QByteArray> f;
    // These ten fields must stay in the order Parse reads back as v[0] to v[9].
    for (int v : {int(t.PicID), int(t.SCell), int(t.SPile), int(t.SPos), int(t.DCell), int(t.DPile), int(t.DPos),
                  int(t.mCards), int(t.tMod), int(t.Multi)})
      f << QByteArray::number(v);
    line(f.join(','));
  }
  line("End");
  return out;
}

// g is reset first. Fields read before a refusal stay filled in, and Lost records the game from
// them when whoseKnown is true.
QString mResume::Parse(const QByteArray& text, StoredGame& g, bool* whoseKnown) {
  g = StoredGame{};
  if (whoseKnown) *whoseKnown = false;
  const QString damaged = QStringLiteral("the file is damaged");
  // Splitting on LF and dropping a trailing CR reads both CRLF and LF files. A newline after "End"
  // leaves one empty last line, which is removed.
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  // Header, six fields, the moves, "End": anything else was cut or added.
  if (lines.size() < 9 || lines[0] != kHeader) return damaged;
  QList<int64_t> n;
  if (!Text(lines[1], "Player", g.Player) || !Text(lines[2], "Game", g.GameName)) return damaged;
  // The name becomes a file name when the rules are read: only names the
  // wizard could have saved.
  if (!cCustom::IsStandard(g.GameName.toStdString()) && !CustomNameProblem(g.GameName).isEmpty()) return damaged;

  // "Deal,T," and "Deal,N," are seven bytes long, so mid(7) is the number and deal[5] is the kind.
  // Example: "Deal,N,815" gives "815" as a plain number.
  const QByteArray deal = lines[3];
  const std::string number = deal.mid(7).toStdString();
  if (!(deal.startsWith("Deal,T,") || deal.startsWith("Deal,N,")) || !DealNumber::IsDealText(number)) return damaged;
  if (deal[5] == 'T') {
    g.GameNo = DealNumber::FromText(number);
  } else {
    int64_t v = 0;
    if (!ToInt(QByteArray::fromStdString(number), 0, std::numeric_limits<int64_t>::max(), v)) return damaged;
    g.GameNo = DealNumber::FromNumber(v);
  }

  if (!lines[4].startsWith("Rules,") || cCustom::ParseRules(lines[4].mid(6).toStdString(), g.Rules) != LoadResult::Ok)
    return damaged;
  // Time runs from 0 to the int32 maximum, moves from 0 to the int16 maximum, and score over the
  // whole int16 range. "Counters,192,40000,0" is refused because of its moves.
  if (!Numbers(lines[5], "Counters", 3, std::numeric_limits<int16_t>::min(), std::numeric_limits<int32_t>::max(), n) ||
      n[0] < 0 || n[1] > std::numeric_limits<int16_t>::max() || n[1] < 0 || n[2] > std::numeric_limits<int16_t>::max())
    return damaged;
  g.Time = static_cast<int32_t>(n[0]);
  g.Moves = static_cast<int16_t>(n[1]);
  g.Score = static_cast<int16_t>(n[2]);
  // From here on a refusal can still record the game under its player.
  if (whoseKnown) *whoseKnown = true;
  // Bounding Position and the record count by kMaxMoves also bounds how many lines are expected.
  if (!Numbers(lines[6], "Position", 1, 0, kMaxMoves, n)) return damaged;
  g.Position = static_cast<int32_t>(n[0]);
  if (!Numbers(lines[7], "Moves", 1, 0, kMaxMoves, n)) return damaged;
  const auto count = static_cast<qsizetype>(n[0]);
  // Eight lines before the moves, count move lines and "End" make 9 + count: 42 moves means 51
  // lines. Position cannot lie beyond the journal.
  if (lines.size() != 9 + count || lines.back() != "End" || g.Position > count) return damaged;
  g.Journal.reserve(static_cast<std::size_t>(count));
  for (qsizetype k = 8; k < 8 + count; ++k) {
    const QList<QByteArray> f = lines[k].split(',');
    if (f.size() != 10) return damaged;
    int64_t v[10];
    for (int i = 0; i < 10; ++i)
      if (!ToInt(f[i], -1, std::numeric_limits<int16_t>::max(), v[i])) return damaged;
    TransRecord t;
    t.PicID = static_cast<int16_t>(v[0]);
    t.SCell = static_cast<int16_t>(v[1]);
    t.SPile = static_cast<int16_t>(v[2]);
    t.SPos = static_cast<int16_t>(v[3]);
    t.DCell = static_cast<int16_t>(v[4]);
    t.DPile = static_cast<int16_t>(v[5]);
    t.DPos = static_cast<int16_t>(v[6]);
    t.mCards = static_cast<int16_t>(v[7]);
    t.tMod = static_cast<int32_t>(v[8]);
    t.Multi = static_cast<int16_t>(v[9]);
    g.Journal.push_back(t);
  }
  return {};
}

QString mResume::Read(StoredGame& out, bool* whoseKnown) const {
  // Cleared first, so a failure before Parse runs reports that the owner is unknown.
  if (whoseKnown) *whoseKnown = false;
  QFile f(Path());
  const QFileInfo info(f);
  // Only a regular file is read: a pipe would wait forever, a huge file is no game of ours.
  if (!info.isFile()) return QStringLiteral("the file is not a regular file");
  if (info.size() > kMaxBytes) return QStringLiteral("the file is damaged");
  if (!f.open(QIODevice::ReadOnly)) return f.errorString();
  return Parse(f.readAll(), out, whoseKnown);
}

QString mResume::Describe() const {
  StoredGame g;
  if (!Read(g).isEmpty()) return {};
  return QStringLiteral("%1, deal %2, played by %3: %4, %5 moves")
      .arg(g.GameName, QString::fromStdString(g.GameNo.Text()), g.Player, FormatTime(g.Time))
      .arg(g.Moves);
}

// Nothing is stopped or cleared unless the file was committed. Any earlier return leaves the game
// running.
GameAction mResume::Suspend() {
  if (mTable.Dealing()) return {GameOutcome::Busy, GameLifecycle::BusyText()};
  if (!mData.GameRunning()) return {GameOutcome::NoGame, QString()};
  // The counters are brought up to this moment before CurTime, CurMoves and CurScore are copied.
  mClock.UpdateCounters();
  StoredGame g;
  g.Player = mData.CurPlayer();
  g.GameName = mData.CurGName();
  g.GameNo = mData.CurGNo();
  // InitGame loads this game's rules into mCustom, and Rules() is read from there.
  if (mCustom.InitGame(g.GameName.toStdString()) != LoadResult::Ok)
    return {GameOutcome::NotLoaded, QStringLiteral("The rules of the game cannot be read.")};
  g.Rules = mCustom.Rules();
  g.Time = mData.CurTime();
  g.Moves = mData.CurMoves();
  g.Score = mData.CurScore();
  const std::vector<TransRecord>& records = mTable.Journal().Records();
  // records[0] is skipped, so the stored journal starts at transaction 1. Records past Position
  // are the moves taken back.
  g.Journal.assign(records.begin() + 1, records.end());
  g.Position = mTable.Journal().GetTransID();

  QDir().mkpath(mData.AppDir());
  // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
  // write keeps any earlier file intact.
  QSaveFile f(Path());
  if (!f.open(QIODevice::WriteOnly) || f.write(Format(g)) < 0 || !f.commit())
    return {GameOutcome::NotLoaded, QStringLiteral("The unfinished game could not be kept (%1).").arg(f.errorString())};
  mData.SetGameRunning(false);
  mTable.ClearTable();
  return {};
}

// The rules are loaded first because the comparison reads mCustom.Rules(). The replay runs last,
// as it is the costliest check.
QString mResume::Check(const StoredGame& g) {
  const std::string name = g.GameName.toStdString();
  const LoadResult loaded = mCustom.InitGame(name);
  if (loaded != LoadResult::Ok) return QString::fromStdString(LoadResultText(loaded, name));
  if (!(mCustom.Rules() == g.Rules))
    return QStringLiteral("the rules of \"%1\" have changed since it was played").arg(g.GameName);
  if (mData.FindPlayer(g.Player) < 0) return QStringLiteral("the player \"%1\" is no longer on the list").arg(g.Player);
  if (!MovesFitTheDeal(g)) return QStringLiteral("its moves do not fit the deal");
  return {};
}

bool mResume::MovesFitTheDeal(const StoredGame& g) {
  // Every stored move, those taken back included, is tried on a quiet
  // table first: the live one is only touched by a journal known to fit.
  cGames games;
  cCustom::Load(games, g.Rules);
  // Only the trial table's journal answers; nothing is drawn and the live table is left alone.
  cArray trial(games);  // shows nothing, and no game runs on it
  trial.Init(g.GameNo);
  trial.AssignCards();
  trial.NewJournal();
  trial.BuildAndDeal();
  trial.AfterMove();
  // Restoring to the full size instead of Position also replays the moves taken back.
  return trial.Journal().Restore(g.Journal, static_cast<int32_t>(g.Journal.size()));
}

RecordResult mResume::RecordLost(const StoredGame& g) {
  ScoreRecord r;
  // The date recorded is the time of refusal or abandonment, not when the game was played.
  r.PlayDate = PlayDate::Text(QDateTime::currentDateTime());
  r.GameName = g.GameName;
  r.GameNo = g.GameNo;
  r.Time = g.Time;
  r.Moves = g.Moves;
  r.Score = g.Score;
  r.Won = 0;
  r.Player = g.Player;
  return mScore.AppendScore(r);
}

GameAction mResume::Lost(const StoredGame& g, const QString& why, bool known) {
  // The file goes first, so a refused game is offered only once.
  QFile::remove(Path());
  QString message = QStringLiteral("The unfinished game cannot be continued: %1.").arg(why);
  if (!known) return {GameOutcome::NotLoaded, message + QStringLiteral(" It could not be recorded.")};
  const RecordResult recorded = RecordLost(g);
  // On a failed record, its message is appended in place of the "recorded" sentence.
  message += recorded ? QStringLiteral(" It is recorded as lost.") : QStringLiteral(" ") + recorded.Message;
  return {GameOutcome::NotLoaded, message};
}

GameAction mResume::Continue() {
  if (mTable.Dealing()) return {GameOutcome::Busy, GameLifecycle::BusyText()};
  StoredGame g;
  bool known = false;
  const QString unreadable = Read(g, &known);
  if (!unreadable.isEmpty()) return Lost(g, unreadable, known);
  const QString why = Check(g);
  if (!why.isEmpty()) return Lost(g, why, true);

  // NewGame deals the stored deal afresh for the stored player. The journal is then replayed onto
  // it.
  GameAction started = mLife.NewGame(g.GameName, g.GameNo, g.Player);
  if (!started.Done()) return started;  // the file stays for the next try
  QFile::remove(Path());
  // Checked above on a table of its own, so this cannot fail.
  mTable.Journal().Restore(g.Journal, g.Position);
  // Moving the start back by the stored seconds makes ElapsedSeconds carry on from there: Time 192
  // shows 0:03:12 at once.
  mData.SetGameStartTime(QDateTime::currentDateTime().addSecs(-g.Time));
  mClock.UpdateCounters();
  return started;
}

// No Check is run here. A readable file is recorded with its stored counters whether or not its
// rules still match.
GameAction mResume::Abandon() {
  StoredGame g;
  bool known = false;
  const QString unreadable = Read(g, &known);
  if (!unreadable.isEmpty()) return Lost(g, unreadable, known);
  QFile::remove(Path());
  const RecordResult recorded = RecordLost(g);
  return {GameOutcome::Done, recorded ? QString() : recorded.Message};
}

}  // namespace lumbra
