#include "DialogIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace lumbra::DialogIcons {

namespace {
// Drawn at twice the size so they stay sharp on high-density screens.
constexpr int kSize = 32;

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

void Card(QPainter& p, const QRectF& r, const QColor& mark) {
  p.setPen(QPen(QColor(70, 70, 70), 1.5));
  p.setBrush(QColor(252, 252, 248));
  p.drawRoundedRect(r, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(mark);
  p.drawEllipse(r.center(), r.width() / 5, r.width() / 5);
}
}  // namespace

QIcon Player() {
  static const QIcon icon = Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(30, 60, 110), 1.5));
    p.setBrush(QColor(90, 140, 210));
    p.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath body;
    body.moveTo(4, 30);
    body.cubicTo(4, 16, 28, 16, 28, 30);
    body.closeSubpath();
    p.drawPath(body);
  });
  return icon;
}

QIcon Game() {
  static const QIcon icon = Drawn([](QPainter& p) {
    p.save();
    p.translate(16, 16);
    p.rotate(-12);
    Card(p, QRectF(-13, -13, 17, 24), QColor(20, 20, 20));
    p.rotate(24);
    Card(p, QRectF(-3, -12, 17, 24), QColor(200, 20, 30));
    p.restore();
  });
  return icon;
}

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
