#pragma once
// The 16 card backs, in five groups: Flowers (501-503), Garden (511-512),
// Geometry (521-523), Misc (531-533) and Nature (541-544). Each is a
// pattern in a panel inside a white margin, with the faces' outline.

#include <QPixmap>
#include <QSize>

namespace lumbra {

// Whether `number` names one of the 16 backs.
bool IsCardBack(int number);
// The back from the shared cache; null when the number names none.
QPixmap CardBack(int number, QSize logical, qreal dpr);
QPixmap RenderCardBack(int number, QSize logical, qreal dpr);

}  // namespace lumbra
