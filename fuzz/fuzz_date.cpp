// The date reader: any text of a score file's first field. Reading the
// day alone agrees with reading the whole moment.
#include <QString>
#include <cstdlib>

#include "PlayDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  static const PlayDate reader;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QDateTime when = reader.Read(text);
  const QDate day = reader.ReadDay(text);
  if (when.isValid() && day != when.date()) std::abort();
  return 0;
}
