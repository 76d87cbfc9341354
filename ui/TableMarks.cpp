/*
 * Draws the hand's marks over the table and the shadow under a dragged run. TableMarks reads
 * everything from the table model and play objects given to Attach each time it paints. It paints
 * nothing until both are attached and a game runs, and its Follow only sets its z and asks for a
 * repaint. DragShadow keeps only the run's card count, and its Follow moves and restacks it at
 * each drag step.
 */
#include "TableMarks.h"

#include <QPainter>

#include "cArray.h"
#include "cGames.h"
#include "mPlay.h"
#include "mRules.h"

namespace lumbra {

namespace {
// In table units.
constexpr qreal kCorner = 90;
constexpr qreal kShadowOffset = 110;
constexpr qreal kShadowSoftness = 150;
constexpr int kShadowLayers = 5;

// A card's rectangle, lengthened by one fan step for each card after the first: three cards give
// kCardHeight + 2 * kFanStep.
QRectF CardRect(int left, int top, int cards = 1) {
  return QRectF(left, top, kCardWidth, kCardHeight + kFanStep * (cards - 1));
}
}  // namespace

TableMarks::TableMarks() {
  // Presses fall through to the cards beneath.
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(QGraphicsItem::ItemHasNoContents, false);
}

// The whole table, so a mark anywhere on it lies inside the item.
QRectF TableMarks::boundingRect() const { return QRectF(0, 0, kTableWidth, kTableHeight); }

// The card the drag holds while a drag is on, else the card the keyboard holds; -1 while no play
// is attached.
int16_t TableMarks::Held() const {
  if (!mHand) return -1;
  if (mHand->DragOn()) return mHand->Held();
  return mHand->KeyHeldCard();
}

std::vector<int> TableMarks::Targets() const {
  std::vector<int> piles;
  const int16_t held = Held();
  if (held < 0 || !mTable || !mTable->Events().GameRunning()) return piles;
  const CardRecord& c = mTable->Card(held);
  for (int j = 0; j < mTable->Games().Piles(Home); ++j)
    if (!(c.Cell == Home && c.Pile == j) && PileTakes(*mTable, j, held)) piles.push_back(j);
  return piles;
}

void TableMarks::Follow(qreal frontZ) {
  // Under a run on its way (its lowest card is brought to the front
  // first), over every other card.
  const bool moving = mHand && mHand->Moved();
  // Example: frontZ 200 with a three-card drag gives 196.5, and with no drag the marks go to 201.
  // update() is needed because paint reads the live state.
  setZValue(moving ? frontZ - mHand->DragCards() - 0.5 : frontZ + 1);
  update();
}

void TableMarks::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!mTable || !mHand || !mTable->Events().GameRunning()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  const cGames& g = mTable->Games();
  if (mTargetsOn) {
    // A quiet glow on the card a run would be laid on (or the empty place).
    painter->setPen(QPen(QColor(255, 236, 150, 200), 45));
    painter->setBrush(QColor(255, 236, 150, 45));
    for (int j : Targets()) {
      // A negative top is taken as place 0, the pile's first position.
      const int top = std::max<int>(mTable->GetTop(Home, j), 0);
      painter->drawRoundedRect(CardRect(g.GetCordX(Home, j, top), g.GetCordY(Home, j, top)).adjusted(-20, -20, 20, 20),
                               kCorner, kCorner);
    }
  }
  // The targets glow whenever they are on; the tint and the focus frame below appear only after
  // ShowFocus(true).
  if (!mFocusShown) return;
  const int16_t keyHeld = mHand->KeyHeldCard();
  if (keyHeld >= 0) {
    // The run the keyboard holds stands out in a warm tint.
    const CardRecord& c = mTable->Card(keyHeld);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 190, 60, 70));
    painter->drawRoundedRect(CardRect(c.Left, c.Top, mHand->KeyHeldCount()), kCorner, kCorner);
  }
  const PileBounds b = mHand->Bounds(mHand->Focus());
  const QRectF frame = QRectF(QPointF(b.Left, b.Top), QPointF(b.Right, b.Bottom)).adjusted(-70, -70, 70, 70);
  painter->setBrush(Qt::NoBrush);
  // The frame is stroked twice, a 75-wide dark pen under a 45-wide gold one, which leaves 15 units
  // of dark on each side of the gold line.
  painter->setPen(QPen(QColor(20, 20, 20, 150), 75));
  painter->drawRoundedRect(frame, kCorner + 40, kCorner + 40);
  painter->setPen(QPen(QColor(255, 214, 64), 45));
  painter->drawRoundedRect(frame, kCorner + 40, kCorner + 40);
}

DragShadow::DragShadow() {
  setAcceptedMouseButtons(Qt::NoButton);
  setVisible(false);
}

void DragShadow::Follow(int left, int top, int cards, qreal z) {
  if (cards != mCards) {
    // boundingRect depends on mCards, so Qt must be told before it changes.
    prepareGeometryChange();
    mCards = cards;
  }
  setPos(left, top);
  setZValue(z);
  setVisible(true);
}

QRectF DragShadow::boundingRect() const {
  // Wide enough for the largest layer: the softness on every side, plus the offset to the right
  // and below.
  return CardRect(0, 0, mCards)
      .adjusted(-kShadowSoftness, -kShadowSoftness, kShadowOffset + kShadowSoftness, kShadowOffset + kShadowSoftness);
}

void DragShadow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Layers of faint dark rounded cards, each a little wider: a soft edge
  // without blurring a picture at every step.
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor(0, 0, 0, 22));
  const QRectF base = CardRect(0, 0, mCards).translated(kShadowOffset, kShadowOffset);
  // Largest layer first. Every layer covers the card's centre, so there five alphas of 22 stack
  // while the outer ring gets one; grow runs 150, 120, 90, 60, 30.
  for (int i = kShadowLayers; i >= 1; --i) {
    const qreal grow = kShadowSoftness * i / kShadowLayers;
    painter->drawRoundedRect(base.adjusted(-grow, -grow, grow, grow), kCorner + grow, kCorner + grow);
  }
}

}  // namespace lumbra
