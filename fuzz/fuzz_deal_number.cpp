// The deal-number reader: any typed or stored text. A number it accepts is
// finite, and any text at all shuffles into a whole deck.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DealNumber.h"
#include "cArray.h"
#include "cCustom.h"
#include "cGames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  const std::string text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  if (DealNumber::ParseNumber(text, value) && !std::isfinite(value)) std::abort();
  if (DealNumber::IsDealText(text) && (!DealNumber::ParseNumber(text, value) || value < 0)) std::abort();

  static cGames games;
  static cArray table(games);  // shows nothing, and no game runs
  static const bool loaded = (cCustom::Load(games, cCustom::StandardRules("Spider")), true);
  (void)loaded;
  table.Init(DealNumber::FromText(text));
  std::vector<int> deck;
  for (int id = 0; id < table.TotalCards(); ++id) deck.push_back(table.GetRandom(id));
  std::sort(deck.begin(), deck.end());
  for (int i = 0; i < static_cast<int>(deck.size()); ++i)
    if (deck[static_cast<std::size_t>(i)] != i) std::abort();
  return 0;
}
