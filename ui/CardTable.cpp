#include "CardTable.h"

#include <QPainter>
#include <QThread>
#include <QTimer>

#include "cData.h"
#include "mGen1.h"

namespace lumbra {

CardTable::CardTable(const cData& data, QWidget* parent) : QGraphicsView(parent), mData(data), mPictures(data) {
  mScene.setSceneRect(0, 0, kTableWidth, kTableHeight);
  // Cards move all the time; an index would be rebuilt at every step.
  mScene.setItemIndexMethod(QGraphicsScene::NoIndex);
  setScene(&mScene);
  setTransform(QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // No background cache: the background already is one table-sized
  // pixmap, and a cached copy would hold a second one for nothing.
  setCacheMode(QGraphicsView::CacheNone);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setFixedSize(kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel);
  setFocusPolicy(Qt::NoFocus);
  mStepClock.start();

  for (auto& m : mHome) {
    m = std::make_unique<OrvEmpty>();
    mScene.addItem(m.get());
  }
  for (auto& m : mRight) {
    m = std::make_unique<OrvEmpty>();
    mScene.addItem(m.get());
  }
  mStock = std::make_unique<OrvEmpty>(this);
  mScene.addItem(mStock.get());
  mStockCount = std::make_unique<StockCount>();
  mScene.addItem(mStockCount.get());
}

CardTable::~CardTable() {
  // The sprites belong to the arrays, not to the scene.
  for (QGraphicsItem* item : mScene.items()) mScene.removeItem(item);
}

qreal CardTable::Ratio() const { return devicePixelRatioF(); }

void CardTable::CreateSprites(cArray& table) {
  mTable = &table;
  mPointerPlay = std::make_unique<mPlay>(table);
  for (int i = 0; i < kMaxCards; ++i) {
    if (mCards[static_cast<std::size_t>(i)]) mScene.removeItem(mCards[static_cast<std::size_t>(i)].get());
    auto card = std::make_unique<OrvCard>(static_cast<int16_t>(i), table.Card(i), *this);
    mScene.addItem(card.get());
    mCards[static_cast<std::size_t>(i)] = std::move(card);
  }
  mRatio = Ratio();
  ApplyDeck();
}

void CardTable::ApplyDeck() {
  std::array<OrvCard*, kMaxCards> sprites{};
  for (int i = 0; i < kMaxCards; ++i) sprites[static_cast<std::size_t>(i)] = PicCards(i);
  if (sprites[0]) ApplyDeckBack(mPictures.DeckPic(Ratio()), sprites);
}

void CardTable::SetBG() {
  mBackground =
      mPictures.Background(mData.BGIndex(), QSize(kTableWidth / kTwipsPerPixel, kTableHeight / kTwipsPerPixel),
                           mData.Fade(), mData.CustomColor(), Ratio());
  viewport()->update();
}

void CardTable::RefreshFaces() {
  // The window moved to a screen of another pixel ratio: render anew.
  mRatio = Ratio();
  ApplyDeck();
  SetBG();
  for (auto& c : mCards)
    if (c) CardAssigned(c->PicID());
}

void CardTable::drawBackground(QPainter* painter, const QRectF& rect) {
  if (mTable && !qFuzzyCompare(mRatio, Ratio())) RefreshFaces();
  if (mBackground.isNull()) {
    painter->fillRect(rect, QColor(0, 90, 0));
    return;
  }
  PaintPixmapAt(painter, sceneRect(), mBackground);
}

void CardTable::CardMoved(int16_t picId) {
  mCards[static_cast<std::size_t>(picId)]->setPos(mTable->Card(picId).Left, mTable->Card(picId).Top);
  FollowStockSoon();
}

void CardTable::FollowStockSoon() {
  // A card's new address is written after it has been shown in place, and
  // a row deal or an undo moves many cards before control comes back; the
  // count is worth showing only once the whole move is done. While a new
  // game is dealt there is nothing to count yet: look again shortly.
  if (mStockFollowQueued || !mTable) return;
  mStockFollowQueued = true;
  QTimer::singleShot(mTable->Dealing() ? 40 : 0, this, [this] {
    mStockFollowQueued = false;
    const int16_t top = mTable->GetTopPicID(Stock, 0);
    mStockCount->Follow(*mTable, top < 0 ? 0 : PicCards(top)->zValue());
    if (mTable->Dealing()) FollowStockSoon();
  });
}

void CardTable::Repaint() {
  if (mDragging) {
    viewport()->update();  // a drag paints at the pace of the pointer
    return;
  }
  viewport()->repaint();
  // Each step of a glide stays on screen for about a frame; the thread
  // sleeps, so no input reaches the table while a card is in motion.
  const qint64 left = mStepHold - mStepClock.elapsed();
  if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  mStepClock.restart();
}

void CardTable::CardTurned(int16_t picId) { mCards[static_cast<std::size_t>(picId)]->Refreshcard(); }

void CardTable::CardToFront(int16_t picId) {
  mFront += 1;
  mCards[static_cast<std::size_t>(picId)]->setZValue(mFront);
}

void CardTable::CardShown(int16_t picId, bool visible) {
  OrvCard* c = mCards[static_cast<std::size_t>(picId)].get();
  c->setVisible(visible);
  c->Refreshcard();
}

void CardTable::CardAssigned(int16_t picId) {
  mCards[static_cast<std::size_t>(picId)]->MainPic(mPictures.MainPic(mTable->Card(picId).Face(), Ratio()));
}

void CardTable::ShowMarker(MarkerSet set, int16_t index, int16_t picture, int x, int y) {
  OrvEmpty* m = nullptr;
  switch (set) {
    case MarkerSet::Home: m = index < kMaxHomePiles ? PicHome(index) : nullptr; break;
    case MarkerSet::Goal: m = index < kMaxGoalPiles ? PicRight(index) : nullptr; break;
    case MarkerSet::Stock: m = PicStock(); break;
  }
  if (!m) return;
  m->Pic(mPictures.RightPic(picture, Ratio()), picture);
  m->setPos(x, y);
  m->setVisible(true);
}

void CardTable::HideMarkers() {
  for (auto& m : mHome) m->setVisible(false);
  for (auto& m : mRight) m->setVisible(false);
  mStock->setVisible(false);
  FollowStockSoon();
}

void CardTable::RepaintNow() { viewport()->repaint(); }

void CardTable::CardMouseDown(int16_t picId, double x, double y) {
  emit Pressed();
  if (mPointerPlay) mPointerPlay->CardMouseDown(picId, x, y);
}

void CardTable::CardMouseMove(int16_t picId, double x, double y) {
  if (!mPointerPlay) return;
  mDragging = true;
  mPointerPlay->CardMouseMove(picId, x, y);
  mDragging = false;
}

void CardTable::CardMouseUp(int16_t picId) {
  if (mPointerPlay) mPointerPlay->CardMouseUp(picId);
}

}  // namespace lumbra
