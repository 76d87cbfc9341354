#pragma once
// What every window benchmark does before it runs: a store and data folder
// of its own in a temporary folder (never the player's), the offscreen
// platform unless another is asked for, and an application object.

#include <QApplication>
#include <QTemporaryDir>

namespace lumbra::bench {

class WindowBenchHome {
 public:
  WindowBenchHome() {
    qputenv("XDG_CONFIG_HOME", (mHome.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (mHome.path() + QStringLiteral("/data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }

 private:
  QTemporaryDir mHome;
};

}  // namespace lumbra::bench
