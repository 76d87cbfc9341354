#pragma once
// The 33 background pictures in eight groups: Bricks (1-5), Marbles
// (11-13), Paper (21-25), Rocks (31-34), Stars (41-43), Surfaces (51-55),
// Water (61-65), Wood (71-73). Each is a tile that repeats without a seam,
// muted so that cards stand out on it.

#include <QPixmap>
#include <QSize>

namespace lumbra {

// The natural size of every background tile, in logical pixels.
inline constexpr QSize kBackgroundTile{160, 160};

bool IsBackgroundPicture(int number);
// The tile from the shared cache; null when the number names none.
QPixmap BackgroundTile(int number, qreal dpr);
QPixmap RenderBackgroundTile(int number, qreal dpr);

}  // namespace lumbra
