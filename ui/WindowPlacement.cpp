#include "WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace lumbra {

namespace {

// Keeps a window of `frame` size at `at` wholly on the screen where it fits,
// and its top-left corner on it where it does not.
QPoint OnScreen(QPoint at, const QSize& frame, const QRect& screen) {
  const int x = std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width()));
  const int y = std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height()));
  return {x, y};
}

QRect OwnerFrame(const QWidget* owner) {
  // Where the window system says the owner's inside is: the position a
  // window keeps for itself can lag behind where the window manager put it.
  const QWidget* top = owner->window();
  QRect frame = top->frameGeometry();
  frame.moveTopLeft(top->mapToGlobal(QPoint(0, 0)) - (top->geometry().topLeft() - frame.topLeft()));
  return frame;
}

// Puts `window` so that its frame, taken to be as thick as the owner's,
// lies at the place `where` picks for it. The window's own inside is set:
// before a window has been on the screen its frame is not known, and a
// position given for the frame would be taken for the inside.
template <typename Where>
void PlaceBy(QWidget* window, const QWidget* owner, Where where) {
  if (!window || !owner) return;
  if (!window->testAttribute(Qt::WA_Resized) && !window->isVisible()) window->adjustSize();
  const QWidget* top = owner->window();
  const QPoint inset = top->geometry().topLeft() - top->frameGeometry().topLeft();
  const QSize frame = window->size() + (top->frameGeometry().size() - top->size());
  const QScreen* screen = top->screen();
  const QPoint at = where(OwnerFrame(owner), frame, screen ? screen->availableGeometry() : QRect());
  window->setGeometry(QRect(at + inset, window->size()));
}

}  // namespace

QPoint CentredOver(const QRect& owner, const QSize& frame, const QRect& screen) {
  const QPoint at =
      owner.topLeft() + QPoint((owner.width() - frame.width()) / 2, (owner.height() - frame.height()) / 2);
  return screen.isEmpty() ? at : OnScreen(at, frame, screen);
}

QPoint Beside(const QRect& owner, const QSize& frame, const QRect& screen) {
  if (screen.isEmpty()) return {owner.right() + 1, owner.top()};
  QPoint at(owner.right() + 1, owner.top());
  if (at.x() + frame.width() > screen.right() + 1 && owner.left() - frame.width() >= screen.left())
    at.setX(owner.left() - frame.width());
  return OnScreen(at, frame, screen);
}

void PlaceCentredOver(QWidget* window, const QWidget* owner) { PlaceBy(window, owner, CentredOver); }

void PlaceBeside(QWidget* window, const QWidget* owner) { PlaceBy(window, owner, Beside); }

void DialogPlacer::Install(QWidget* mainWindow) {
  // Owned by the main window: the placer goes when it goes.
  qApp->installEventFilter(new DialogPlacer(mainWindow));
}

DialogPlacer::DialogPlacer(QWidget* mainWindow) : QObject(mainWindow), mMain(mainWindow) {}

bool DialogPlacer::eventFilter(QObject* watched, QEvent* event) {
  // Seen before the dialog's own show handler, which would otherwise put it
  // by its own reckoning of the frame.
  if (event->type() == QEvent::Show && !event->spontaneous()) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow() && !dialog->testAttribute(Qt::WA_Moved)) Place(dialog);
  } else if (event->type() == QEvent::Expose && !mWaiting.isEmpty()) {
    if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) OwnerShown(window);
  }
  return false;
}

void DialogPlacer::Place(QWidget* dialog) {
  QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : mMain.data();
  if (!owner || owner == dialog) return;
  PlaceCentredOver(dialog, owner);
  const QWindow* handle = owner->windowHandle();
  if (!handle || !handle->isExposed()) mWaiting.append({dialog, owner, dialog->geometry().topLeft()});
}

void DialogPlacer::OwnerShown(QWindow* owner) {
  for (qsizetype i = mWaiting.size() - 1; i >= 0; --i) {
    const Waiting w = mWaiting[i];
    if (w.owner && w.owner->windowHandle() != owner) continue;
    mWaiting.removeAt(i);
    if (w.dialog && w.owner && w.dialog->isVisible() && w.dialog->geometry().topLeft() == w.placedAt)
      PlaceCentredOver(w.dialog, w.owner);
  }
}

}  // namespace lumbra
