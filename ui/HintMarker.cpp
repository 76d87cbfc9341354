#include "HintMarker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumbra {

namespace {
const QColor kGlow(255, 196, 40);
constexpr qreal kHalo = 150;  // twips the glow reaches beyond a card
constexpr qreal kRadius = 90;

// A soft halo: wide faint strokes under narrow strong ones.
void Glow(QPainter* p, const QRectF& r) {
  for (int i = 5; i >= 1; --i) {
    QColor c = kGlow;
    c.setAlpha(40 + (5 - i) * 40);
    p->setPen(QPen(c, i * 28.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(r, kRadius, kRadius);
  }
  p->setPen(QPen(QColor(255, 250, 225), 22));
  p->drawRoundedRect(r, kRadius, kRadius);
}
}  // namespace

void HintCloser::Start() {
  if (mOn) return;
  mOn = true;
  QCoreApplication::instance()->installEventFilter(this);
}

void HintCloser::Stop() {
  if (!mOn) return;
  mOn = false;
  QCoreApplication::instance()->removeEventFilter(this);
}

bool HintCloser::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
      if (mOn && mClose) mClose();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

HintMarker::HintMarker() {
  setZValue(1e9);  // above every card, however often cards came to the front
  setAcceptedMouseButtons(Qt::NoButton);
  setVisible(false);
}

void HintMarker::Mark(const QRectF& from, const QRectF& to) {
  prepareGeometryChange();
  mFrom = from;
  mTo = to;
  update();
}

QRectF HintMarker::boundingRect() const {
  QRectF r = mFrom;
  if (!mTo.isEmpty()) r = r.united(mTo);
  // The arrow's bow rises above both ends.
  return r.adjusted(-kHalo - 900, -kHalo - 900, kHalo + 900, kHalo + 900);
}

void HintMarker::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->setRenderHint(QPainter::Antialiasing);
  Glow(p, mFrom.adjusted(-40, -40, 40, 40));
  if (mTo.isEmpty()) return;

  // The target: a dashed outline where the cards would land.
  QColor fill = kGlow;
  fill.setAlpha(60);
  p->setBrush(fill);
  p->setPen(QPen(kGlow, 40, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
  p->drawRoundedRect(mTo, kRadius, kRadius);

  // The arrow: from the top of the moving cards to the middle of the
  // target's head, bowed upwards so it never hides the cards it crosses.
  const QPointF start(mFrom.center().x(), mFrom.top() + 360);
  const QPointF end(mTo.center().x(), mTo.top() + 360);
  const qreal span = std::abs(end.x() - start.x()) + std::abs(end.y() - start.y());
  const QPointF bow((start.x() + end.x()) / 2, std::min(start.y(), end.y()) - 300 - span * 0.15);
  QPainterPath path(start);
  path.quadTo(bow, end);
  const QPointF dir = end - bow;
  const qreal len = std::hypot(dir.x(), dir.y());
  const QPointF u = len > 0 ? dir / len : QPointF(0, 1);
  const QPointF n(-u.y(), u.x());
  const qreal head = 330;
  QPolygonF tip{end + u * 40, end - u * head + n * head * 0.6, end - u * head - n * head * 0.6};
  QPainterPath shaft;
  shaft.moveTo(start);
  shaft.quadTo(bow, end - u * head * 0.7);
  // Dark under light: visible on every background colour.
  p->setBrush(Qt::NoBrush);
  p->setPen(QPen(QColor(40, 28, 0, 200), 150, Qt::SolidLine, Qt::RoundCap));
  p->drawPath(shaft);
  p->setPen(QPen(kGlow, 90, Qt::SolidLine, Qt::RoundCap));
  p->drawPath(shaft);
  p->setPen(QPen(QColor(40, 28, 0, 200), 40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->setBrush(kGlow);
  p->drawPolygon(tip);
}

}  // namespace lumbra
