#pragma once
// Where the program's windows open: dialogs centred over the main window,
// the help beside it. All in screen pixels, frames included, and always on
// the screen's available area.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;
class QWindow;

namespace lumbra {

// The top-left corner of a window of `frame` size centred over `owner`.
QPoint CentredOver(const QRect& owner, const QSize& frame, const QRect& screen);
// The top-left corner of a window of `frame` size beside `owner`, tops
// level: on its right where the screen has room, else on its left, else
// as far right as the screen allows.
QPoint Beside(const QRect& owner, const QSize& frame, const QRect& screen);

// Moves a window that is about to be shown to its place by `owner`'s
// window. Its frame is taken to be as thick as the owner's.
void PlaceCentredOver(QWidget* window, const QWidget* owner);
void PlaceBeside(QWidget* window, const QWidget* owner);

// Opens every dialog of the program centred over the window it belongs to
// (the main window for a dialog that names no owner), unless the code put
// it somewhere on purpose. A dialog shown before its owner is on the screen
// (the selection window at start-up: the window manager places the main
// window only after it is shown) is centred again once the owner appears,
// unless the player has moved it meanwhile.
class DialogPlacer : public QObject {
 public:
  // One placer for the application, for the life of `mainWindow`.
  static void Install(QWidget* mainWindow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DialogPlacer(QWidget* mainWindow);
  void Place(QWidget* dialog);
  void OwnerShown(QWindow* owner);

  struct Waiting {
    QPointer<QWidget> dialog;
    QPointer<QWidget> owner;
    QPoint placedAt;
  };
  QPointer<QWidget> mMain;
  QList<Waiting> mWaiting;
};

}  // namespace lumbra
