#pragma once
// The table (PicBack): a scene in twips shown at 15 twips to a pixel, with
// the 104 card sprites and the pile markers. It is the engine's sprite host
// (what a move shows) and hands the sprites' mouse to pointer play; what
// play announces goes to the main window, not through here.

#include <QElapsedTimer>
#include <QGraphicsView>
#include <array>
#include <memory>

#include "OrvCard.h"
#include "OrvEmpty.h"
#include "StockCount.h"
#include "cPictures.h"
#include "SpriteHost.h"
#include "mPlay.h"

namespace lumbra {

class cData;

class CardTable : public QGraphicsView, public SpriteHost, public SpriteEvents {
  Q_OBJECT
 public:
  explicit CardTable(const cData& data, QWidget* parent = nullptr);
  ~CardTable() override;

  // Builds the 104 card sprites over the model's records, with the stored deck's back.
  void CreateSprites(cArray& table);
  // Shows the stored card back and background again (after a change).
  void ApplyDeck();
  void SetBG();
  // How long each animation step stays on screen; 0 shows steps as fast as
  // the table paints (the tests).
  void SetStepHold(int milliseconds) { mStepHold = milliseconds; }

  OrvCard* PicCards(int i) const { return mCards[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicHome(int i) const { return mHome[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicRight(int i) const { return mRight[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicStock() const { return mStock.get(); }
  const StockCount& StockBadge() const { return *mStockCount; }
  mPlay* Play() const { return mPointerPlay.get(); }

  // SpriteHost
  void CardMoved(int16_t picId) override;
  void Repaint() override;
  void CardTurned(int16_t picId) override;
  void CardToFront(int16_t picId) override;
  void CardShown(int16_t picId, bool visible) override;
  void CardAssigned(int16_t picId) override;
  void ShowMarker(MarkerSet set, int16_t index, int16_t picture, int x, int y) override;
  void HideMarkers() override;
  // Paints the table at once, without the hold of a glide's step.
  void RepaintNow();

  // SpriteEvents
  void CardMouseDown(int16_t picId, double x, double y) override;
  void CardMouseMove(int16_t picId, double x, double y) override;
  void CardMouseUp(int16_t picId) override;

 signals:
  // A card or the stock was pressed: the player is about to move.
  void Pressed();

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;

 private:
  qreal Ratio() const;
  void RefreshFaces();
  // The stock's badge follows once the move under way has settled.
  void FollowStockSoon();

  QGraphicsScene mScene;
  cArray* mTable = nullptr;
  std::unique_ptr<mPlay> mPointerPlay;
  std::array<std::unique_ptr<OrvCard>, kMaxCards> mCards;
  std::array<std::unique_ptr<OrvEmpty>, kMaxHomePiles> mHome;
  std::array<std::unique_ptr<OrvEmpty>, kMaxGoalPiles> mRight;
  std::unique_ptr<OrvEmpty> mStock;
  std::unique_ptr<StockCount> mStockCount;
  bool mStockFollowQueued = false;
  const cData& mData;
  cPictures mPictures;
  QPixmap mBackground;
  qreal mRatio = 0;
  qreal mFront = 0;
  int mStepHold = 10;
  bool mDragging = false;
  QElapsedTimer mStepClock;
};

}  // namespace lumbra
