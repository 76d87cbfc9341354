#include "StockBadge.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace lumbra {
namespace {

// The number as an outline 100 units high, centred on (0, 0).
const QPainterPath& NumberPath(int rows) {
  static QHash<int, QPainterPath> made;
  auto it = made.find(rows);
  if (it != made.end()) return *it;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath text;
  text.addText(0, 0, font, QString::number(rows));
  const QRectF box = text.boundingRect();
  QTransform t;
  if (!box.isEmpty()) {
    const qreal s = 100.0 / box.height();
    t.scale(s, s);
    t.translate(-box.center().x(), -box.center().y());
  }
  return *made.insert(rows, t.map(text));
}

}  // namespace

void PaintStockBadge(QPainter& p, QPointF centre, qreal radius, int rows) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // A soft shadow lifts the badge off the card back, whatever its pattern.
  for (int i = 3; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(centre + QPointF(0, radius * 0.10), radius * (1.0 + 0.06 * i), radius * (1.0 + 0.06 * i));
  }
  p.setBrush(QColor(0xfb, 0xf8, 0xee));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(QColor(0x23, 0x2f, 0x3c));
  p.drawEllipse(centre, radius * 0.84, radius * 0.84);
  const QPainterPath& number = NumberPath(rows);
  // Two digits get a little narrower so they stay inside the disc.
  const qreal height = radius * 0.92;
  const qreal widest = radius * 1.25;
  const qreal scale = std::min(height / 100.0, widest / std::max(number.boundingRect().width(), 1.0));
  p.translate(centre);
  p.scale(scale, scale);
  p.fillPath(number, QColor(0xfb, 0xf8, 0xee));
  p.restore();
}

}  // namespace lumbra
