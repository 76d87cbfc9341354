#pragma once
// The figures of the jacks, queens and kings: a double-ended portrait in a
// frame, as on real court cards, in our own design. The king wears a
// pointed crown and a beard and holds a sword, the queen a pearl tiara and
// a rose, the jack a feathered cap and a halberd; each suit has its own
// robe colours.

#include <QRectF>

class QPainter;

namespace lumbra {

// Draws the court card of `rank` (10 jack, 11 queen, 12 king) into `frame`.
void PaintCourt(QPainter& p, int suit, int rank, const QRectF& frame);

}  // namespace lumbra
