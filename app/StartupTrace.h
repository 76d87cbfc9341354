#pragma once
// A measuring aid, not part of the game: with LUMBRA_TRACE_STARTUP=1 in the
// environment, start-up writes "<moment> <ns>" lines to standard error, the
// monotonic clock in nanoseconds, at the moments scripts/measure-startup.sh
// times: the splash painted, the splash dismissed, the main window painted.
// Without the variable nothing is created and nothing is watched.

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace lumbra {

class StartupTrace : public QObject {
 public:
  // Null unless LUMBRA_TRACE_STARTUP is set to a value other than 0.
  static std::unique_ptr<StartupTrace> FromEnvironment();

  // Writes "<name>-painted" once the window's first repaint has finished.
  void WatchFirstPaint(QWidget* window, const char* name);
  // Writes "<moment>" now.
  static void Mark(const char* moment);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace lumbra
