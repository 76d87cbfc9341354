#pragma once
// The table (PicBack): a scene in twips shown at 15 twips to a pixel, with
// the 104 card sprites and the pile markers. It shows what the engine tells
// it through the table host and hands the sprites' mouse to pointer play.

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "HintAsker.h"
#include "HintMarker.h"
#include "OrvCard.h"
#include "OrvEmpty.h"
#include "StockCount.h"
#include "cPictures.h"
#include "GameHost.h"
#include "mPlay.h"

namespace lumbra {

class CardTable : public QGraphicsView, public GameHost, public SpriteEvents {
  Q_OBJECT
 public:
  explicit CardTable(const cData& data, QWidget* parent = nullptr);
  ~CardTable() override;

  // What the table asks of the rest of the program.
  std::function<void(const QString&)> Sound;
  std::function<void()> Won;
  std::function<void(const QString&)> Caption;
  std::function<void()> Recent;
  // A card or the stock was pressed: the player is about to move.
  std::function<void()> Pressed;

  // Builds the 104 card sprites over the model's records, with the stored deck's back.
  void CreateSprites(cArray& table);
  // Shows the stored card back and background again (after a change).
  void ApplyDeck();
  void SetBG();
  // How long each animation step stays on screen; 0 shows steps as fast as
  // the table paints (the tests).
  void SetStepHold(int milliseconds) { mStepHold = milliseconds; }

  // Shows a hinted move for about two seconds: the cards lifted a little
  // and aglow with an arrow to where they would land, or the stock aglow.
  // Any click or key takes it away sooner.
  void ShowHint(const HintPlace& place);
  void ClearHint();
  bool HintShown() const { return mHint.isVisible(); }
  const HintMarker& HintMark() const { return mHint; }
  static constexpr int kHintMilliseconds = 2000;
  static constexpr int kHintLift = 120;  // twips the hinted cards rise

  OrvCard* PicCards(int i) const { return mCards[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicHome(int i) const { return mHome[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicRight(int i) const { return mRight[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicStock() const { return mStock.get(); }
  const StockCount& StockBadge() const { return *mStockCount; }
  mPlay* Play() const { return mPlayer.get(); }

  // TableHost
  void CardMoved(int16_t picId) override;
  void Repaint() override;
  void CardTurned(int16_t picId) override;
  void CardToFront(int16_t picId) override;
  void CardShown(int16_t picId, bool visible) override;
  void CardAssigned(int16_t picId) override;
  void ShowMarker(MarkerSet set, int16_t index, int16_t picture, int x, int y) override;
  void HideMarkers() override;
  void LetEventsRun() override;
  void GameWon() override;
  void RecentGamesChanged() override;
  void CaptionChanged(const QString& caption) override;

  // SpriteEvents
  void CardMouseDown(int16_t picId, double x, double y) override;
  void CardMouseMove(int16_t picId, double x, double y) override;
  void CardMouseUp(int16_t picId) override;

 protected:
  void OnPlaySound(const QString& name) override;
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  qreal Ratio() const;
  void RefreshFaces();
  // The stock's badge follows once the move under way has settled.
  void FollowStockSoon();

  QGraphicsScene mScene;
  HintMarker mHint;
  std::vector<OrvCard*> mLifted;
  QTimer mHintTimer;
  cArray* mTable = nullptr;
  std::unique_ptr<mPlay> mPlayer;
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
