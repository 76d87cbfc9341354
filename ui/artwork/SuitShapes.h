#pragma once
// The four suit signs and the rank letters as outlines, made once and
// reused by faces, court cards, markers and icons.

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace lumbra {

namespace suit {
inline constexpr int kSpades = 0;
inline constexpr int kHearts = 1;
inline constexpr int kClubs = 2;
inline constexpr int kDiamonds = 3;
}  // namespace suit

// A suit sign 100 units high centred on (0, 0).
const QPainterPath& SuitPath(int suit);
// The ink of a suit: near-black for spades and clubs, red for the others.
QColor SuitInk(int suit);
bool IsRedSuit(int suit);

// "A", "2" ... "10", "J", "Q", "K" for ranks 0 to 12.
QString RankLabel(int rank);
// The rank label as an outline whose capital height is 100 units, its
// horizontal centre on x = 0 and its baseline on y = 0 (so it spans y -100
// to 0). Narrow enough that "10" fits where a single letter does.
const QPainterPath& RankPath(int rank);

// Draws a suit sign of the given height centred at `centre`, upside down
// when `flipped` (as pips in the lower half of a card are).
void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool flipped, const QColor& ink);

}  // namespace lumbra
