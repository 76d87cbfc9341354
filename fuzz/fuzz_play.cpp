// Play on any rule set the custom-game reader accepts: the input chooses
// the rules, the deal and every step of a random player, which checks the
// table after each step and that undo and redo give back what they took.
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "RandomPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace lumbra;
  fuzz::Input pick(data, size);
  test::Engine e;
  const GameRules rules = test::DrawRules(pick);
  e.Deal(rules, pick(1000000));
  test::PlayTally tally;
  const std::string fault = test::PlayOut(e, pick, 150, tally);
  if (!fault.empty()) {
    std::fprintf(stderr, "rules %s: %s\n", cCustom::FormatRules(rules).c_str(), fault.c_str());
    std::abort();
  }
  return 0;
}
