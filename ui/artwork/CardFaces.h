#pragma once
// The 52 card faces, drawn like real playing cards: rounded corners, a thin
// border, rank and suit in two opposite corners, pips where real cards
// have them, one large pip on the aces and a figure on each court card.
//
// Faces are numbered 1 to 52: face = suit * 13 + rank + 1, suits 0 spades,
// 1 hearts, 2 clubs, 3 diamonds, ranks 0 (Ace) to 12 (King).

#include <QPixmap>
#include <QSize>

class QPainter;

namespace lumbra {

// The normal size of a card: 1065 x 1440 table units at 15 units a pixel.
inline constexpr QSize kCardPixels{71, 96};
inline constexpr int kFaceCount = 52;

// The face, from the shared cache; null for a number outside 1 to 52.
QPixmap CardFace(int face, QSize logical = kCardPixels, qreal dpr = 1.0);
// Draws a face afresh, bypassing the cache.
QPixmap RenderCardFace(int face, QSize logical, qreal dpr);

// The card's white blank with its border, in 71 x 96 units; shared by the
// faces and the backs so both have exactly the same outline.
void PaintCardBlank(QPainter& p, const QColor& fill);
// The rounded outline itself.
QPainterPath CardOutline();

}  // namespace lumbra
