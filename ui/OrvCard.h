#pragma once
// One card on the table. The engine's card record is the card; the sprite
// shows its face or back where the record says and reports the mouse.

#include <QGraphicsItem>
#include <QPixmap>

#include <functional>

#include "cArray.h"

namespace lumbra {

class SpriteEvents;

class OrvCard : public QGraphicsItem {
 public:
  OrvCard(int16_t picId, const CardRecord& record, SpriteEvents& events);

  int16_t PicID() const { return mPicId; }
  int16_t Cell() const { return mRecord.Cell; }
  int16_t Pile() const { return mRecord.Pile; }
  int16_t Pos() const { return mRecord.Pos; }
  int16_t Num() const { return mRecord.mNum; }
  int16_t Suit() const { return mRecord.mSuit; }
  int16_t Suitpile() const { return mRecord.mSuitPile; }
  int16_t Color() const { return mRecord.Color(); }
  int32_t FaceMode() const { return mRecord.FaceMode; }
  // Which picture the sprite shows at the moment (what a player sees).
  bool ShowsFace() const { return mShowsFace; }
  // The picture shown, as rendered (its size tells the scale it was drawn for).
  const QPixmap& Picture() const { return mShowsFace ? mFace : mBack; }

  // A null picture leaves the sprite as it is.
  void DeckPic(const QPixmap& pic);
  void MainPic(const QPixmap& pic);
  // The face, drawn by `render` once the card first shows it: most cards
  // of a deal lie face down, and their faces need not be drawn or held.
  void MainPic(std::function<QPixmap()> render);
  // Shows the back or the face as the record's face mode says.
  void Refreshcard();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QPointF WithinCard(const QPointF& scenePos) const;

  int16_t mPicId;
  const CardRecord& mRecord;
  SpriteEvents& mEvents;
  QPixmap mBack;
  QPixmap mFace;
  std::function<QPixmap()> mRenderFace;  // draws mFace when it is first shown
  bool mShowsFace = false;
};

// Who listens to the sprites' mouse: the table, which passes it to play.
class SpriteEvents {
 public:
  virtual ~SpriteEvents() = default;
  virtual void CardMouseDown(int16_t picId, double x, double y) = 0;
  virtual void CardMouseMove(int16_t picId, double x, double y) = 0;
  virtual void CardMouseUp(int16_t picId) = 0;
  // A double click of the left button, in place of its second press.
  virtual void CardDoubleClick(int16_t picId) { (void)picId; }
  virtual void MarkerClick() {}
};

// Paints a picture unscaled at the device pixel grid, so cards rendered for
// the screen's pixel ratio stay sharp whatever the view's scale.
void PaintPixmapAt(QPainter* painter, const QRectF& itemRect, const QPixmap& pic);

}  // namespace lumbra
