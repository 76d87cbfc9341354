#pragma once
// The 16 pile markers, drawn where a pile lies empty: 0 to 12 the rank
// that alone may fill an empty tableau pile, 13 an empty foundation, 14 an
// empty tableau pile any card may fill, 15 the stock. Pale outlines that
// sit on any background.

#include <QPixmap>
#include <QSize>

namespace lumbra {

inline constexpr int kMarkerCount = 16;
inline constexpr int kFoundationMarker = 13;
inline constexpr int kAnyCardMarker = 14;
inline constexpr int kStockMarker = 15;

QPixmap PileMarker(int number, QSize logical, qreal dpr);
QPixmap RenderPileMarker(int number, QSize logical, qreal dpr);

}  // namespace lumbra
