// The custom-game reader: any file text. What it accepts must lie in every
// field's range and must come back the same after writing it out.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "Types.h"
#include "cCustom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameRules r;
  if (cCustom::ParseRules(text, r) != LoadResult::Ok) return 0;
  if (OrderText(r.HomeOrder).empty() || OrderText(r.MultiOrder).empty() || OrderText(r.GoalOrder).empty() ||
      RankText(r.Space).empty() || r.Piles < 1 || r.Piles > kMaxHomePiles || (r.Ak != 0 && r.Ak != 1) ||
      SuitTypeText(r.Suits).empty())
    std::abort();
  GameRules again;
  if (cCustom::ParseRules(cCustom::FormatRules(r), again) != LoadResult::Ok || !(again == r)) std::abort();
  return 0;
}
