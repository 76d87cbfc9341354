#include "RecordFile.h"

#include <QFile>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace lumbra::RecordFile {

namespace {

// The format has no escaping: a double quote or a line break inside a text
// would split the field or the line. The roster and the catalogue refuse
// such names, so this only keeps the file readable if one slips through.
void AppendText(QByteArray& out, const QString& text) {
  QByteArray utf8 = text.toUtf8();
  for (char& c : utf8) {
    if (c == '"') c = '\'';
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  out += '"';
  out += utf8;
  out += '"';
}

void AppendDeal(QByteArray& out, const DealNumber& d) {
  if (d.IsText()) AppendText(out, QString::fromStdString(d.Text()));
  else out += QByteArray::fromStdString(d.Text());
}

struct Field {
  const char* b = nullptr;
  const char* e = nullptr;
  bool quoted = false;
};

// Splits a line into at most `max` fields; -1 when it holds more or a
// quoted field is not closed. A quoted field ends at the first double quote
// that is followed by a comma or the end of the line, so a stray quote
// inside a text written by another program does not lose the line.
int Split(const char* p, const char* end, Field* out, int max) {
  int n = 0;
  while (true) {
    if (n == max) return -1;
    Field& f = out[n++];
    if (p < end && *p == '"') {
      const char* q = p + 1;
      while (true) {
        q = static_cast<const char*>(memchr(q, '"', end - q));
        if (!q) return -1;
        if (q + 1 == end || q[1] == ',') break;
        ++q;
      }
      f = {p + 1, q, true};
      p = q + 1;
    } else {
      const char* c = static_cast<const char*>(memchr(p, ',', end - p));
      f = {p, c ? c : end, false};
      p = c ? c : end;
    }
    if (p == end) return n;
    ++p;  // the comma
  }
}

template <typename T>
bool ToInt(const Field& f, T& value) {
  const char* b = f.b;
  const char* e = f.e;
  while (b < e && *b == ' ') ++b;
  while (e > b && e[-1] == ' ') --e;
  if (b < e && *b == '+') ++b;
  if (b == e) return false;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || ptr != e) return false;
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
  value = static_cast<T>(v);
  return true;
}

QString Text(const Field& f) { return QString::fromUtf8(f.b, f.e - f.b); }

bool ToDeal(const Field& f, DealNumber& d) {
  if (f.quoted) {
    d = DealNumber::FromText(std::string(f.b, f.e));
    return true;
  }
  int64_t v = 0;
  if (!ToInt(f, v)) return false;
  d = DealNumber::FromNumber(v);
  return true;
}

}  // namespace

QByteArray ScoreLine(const ScoreRecord& r) {
  QByteArray out;
  out.reserve(96);
  AppendText(out, r.PlayDate);
  out += ',';
  AppendText(out, r.GameName);
  out += ',';
  AppendDeal(out, r.GameNo);
  out += ',';
  out += QByteArray::number(r.Time);
  out += ',';
  out += QByteArray::number(r.Moves);
  out += ',';
  out += QByteArray::number(r.Score);
  out += ',';
  out += QByteArray::number(r.Won);
  out += "\r\n";
  return out;
}

bool ParseScoreLine(const char* begin, const char* end, ScoreRecord& r) {
  Field f[7];
  if (Split(begin, end, f, 7) != 7) return false;
  if (!ToDeal(f[2], r.GameNo) || !ToInt(f[3], r.Time) || !ToInt(f[4], r.Moves) ||
      !ToInt(f[5], r.Score) || !ToInt(f[6], r.Won))
    return false;
  r.PlayDate = Text(f[0]);
  r.GameName = Text(f[1]);
  return true;
}

QByteArray FavLine(const FavRecord& fav) {
  QByteArray out;
  AppendText(out, fav.GameName);
  out += ',';
  AppendDeal(out, fav.GameNo);
  out += "\r\n";
  return out;
}

bool ParseFavLine(const char* begin, const char* end, FavRecord& fav) {
  Field f[2];
  if (Split(begin, end, f, 2) != 2 || !ToDeal(f[1], fav.GameNo)) return false;
  fav.GameName = Text(f[0]);
  return true;
}

RecordResult AppendLine(const QString& path, const QByteArray& line, const QString& what) {
  QFile file(path);
  auto failed = [&](const QString& reason) {
    return RecordResult::Failed(
        QStringLiteral("%1: the file \"%2\" cannot be written (%3).").arg(what, path, reason));
  };
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return failed(file.errorString());

  // A line cut short by an earlier crash must not swallow this one.
  const qint64 oldSize = file.size();
  QByteArray data;
  if (oldSize > 0 && !file.isSequential()) {
    char last = 0;
    if (file.seek(oldSize - 1) && file.getChar(&last) && last != '\n') data = "\r\n";
  }
  data += line;

  QString reason;
  if (file.write(data) != data.size() || !file.flush())
    reason = file.errorString();
  else if (::fdatasync(file.handle()) != 0)
    reason = QString::fromLocal8Bit(std::strerror(errno));
  if (!reason.isNull()) {
    if (!file.isSequential()) file.resize(oldSize);
    return failed(reason.isEmpty() ? QStringLiteral("the disk may be full") : reason);
  }
  file.close();
  return {};
}

}  // namespace lumbra::RecordFile
