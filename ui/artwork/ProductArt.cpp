#include "ProductArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ArtCache.h"
#include "CardFaces.h"
#include "SuitShapes.h"

namespace lumbra {
namespace {

// Cached under the product kind, one number per picture. The splash
// picture is not cached: it shows once a run, and a cached copy would stay
// for the whole game.
enum ProductNumber { kTitlePicture = 1, kAboutPicture };

void TableGround(QPainter& p, const QRectF& r, qreal radius) {
  QRadialGradient felt(r.center(), std::max(r.width(), r.height()) * 0.75);
  felt.setColorAt(0, QColor(0x2f, 0x86, 0x4a));
  felt.setColorAt(1, QColor(0x0e, 0x3c, 0x22));
  p.setPen(Qt::NoPen);
  p.setBrush(felt);
  p.drawRoundedRect(r, radius, radius);
}

// A fan of faces about a point `radius` below their tops, each turned
// `step` degrees from the next.
void Fan(QPainter& p, const QList<int>& faces, QPointF pivot, qreal radius, qreal cardHeight, qreal step, qreal dpr) {
  const qreal scale = cardHeight / 96.0;
  const QSize size = (QSizeF(kCardPixels) * scale).toSize();
  const qreal first = -step * (faces.size() - 1) / 2.0;
  for (int i = 0; i < faces.size(); ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(first + i * step);
    const QRectF card(-size.width() / 2.0, -radius, size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(card.translated(2 * scale, 2 * scale), 5 * scale, 5 * scale);
    p.drawPixmap(card.topLeft(), RenderCardFace(faces[i], size, dpr));
    p.restore();
  }
}

void PaintTitle(QPainter& p, const QRectF& box) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(100);
  QPainterPath word;
  word.addText(0, 0, font, QStringLiteral("Lumbra"));
  const QRectF b = word.boundingRect();
  const qreal k = std::min(box.width() / b.width(), box.height() / b.height()) * 0.92;
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(k, k);
  t.translate(-b.center().x(), -b.center().y());
  word = t.map(word);
  QLinearGradient gold(box.topLeft(), box.bottomLeft());
  gold.setColorAt(0, QColor(0xfc, 0xe8, 0x9a));
  gold.setColorAt(0.5, QColor(0xe8, 0xb0, 0x2e));
  gold.setColorAt(1, QColor(0xa8, 0x6c, 0x10));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(word.translated(box.height() * 0.03, box.height() * 0.04));
  p.setPen(QPen(QColor(0x4a, 0x2c, 0x06), box.height() * 0.025));
  p.setBrush(gold);
  p.drawPath(word);
}

QPixmap Draw(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint) {
  QPixmap pic = NewPixmap(logical, dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paint(p);
  return pic;
}

}  // namespace

void PaintAppIcon(QPainter& p, qreal size) {
  p.save();
  p.scale(size / 64.0, size / 64.0);
  TableGround(p, QRectF(2, 2, 60, 60), 12);
  // Two cards, the spade over the heart, in the product's colours.
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(32, 34);
    p.rotate(i == 0 ? -14 : 12);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(QColor(0xfd, 0xfc, 0xf6));
    p.drawRoundedRect(QRectF(-13, -19, 26, 36), 3.5, 3.5);
    DrawSuit(p, i == 0 ? suit::kHearts : suit::kSpades, QPointF(0, -1), 20, false,
             SuitInk(i == 0 ? suit::kHearts : suit::kSpades));
    p.restore();
  }
  p.restore();
}

QPixmap RenderAppIcon(int size, qreal dpr) {
  return Draw(QSize(size, size), dpr, [&](QPainter& p) { PaintAppIcon(p, size); });
}

QPixmap TitlePicture(qreal dpr) {
  return ArtCache::Shared().Get(ArtKind::Product, kTitlePicture, kTitleSize, dpr, [&] {
    return Draw(kTitleSize, dpr, [](QPainter& p) { PaintTitle(p, QRectF(QPointF(0, 0), QSizeF(kTitleSize))); });
  });
}

QPixmap SplashPicture(qreal dpr) {
  return Draw(kSplashSize, dpr, [&](QPainter& p) {
    const QRectF all(QPointF(0, 0), QSizeF(kSplashSize));
    TableGround(p, all, 0);
    // Ace of spades, king of hearts, queen of clubs, jack of diamonds and
    // ten of spades, fanned across the lower half.
    Fan(p, {1, 26, 38, 50, 10}, QPointF(all.center().x(), 560), 440, 136, 7, dpr);
    PaintTitle(p, QRectF(70, 14, all.width() - 140, 92));
  });
}

QPixmap AboutPicture(qreal dpr) {
  return ArtCache::Shared().Get(ArtKind::Product, kAboutPicture, kAboutSize, dpr, [&] {
    return Draw(kAboutSize, dpr, [&](QPainter& p) {
      const QRectF all(QPointF(0, 0), QSizeF(kAboutSize));
      TableGround(p, all.adjusted(2, 2, -2, -2), 16);
      Fan(p, {13, 25, 37}, QPointF(all.center().x(), 190), 168, 80, 12, dpr);
    });
  });
}

}  // namespace lumbra
