#include "StartupTrace.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace lumbra {

namespace {
const char* const kNameProperty = "lumbraTraceName";
}

void StartupTrace::WatchFirstPaint(QWidget* window, const char* name) {
  window->setProperty(kNameProperty, QByteArray(name) + "-painted");
  window->installEventFilter(this);
}

void StartupTrace::Mark(const char* moment) {
  // steady_clock is CLOCK_MONOTONIC here, the clock bench_stamp_exec reads.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "%s %lld\n", moment,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stderr);
}

bool StartupTrace::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    const QByteArray moment = watched->property(kNameProperty).toByteArray();
    // Queued: stamped once the whole repaint, children and flush included, is done.
    QTimer::singleShot(0, this, [moment] { Mark(moment.constData()); });
  }
  return false;
}

}  // namespace lumbra
