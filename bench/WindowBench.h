#pragma once
// What every window benchmark does before it runs: a store and data folder
// of its own in a temporary folder (never the player's), as the tests have,
// and the offscreen platform unless another is asked for.

#include <QByteArray>

#include "TempStore.h"

namespace lumbra::bench {

class WindowBenchHome {
 public:
  WindowBenchHome() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }

 private:
  test::TempHome mHome;
};

}  // namespace lumbra::bench
