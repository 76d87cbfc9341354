#include "RecordFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace lumbra::RecordFile {

namespace {

// The format has no escaping: a double quote or a line break inside a text
// would split the field or the line. The roster and the catalogue refuse
// such names, so this only keeps the file readable if one slips through.
void AppendText(QByteArray& out, const QString& text) {
  QByteArray utf8 = text.toUtf8();
  for (char& c : utf8) {
    if (c == '"')
      c = '\'';
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      c = ' ';
  }
  out += '"';
  out += utf8;
  out += '"';
}

void AppendDeal(QByteArray& out, const DealNumber& d) {
  if (d.IsText())
    AppendText(out, QString::fromStdString(d.Text()));
  else
    out += QByteArray::fromStdString(d.Text());
}

struct Field {
  const char* b = nullptr;
  const char* e = nullptr;
  bool quoted = false;
};

// Splits a line into at most `max` fields; -1 when it holds more or a
// quoted field is not closed right before a comma or the end of the line.
// No text this program writes can hold a double quote or a control
// character, so either means the line is not one of ours.
int Split(const char* p, const char* end, Field* out, int max) {
  for (const char* c = p; c < end; ++c)
    if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) return -1;
  int n = 0;
  while (true) {
    if (n == max) return -1;
    Field& f = out[n++];
    if (p < end && *p == '"') {
      const char* q = static_cast<const char*>(memchr(p + 1, '"', end - p - 1));
      if (!q || (q + 1 != end && q[1] != ',')) return -1;
      f = {p + 1, q, true};
      p = q + 1;
    } else {
      const char* c = static_cast<const char*>(memchr(p, ',', end - p));
      f = {p, c ? c : end, false};
      if (memchr(f.b, '"', f.e - f.b)) return -1;
      p = c ? c : end;
    }
    if (p == end) return n;
    ++p;  // the comma
  }
}

// A bare whole number within [lo, hi]; blanks around and a leading '+'
// are allowed, as another program may write them.
bool ToInt(const Field& f, int64_t& value, int64_t lo, int64_t hi) {
  if (f.quoted) return false;
  const char* b = f.b;
  const char* e = f.e;
  while (b < e && *b == ' ') ++b;
  while (e > b && e[-1] == ' ') --e;
  if (b < e && *b == '+') {
    ++b;
    if (b < e && *b == '-') return false;  // "+-3"
  }
  if (b == e) return false;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || ptr != e || v < lo || v > hi) return false;
  value = v;
  return true;
}

template <typename T>
bool ToInt(const Field& f, T& value, int64_t lo = std::numeric_limits<T>::min(),
           int64_t hi = std::numeric_limits<T>::max()) {
  int64_t v = 0;
  if (!ToInt(f, v, lo, hi)) return false;
  value = static_cast<T>(v);
  return true;
}

QString Text(const Field& f) { return QString::fromUtf8(f.b, f.e - f.b); }

// Deal numbers are never negative; a text one must be a number, or it
// would silently deal game 0.
bool ToDeal(const Field& f, DealNumber& d) {
  if (f.quoted) {
    std::string text(f.b, f.e);
    if (!DealNumber::IsDealText(text)) return false;
    d = DealNumber::FromText(std::move(text));
    return true;
  }
  int64_t v = 0;
  if (!ToInt(f, v, 0, std::numeric_limits<int64_t>::max())) return false;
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
  out += QByteArray::number(std::clamp<int32_t>(r.Time, 0, kMaxGameSeconds));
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
  if (!ToDeal(f[2], r.GameNo) || !ToInt(f[3], r.Time, 0, kMaxGameSeconds) || !ToInt(f[4], r.Moves, 0) ||
      !ToInt(f[5], r.Score) || !ToInt(f[6], r.Won, 0, 1))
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

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens without waiting: opening a named pipe for reading would wait for a
// writer that never comes. Answers -1 with the reason in `why` (and, when
// the open itself failed, the system's error number in `error`).
int OpenRegular(const QString& path, int flags, QString& why, int& error) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  error = 0;
  if (fd < 0) {
    error = errno;
    // A pipe without a reader or a folder refuses to open for writing; say
    // what stands there rather than the system's puzzling words for it.
    struct stat st {};
    why = ::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) ? QStringLiteral("it is not a regular file")
                                                                     : SystemError(error);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = QStringLiteral("it is not a regular file");
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool WriteAll(int fd, const char* p, qint64 n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, static_cast<size_t>(n));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = EIO;
      return false;
    }
    p += w;
    n -= w;
  }
  return true;
}

}  // namespace

QString ReadWhole(const QString& path, QByteArray& text) {
  text.clear();
  QString why;
  int error = 0;
  const int fd = OpenRegular(path, O_RDONLY, why, error);
  if (fd < 0) return error == ENOENT ? QString() : why;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return file.errorString();
  }
  text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    text.clear();
    return file.errorString();
  }
  return {};
}

RecordResult AppendLine(const QString& path, const QByteArray& line, const QString& what) {
  auto failed = [&](const QString& reason) {
    return RecordResult::Failed(QStringLiteral("%1: the file \"%2\" cannot be written (%3).").arg(what, path, reason));
  };
  QString why;
  int error = 0;
  const int fd = OpenRegular(path, O_RDWR | O_CREAT | O_APPEND, why, error);
  if (fd < 0) return failed(why);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) return failed(SystemError(errno));
  const off_t oldSize = st.st_size;

  // A line cut short by an earlier crash must not swallow this one.
  QByteArray data;
  char last = 0;
  if (oldSize > 0 && ::pread(fd, &last, 1, oldSize - 1) == 1 && last != '\n') data = "\r\n";
  data += line;

  // Written straight to the file, so that when the disk fills up the file
  // itself is cut back to its old size: a buffered file would try to write
  // its rest again and fail before it ever shrank.
  if (WriteAll(fd, data.constData(), data.size()) && ::fdatasync(fd) == 0) return {};
  QString reason = SystemError(errno);
  if (::ftruncate(fd, oldSize) != 0 || ::fdatasync(fd) != 0)
    reason += QStringLiteral("; the file may end in part of a line, which is skipped when it is read");
  return failed(reason);
}

}  // namespace lumbra::RecordFile
