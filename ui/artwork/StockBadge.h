#pragma once
// The badge on the stock that says how many rows it has still to deal.

#include <QPointF>

class QPainter;

namespace lumbra {

// Draws the badge for `rows` as a disc of `radius` round `centre`, in the
// painter's own units, from outlines only, so it is sharp at every scale.
void PaintStockBadge(QPainter& p, QPointF centre, qreal radius, int rows);

}  // namespace lumbra
