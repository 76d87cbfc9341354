#pragma once
// The table (PicBack): a scene in twips, with the 104 card sprites and the
// pile markers. Fitted to the window, the view scales the whole table to
// the largest size the area holds; fixed, it shows 15 twips to a pixel.
// Either way every picture is rendered for the scale on screen. It is the
// engine's sprite host (what a move shows) and hands the sprites' mouse and
// the keyboard to play; what play announces goes to the main window.

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "HintAsker.h"
#include "HintMarker.h"
#include "OrvCard.h"
#include "OrvEmpty.h"
#include "StockCount.h"
#include "TableMarks.h"
#include "TableStill.h"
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

  // Shows a hinted move for about two seconds: the cards lifted a little
  // and aglow with an arrow to where they would land, or the stock aglow.
  // Any click or key takes it away sooner.
  void ShowHint(const HintPlace& place);
  void ClearHint();
  bool HintShown() const { return mHint.isVisible(); }
  const HintMarker& HintMark() const { return mHint; }
  static constexpr int kHintMilliseconds = 2000;
  static constexpr int kHintLift = 120;  // twips the hinted cards rise

  // Fitted to its area (the view scales the table) or the fixed table of
  // 15 twips to a pixel.
  void SetFit(bool fit);
  bool Fit() const { return mFit; }
  // Logical pixels on screen per pixel of the fixed table (1 when fixed).
  qreal Scale() const { return mScale; }
  // The scale that shows the whole table in `area` as large as it goes.
  // Pictures are rendered at a device ratio exact in hundredths, so the
  // scale is rounded down to one whose ratio is.
  static qreal FitScale(QSizeF area, qreal devicePixelRatio);
  static QSize FixedSize() { return {kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel}; }

  OrvCard* PicCards(int i) const { return mCards[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicHome(int i) const { return mHome[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicRight(int i) const { return mRight[static_cast<std::size_t>(i)].get(); }
  OrvEmpty* PicStock() const { return mStock.get(); }
  const StockCount& StockBadge() const { return *mStockCount; }
  mPlay* Play() const { return mPointerPlay.get(); }
  const TableMarks& Marks() const { return *mMarks; }
  const DragShadow& Shadow() const { return *mShadow; }

  // The keyboard's "deal a row", wherever its focus is.
  void DealRow();

  // Undo All, Redo All and Replay All are long: while one runs (between
  // BeginLong and EndLong) the whole window is painted at every step, the
  // clock goes on, and a click or a key shows the rest of it at once. The
  // input that asked for that goes no further; a request to close the
  // window is carried out once the animation is over.
  void BeginLong();
  void EndLong();
  bool Hurried() const { return mHurry; }
  // Inside a long animation: show the rest at once, as a click would.
  void Hurry() {
    if (mLong > 0) mHurry = true;
  }
  // Animation steps put on the screen since the table was made.
  qint64 StepsShown() const { return mStepsShown; }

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
  void CardDoubleClick(int16_t picId) override;

 signals:
  // An animation has kept the event loop waiting for half a second: the
  // clock should show the time.
  void AnimationTick();
  // A card or the stock was pressed (or a key played): the player is about to move.
  void Pressed();

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The ratio of device pixels to table pixels pictures are rendered for.
  qreal Ratio() const;
  void ApplyScale();
  void RefreshFaces();
  // The stock's badge follows once the move under way has settled.
  void FollowStockSoon();
  // Brings the focus frame, the target marks and the drag shadow up to play.
  void UpdateMarks();
  // Between two animation steps: the rest of the window and the clock.
  void BetweenSteps();
  // The shadow under the held run, above the marks and under the run.
  void FollowShadow();
  // Something on the table changes: the still picture under a dragged run
  // is let go (for a card, only when the card is in it).
  void ThawStill();
  void CardChanging(int16_t picId);

  QGraphicsScene mScene;
  HintMarker mHint;
  std::vector<OrvCard*> mLifted;
  QTimer mHintTimer;
  HintCloser mHintCloser{[this] { ClearHint(); }};
  cArray* mTable = nullptr;
  std::unique_ptr<mPlay> mPointerPlay;
  std::array<std::unique_ptr<OrvCard>, kMaxCards> mCards;
  std::array<std::unique_ptr<OrvEmpty>, kMaxHomePiles> mHome;
  std::array<std::unique_ptr<OrvEmpty>, kMaxGoalPiles> mRight;
  std::unique_ptr<OrvEmpty> mStock;
  std::unique_ptr<StockCount> mStockCount;
  std::unique_ptr<TableMarks> mMarks;
  std::unique_ptr<DragShadow> mShadow;
  TableStill mStill;
  int mLong = 0;
  bool mHurry = false;
  bool mCloseAsked = false;
  qint64 mStepsShown = 0;
  QElapsedTimer mSinceOutside;
  QElapsedTimer mSinceTick;
  bool mStockFollowQueued = false;
  const cData& mData;
  cPictures mPictures;
  bool mBackgroundSet = false;  // SetBG has been called: the stored background shows
  qreal mRatio = 0;
  qreal mScale = 1;
  bool mFit = false;
  // Resizing the window renders nothing until it has rested a moment.
  QTimer mRender;
  qreal mFront = 0;
  int mStepHold = 10;
  bool mDragging = false;
  QElapsedTimer mStepClock;
};

}  // namespace lumbra
