// The score-file reader: any file text, line by line. A line it takes must
// be a record this program could have written: written back, it reads the
// same.
#include <QByteArray>
#include <cstdlib>

#include "RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  RecordFile::ForEachLine(text, [](const char* b, const char* e) {
    ScoreRecord r;
    if (!RecordFile::ParseScoreLine(b, e, r)) return;
    if (r.Won < 0 || r.Won > 1 || r.Time < 0 || r.Moves < 0 || !DealNumber::IsDealText(r.GameNo.Text())) std::abort();
    const QByteArray line = RecordFile::ScoreLine(r);
    ScoreRecord again;
    if (!RecordFile::ParseScoreLine(line.constData(), line.constData() + line.size() - 2, again)) std::abort();
    if (!(again.GameNo == r.GameNo) || again.Time != r.Time || again.Moves != r.Moves || again.Score != r.Score ||
        again.Won != r.Won)
      std::abort();
  });
  return 0;
}
