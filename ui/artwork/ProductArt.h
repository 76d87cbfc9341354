#pragma once
// The product's own pictures: the application icon, the splash picture,
// the title lettering the splash shows, and the about box's picture.

#include <QPixmap>
#include <QSize>

class QPainter;

namespace lumbra {

inline constexpr QSize kSplashSize{480, 300};
inline constexpr QSize kTitleSize{300, 84};
inline constexpr QSize kAboutSize{128, 128};

// Paints the application icon into the square (0, 0, size, size) of any
// device: a pixmap, or the SVG file the desktop installs.
void PaintAppIcon(QPainter& p, qreal size);
// The icon's picture at one size.
QPixmap RenderAppIcon(int size, qreal dpr);
// A table with a fan of cards and the product's name lettered over it,
// drawn anew at each call.
QPixmap SplashPicture(qreal dpr);
// The word "Lumbra" in gold letters on a transparent ground.
QPixmap TitlePicture(qreal dpr);
QPixmap AboutPicture(qreal dpr);

}  // namespace lumbra
