// The favourites reader: any file text, line by line. A favourite it takes
// holds a deal number that deals, and written back it reads the same.
#include <QByteArray>
#include <cstdlib>

#include "RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  RecordFile::ForEachLine(text, [](const char* b, const char* e) {
    FavRecord f;
    if (!RecordFile::ParseFavLine(b, e, f)) return;
    if (!DealNumber::IsDealText(f.GameNo.Text())) std::abort();
    const QByteArray line = RecordFile::FavLine(f);
    FavRecord again;
    if (!RecordFile::ParseFavLine(line.constData(), line.constData() + line.size() - 2, again) ||
        !(again.GameNo == f.GameNo))
      std::abort();
  });
  return 0;
}
