/*
 * Draws the toolbar icons as vector art on a 32 x 32 grid and hands them out as QIcons. Paint
 * chooses the picture by its key string, RenderToolIcon checks the key against ToolIconKeys and
 * scales the grid to the requested side, and ToolIcon builds one QIcon per key, kept in a static
 * hash, over a ToolIconEngine that renders each side on first request and keeps it. A key outside
 * the list gives a null pixmap or icon.
 */
#include "ToolIcons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include "ArtCache.h"
#include "SuitShapes.h"

namespace lumbra {
namespace {

// Every icon is drawn on a 32 x 32 grid.
const QColor kOutline(0x26, 0x2c, 0x38);
const QColor kBlue(0x3a, 0x78, 0xd6);
const QColor kGreen(0x2e, 0x9c, 0x52);
const QColor kGold(0xe8, 0xb0, 0x2e);
const QColor kRed(0xd4, 0x40, 0x38);
const QColor kPaper(0xfd, 0xfd, 0xfa);

QPen Outline(qreal w = 1.6) { return QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The rectangle is rebuilt round the origin after moving to r's centre, so rotating by `angle`
// degrees turns the card in place.
void Card(QPainter& p, const QRectF& r, qreal angle = 0) {
  p.save();
  p.translate(r.center());
  p.rotate(angle);
  // A firm edge: at toolbar size a hairline leaves a white card on a light
  // toolbar looking greyed out.
  p.setPen(Outline(2.2));
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()), 2.5, 2.5);
  p.restore();
}

// A curved arrow turning left (or right when mirrored), as undo and redo.
void TurnArrow(QPainter& p, bool right, const QColor& fill) {
  p.save();
  // Translating by 32 and flipping x maps x to 32 - x, so one drawing serves both directions.
  if (right) {
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  QPainterPath arrow;
  arrow.moveTo(4, 13);
  arrow.lineTo(13, 4);
  arrow.lineTo(13, 9);
  arrow.cubicTo(24, 9, 30, 15, 29, 27);
  arrow.cubicTo(26, 20, 21, 17, 13, 17);
  arrow.lineTo(13, 22);
  arrow.closeSubpath();
  p.setPen(Outline());
  p.setBrush(fill);
  p.drawPath(arrow);
  p.restore();
}

// Two filled arrowheads pointing left, or right when mirrored the same way as TurnArrow.
void Triangles(QPainter& p, bool right) {
  p.save();
  if (right) {
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  p.setPen(Outline());
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF{{15, 7}, {15, 25}, {3, 16}});
  p.drawPolygon(QPolygonF{{28, 7}, {28, 25}, {16, 16}});
  p.restore();
}

void Paint(QPainter& p, const QString& key) {
  if (key == QLatin1String("New")) {
    Card(p, QRectF(7, 5, 17, 23));
    DrawSuit(p, suit::kSpades, QPointF(15.5, 17), 10, false, kOutline);
    p.setPen(Outline(1.2));
    p.setBrush(kGold);
    QPainterPath star;
    // Ten points every 36 degrees from straight up, alternating radius 7 and 3, form a
    // five-pointed star centred at (24, 8).
    for (int i = 0; i < 10; ++i) {
      const qreal r = (i % 2) ? 3.0 : 7.0;
      const qreal a = -M_PI / 2 + i * M_PI / 5;
      const QPointF pt(24 + r * std::cos(a), 8 + r * std::sin(a));
      // The first point starts the path; the rest extend it.
      i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
  } else if (key == QLatin1String("Select")) {
    Card(p, QRectF(5, 7, 14, 19), -15);
    Card(p, QRectF(9, 5, 14, 19), 0);
    Card(p, QRectF(13, 7, 14, 19), 15);
    DrawSuit(p, suit::kHearts, QPointF(20.5, 16.5), 8, false, kRed);
  } else if (key == QLatin1String("Restart")) {
    QPainterPath ring;
    // Qt measures arcs counterclockwise; starting at 60 degrees and sweeping 280 leaves an
    // 80-degree gap where the arrowhead goes.
    ring.arcMoveTo(QRectF(5, 5, 22, 22), 60);
    ring.arcTo(QRectF(5, 5, 22, 22), 60, 280);
    // The ring is stroked wide and dark, then narrower in green, leaving a dark edge (6.2 - 3.4) /
    // 2 = 1.4 units wide on each side.
    p.setPen(QPen(kOutline, 6.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
    p.setPen(QPen(kGreen, 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ring);
    p.setPen(Outline(1.4));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{17, 2}, {28, 6}, {19, 13}});
  } else if (key == QLatin1String("Autoplay")) {
    Card(p, QRectF(4, 7, 16, 22));
    DrawSuit(p, suit::kClubs, QPointF(12, 18), 9, false, kOutline);
    p.setPen(Outline(1.3));
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF{{24, 2}, {17, 16}, {22, 16}, {19, 29}, {29, 12}, {24, 12}, {27, 2}});
  } else if (key == QLatin1String("Undo") || key == QLatin1String("Redo")) {
    TurnArrow(p, key == QLatin1String("Redo"), kBlue);
  } else if (key == QLatin1String("Back") || key == QLatin1String("Forward")) {
    Triangles(p, key == QLatin1String("Forward"));
  } else if (key == QLatin1String("ReplayStop")) {
    p.setPen(Outline());
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(7, 7, 18, 18), 2.5, 2.5);
  } else if (key == QLatin1String("Statistics")) {
    p.setPen(Outline());
    const QColor bars[] = {kBlue, kGreen, kGold};
    const qreal heights[] = {12, 20, 15};
    for (int i = 0; i < 3; ++i) {
      p.setBrush(bars[i]);
      // Bars stand on y 28, 8 units apart; the middle one, 20 high, spans y 8 to 28.
      p.drawRect(QRectF(5 + i * 8.0, 28 - heights[i], 6, heights[i]));
    }
    p.drawLine(QPointF(3, 28.5), QPointF(29, 28.5));
  } else if (key == QLatin1String("Help")) {
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(19);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
  } else if (key == QLatin1String("Highscore")) {
    QPainterPath cup;
    cup.moveTo(9, 5);
    cup.lineTo(23, 5);
    cup.cubicTo(23, 15, 20, 19, 16, 20);
    cup.cubicTo(12, 19, 9, 15, 9, 5);
    cup.closeSubpath();
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    // Qt arcs take sixteenths of a degree: the left handle is the half circle from 90 to 270
    // degrees, the right one from -90 to 90.
    p.drawArc(QRectF(4, 7, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20, 7, 8, 8), -90 * 16, 180 * 16);
    p.setBrush(kGold);
    p.drawPath(cup);
    p.drawRect(QRectF(14.5, 20, 3, 4));
    p.drawRoundedRect(QRectF(9, 24, 14, 4), 1, 1);
  } else if (key == QLatin1String("Hint")) {
    // A lit bulb: the idea the solver lends.
    p.setPen(QPen(kGold, 2, Qt::SolidLine, Qt::RoundCap));
    // Five short rays spread around the top of the bulb.
    for (const QLineF& ray : {QLineF(16, 1, 16, 3.5), QLineF(5, 5, 7, 7), QLineF(27, 5, 25, 7), QLineF(1.5, 14, 4, 14),
                              QLineF(30.5, 14, 28, 14)})
      p.drawLine(ray);
    QPainterPath bulb;
    bulb.moveTo(12, 22);
    bulb.cubicTo(12, 18, 7, 17, 7, 13);
    bulb.cubicTo(7, 8, 11, 5, 16, 5);
    bulb.cubicTo(21, 5, 25, 8, 25, 13);
    bulb.cubicTo(25, 17, 20, 18, 20, 22);
    bulb.closeSubpath();
    p.setPen(Outline());
    p.setBrush(kGold);
    p.drawPath(bulb);
    p.setBrush(QColor(0xb8, 0xbc, 0xc4));
    p.drawRoundedRect(QRectF(11.5, 22, 9, 3.5), 1, 1);
    p.drawRoundedRect(QRectF(12.5, 25.5, 7, 3.5), 1, 1);
    p.setPen(QPen(kPaper, 1.6, Qt::SolidLine, Qt::RoundCap));
    // A pale arc inside the bulb's upper left.
    p.drawArc(QRectF(10, 8, 8, 8), 100 * 16, 70 * 16);
  } else if (key == QLatin1String("Close")) {
    // As with the ring, a 7-wide dark stroke under a 4-wide red one leaves a 1.5-unit edge.
    p.setPen(QPen(kOutline, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
  }
}

}  // namespace

// The only keys Paint draws; RenderToolIcon and ToolIcon reject every other key.
const QStringList& ToolIconKeys() {
  static const QStringList keys{QStringLiteral("New"),        QStringLiteral("Select"),     QStringLiteral("Restart"),
                                QStringLiteral("Autoplay"),   QStringLiteral("Undo"),       QStringLiteral("Redo"),
                                QStringLiteral("Back"),       QStringLiteral("ReplayStop"), QStringLiteral("Forward"),
                                QStringLiteral("Statistics"), QStringLiteral("Help"),       QStringLiteral("Highscore"),
                                QStringLiteral("Close"),      QStringLiteral("Hint")};
  return keys;
}

QPixmap RenderToolIcon(const QString& key, int size, qreal dpr) {
  // Unknown keys and non-positive sizes give a null pixmap.
  if (!ToolIconKeys().contains(key) || size <= 0) return {};
  QPixmap pic = NewPixmap(QSize(size, size), dpr);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Maps the 32-unit grid onto `size` logical pixels.
  p.scale(size / 32.0, size / 32.0);
  Paint(p, key);
  return pic;
}

namespace {
// Renders an icon at the size it is asked for, when it is first asked for,
// and keeps only those sizes: rendering every size a toolbar might ask for
// beforehand held about 80 kB an icon, almost all of it never shown.
class ToolIconEngine : public QIconEngine {
 public:
  explicit ToolIconEngine(QString key) : mKey(std::move(key)) {}
  // A clone carries only the key, so it starts with no rendered sizes.
  QIconEngine* clone() const override { return new ToolIconEngine(mKey); }
  QString key() const override { return QStringLiteral("lumbra-tool"); }

  // Always square: a 48 x 24 request reports 24 x 24.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    // operator[] inserts a null pixmap for a new side and returns a reference into the hash, so
    // the render below is stored in place.
    QPixmap& plain = mRendered[side];
    if (plain.isNull()) plain = RenderToolIcon(mKey, side, 1.0);
    // Normal and Active share the one stored render.
    if (mode == QIcon::Normal || mode == QIcon::Active) return plain;
    // The disabled and selected looks as Qt derives them from plain pixels.
    return QIcon(plain).pixmap(QSize(side, side), mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Asks for device pixels, so a 24 x 24 rect at ratio 2 renders a 48-pixel side, then tags it
    // with the ratio so it fills 24 logical units.
    QPixmap pic = pixmap(rect.size() * dpr, mode, state);
    pic.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, pic);
  }

 private:
  QString mKey;
  QHash<int, QPixmap> mRendered;  // by side in device pixels
};
}  // namespace

QIcon ToolIcon(const QString& key) {
  // Unknown keys give a null icon and nothing is stored.
  if (!ToolIconKeys().contains(key)) return {};
  // One QIcon per key for the whole run; copies handed out share its engine, and with it the
  // renders it has kept.
  static QHash<QString, QIcon> icons;
  auto it = icons.find(key);
  if (it != icons.end()) return *it;
  QIcon icon(new ToolIconEngine(key));
  icons.insert(key, icon);
  return icon;
}

}  // namespace lumbra
