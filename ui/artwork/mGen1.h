#pragma once
// The general drawing routines behind the table background, the colour
// helpers and the result label. The arithmetic (fade bands, tile
// positions, colour parts) is exposed on its own so it can be checked
// without a screen.

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QColor;
class QPainter;

namespace lumbra {

// Part 1 red, 2 green, 3 blue of an RGB value (red + 256 * green +
// 65536 * blue); -1 for any other part and for a value that is no colour
// (above 0xFFFFFF, or negative).
int ColorPart(int64_t colour, int part);
// The RGB value the settings keep for a colour, and the colour of one
// (of its low three bytes).
int32_t PackColor(const QColor& c);
QColor UnpackColor(int64_t colour);

// The 256 bands of a fade fill, top to bottom: band 0 is the colour, band
// 255 black when `fade` is 1 and the colour itself otherwise.
inline constexpr int kFadeBands = 256;
std::array<QRgb, kFadeBands> FadeBands(int64_t colour, int fade);
// Draws those bands over a surface of `surface` logical pixels; the bands
// share the height evenly, as if the surface were 512 units tall. With
// `within` (in the surface's pixels) only the bands that meet it are drawn.
void FadeFill(QPainter& p, QSize surface, int64_t colour, int fade, const QRectF& within = {});

// Top-left corners of the tiles that cover a surface, row by row: steps of
// the tile's size from 0 while the step is at most the surface's size. An
// empty tile gives none.
QList<QPoint> TilePositions(QSize tile, QSize surface);
// Repeats picture `n` (a background picture or a card back) at its natural
// size over the surface; the last row and column are cut by it. Returns
// false, drawing nothing, when `n` names no picture. With `within` only the
// tiles that meet it are drawn.
bool TileFill(QPainter& p, QSize surface, int n, qreal dpr, const QRectF& within = {});

// Gives every card sprite, 0 to 103, the back picture `back`. Works with
// anything indexable that holds the sprites (pointers with DeckPic).
inline constexpr int kCardSprites = 104;
template <typename Sprites>
void ApplyDeckBack(const QPixmap& back, const Sprites& sprites) {
  const int n = std::min<int>(kCardSprites, static_cast<int>(std::size(sprites)));
  for (int i = 0; i < n; ++i) sprites[i]->DeckPic(back);
}

}  // namespace lumbra
