#pragma once
// A measuring aid, not part of the game: the measuring build
// (bench_lumbra_startup, compiled with LUMBRA_STARTUP_TRACE) writes
// "<moment> <ns>" lines to standard error, the monotonic clock in
// nanoseconds, at the moments scripts/measure-startup.sh times: the splash
// painted, the splash dismissed, the main window painted. The game itself
// never creates one.

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace lumbra {

class StartupTrace : public QObject {
 public:
  // Writes "<name>-painted" once the window's first repaint has finished.
  void WatchFirstPaint(QWidget* window, const char* name);
  // Writes "<moment>" now.
  static void Mark(const char* moment);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lumbra
