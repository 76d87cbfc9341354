// The reader of a kept unfinished game: any file text. A game it takes
// writes back to text that reads the same, and its moves, tried on their
// deal as the game does before showing them, never act outside the table.
#include <QByteArray>
#include <cstdlib>

#include "mResume.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  StoredGame g;
  if (!mResume::Parse(text, g).isEmpty()) return 0;
  StoredGame again;
  if (!mResume::Parse(mResume::Format(g), again).isEmpty() || !(again == g)) std::abort();
  mResume::MovesFitTheDeal(g);
  return 0;
}
