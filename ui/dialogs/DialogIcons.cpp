/*
 * Supplies the dialogs' tree and chooser icons. The folder and root icons come from the current
 * style on each call. The leaf and number icons are painted once into a transparent pixmap by
 * Drawn and kept in function statics for every later call.
 */
#include "DialogIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace lumbra::DialogIcons {

namespace {
// Drawn at twice the size so they stay sharp on high-density screens.
constexpr int kSize = 32;

// Paints with antialiasing on a cleared square, then ends the painter before the pixmap becomes an
// icon, so the icon holds the finished picture.
template <typename Draw>
QIcon Drawn(Draw draw) {
  QPixmap pic(kSize, kSize);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return QIcon(pic);
}

}  // namespace

QIcon Folder() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

QIcon Root() { return QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon); }

QIcon Leaf() {
  static const QIcon icon = Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(120, 170, 120));
    p.drawRect(QRectF(5, 7, 22, 18));
    p.setBrush(QColor(240, 220, 120));
    p.drawEllipse(QRectF(9, 10, 6, 6));
  });
  return icon;
}

QIcon Number() {
  static const QIcon icon = Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(30, 60, 110), 1.5));
    p.setBrush(QColor(230, 238, 250));
    p.drawRoundedRect(QRectF(3, 5, 26, 22), 4, 4);
    QFont f = p.font();
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(3, 5, 26, 22), Qt::AlignCenter, QStringLiteral("#"));
  });
  return icon;
}

}  // namespace lumbra::DialogIcons
