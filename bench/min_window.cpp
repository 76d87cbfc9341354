// The yardstick for Lumbra's start-up: the least a Qt Widgets program does
// to put a window on the screen. Writes "painted <ns>" (the monotonic clock,
// in nanoseconds) to standard error once the window's first paint has been
// delivered, then quits. Measured the same way as Lumbra's splash by
// scripts/measure-startup.sh.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !mSeen) {
      mSeen = true;
      // Queued: runs once the whole repaint, children and flush included, is done.
      QTimer::singleShot(0, watched, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "painted %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  bool mSeen = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(420, 240);
  FirstPaint stamp;
  window.installEventFilter(&stamp);
  window.show();
  return app.exec();
}
