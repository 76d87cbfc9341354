#pragma once
// The line formats of the score and favourites files, and the append that
// both use. A line is fields separated by commas, texts in double quotes,
// numbers bare, ending with CR LF. A deal number keeps its form: bare when
// it is held as a number, quoted when it is held as text.

#include <QByteArray>
#include <QString>

#include "RecordTypes.h"

namespace lumbra {

namespace RecordFile {

// The longest time a record can hold: no game is played for ten years,
// and a figure beyond would swamp every total. A longer time (a clock set
// far ahead while a game ran) is written as this.
constexpr int32_t kMaxGameSeconds = 10 * 366 * 24 * 3600;

// The whole line of a score file for a record, CR LF included. Player is
// not written.
QByteArray ScoreLine(const ScoreRecord& r);
// Reads one line (without its line break) into the record's seven stored
// fields. False when the line does not hold them, or holds values no game
// can have (a won flag other than 0 or 1, a negative or absurd time,
// negative moves, a negative deal number, a text deal number that is no
// number, a double quote inside a text); the record is then unspecified.
bool ParseScoreLine(const char* begin, const char* end, ScoreRecord& r);

QByteArray FavLine(const FavRecord& f);
bool ParseFavLine(const char* begin, const char* end, FavRecord& f);

// Calls onLine(begin, end) for every non-empty line of the text, without
// its CR LF or LF.
template <typename F>
void ForEachLine(const QByteArray& text, F onLine) {
  const char* p = text.constData();
  const char* const end = p + text.size();
  while (p < end) {
    const char* nl = static_cast<const char*>(memchr(p, '\n', end - p));
    const char* lineEnd = nl ? nl : end;
    const char* e = lineEnd;
    if (e > p && e[-1] == '\r') --e;
    if (e > p) onLine(p, e);
    p = nl ? nl + 1 : end;
  }
}

// Reads a whole file into text. Only regular files are read: a named pipe
// or a device in place of a file would hang or feed endless data. Answers
// why the file could not be read; empty when it was read or does not
// exist (text is then empty).
QString ReadWhole(const QString& path, QByteArray& text);

// Appends one complete line to a file, creating it if missing. The line is
// written in one piece and forced to disk before this returns; if it cannot
// be written whole, the file is cut back to what it was, so a reader never
// sees half a line. `what` names the file's purpose in the message.
RecordResult AppendLine(const QString& path, const QByteArray& line, const QString& what);

}  // namespace RecordFile

}  // namespace lumbra
