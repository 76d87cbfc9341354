#pragma once
// The pictures the table shows, rendered for a device pixel ratio. One place
// that the sprites ask, whoever draws the artwork.

#include <QBrush>
#include <QPixmap>

namespace lumbra::Pictures {

// Face 1 to 52 (suit × 13 + rank + 1) at the card's size of 71 × 96 pixels.
QPixmap Face(int face, qreal dpr);
// The card back of a deck picture number (501 to 544).
QPixmap Back(int deckIndex, qreal dpr);
// Pile marker 0 to 15.
QPixmap Marker(int n, qreal dpr);
// The table background for the stored background settings, 1032 × 747 pixels.
QPixmap Background(int bgIndex, int fade, int customColor, qreal dpr);

}  // namespace lumbra::Pictures
