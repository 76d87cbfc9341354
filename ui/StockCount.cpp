#include "StockCount.h"

#include <QPainter>

#include "StockBadge.h"
#include "cArray.h"

namespace lumbra {

namespace {
// In table units: the badge sits over the top card's lower right corner,
// standing out from the card's edge a little as a badge does.
constexpr qreal kRadius = 165;
constexpr qreal kInset = 130;
}  // namespace

StockCount::StockCount() {
  setAcceptedMouseButtons(Qt::NoButton);  // a press goes to the stock beneath
  setVisible(false);
}

void StockCount::Follow(const cArray& table, qreal topZ) {
  const int rows = table.Dealing() ? 0 : table.StockRows();
  const int16_t top = table.GetTopPicID(Stock, 0);
  if (rows == 0 || top < 0) {
    mRows = 0;
    setVisible(false);
    return;
  }
  const CardRecord& card = table.Card(top);
  setPos(card.Left + kCardWidth - kInset, card.Top + kCardHeight - kInset);
  setZValue(topZ + 0.5);
  if (rows != mRows) {
    mRows = rows;
    setToolTip(rows == 1 ? QStringLiteral("1 row left to deal") : QStringLiteral("%1 rows left to deal").arg(rows));
    update();
  }
  setVisible(true);
}

QRectF StockCount::boundingRect() const {
  // Room for the shadow below the disc.
  return QRectF(-kRadius * 1.2, -kRadius * 1.2, kRadius * 2.4, kRadius * 2.5);
}

void StockCount::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (mRows > 0) PaintStockBadge(*painter, QPointF(0, 0), kRadius, mRows);
}

}  // namespace lumbra
