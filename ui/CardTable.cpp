#include "CardTable.h"

#include <QApplication>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include "cData.h"
#include "mGen1.h"

namespace lumbra {

CardTable::CardTable(const cData& data, QWidget* parent) : QGraphicsView(parent), GameHost(data), mData(data), mPictures(data) {
  mScene.setSceneRect(0, 0, kTableWidth, kTableHeight);
  // Cards move all the time; an index would be rebuilt at every step.
  mScene.setItemIndexMethod(QGraphicsScene::NoIndex);
  setScene(&mScene);
  setTransform(QTransform::fromScale(1.0 / 15, 1.0 / 15));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // No background cache: the background already is one table-sized
  // pixmap, and a cached copy would hold a second one for nothing.
  setCacheMode(QGraphicsView::CacheNone);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setFixedSize(kTableWidth / 15, kTableHeight / 15);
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
  mScene.addItem(&mHint);
  mHintTimer.setSingleShot(true);
  mHintTimer.setInterval(kHintMilliseconds);
  connect(&mHintTimer, &QTimer::timeout, this, &CardTable::ClearHint);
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
  mPlayer = std::make_unique<mPlay>(table);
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
  mBackground = mPictures.Background(mData.BGIndex(), QSize(kTableWidth / 15, kTableHeight / 15), mData.Fade(),
                                     mData.CustomColor(), Ratio());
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

void CardTable::ShowHint(const HintPlace& place) {
  ClearHint();
  QRectF from;
  QRectF to;
  if (place.stock) {
    const int16_t top = mTable ? mTable->GetTopPicID(Stock, 0) : -1;
    if (top < 0) return;
    from = PicCards(top)->sceneBoundingRect();
  } else {
    if (place.cards.empty()) return;
    for (int16_t id : place.cards) {
      OrvCard* card = PicCards(id);
      card->setTransform(QTransform::fromTranslate(0, -kHintLift));
      mLifted.push_back(card);
      from = from.united(card->sceneBoundingRect());
    }
    to = QRectF(place.targetX, place.targetY, kCardWidth, kCardHeight);
  }
  mHint.Mark(from, to);
  mHint.setVisible(true);
  qApp->installEventFilter(this);
  mHintTimer.start();
}

void CardTable::ClearHint() {
  mHintTimer.stop();
  qApp->removeEventFilter(this);
  for (OrvCard* card : mLifted) card->setTransform(QTransform());
  mLifted.clear();
  mHint.setVisible(false);
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
  // The hint is only looked at: the click or key that ends it goes on to
  // do what it does.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
      ClearHint();
      break;
    default: break;
  }
  return QGraphicsView::eventFilter(watched, event);
}

void CardTable::CardMoved(int16_t picId) {
  if (HintShown()) ClearHint();  // the hint was about the table before this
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

void CardTable::LetEventsRun() {
  viewport()->repaint();
  QApplication::processEvents();
}

void CardTable::OnPlaySound(const QString& name) {
  if (Sound) Sound(name);
}

void CardTable::RecentGamesChanged() {
  if (Recent) Recent();
}

void CardTable::CaptionChanged(const QString& caption) {
  if (Caption) Caption(caption);
}

void CardTable::GameWon() {
  if (Won) Won();
}

void CardTable::CardMouseDown(int16_t picId, double x, double y) {
  if (Pressed) Pressed();
  if (mPlayer) mPlayer->CardMouseDown(picId, x, y);
}

void CardTable::CardMouseMove(int16_t picId, double x, double y) {
  if (!mPlayer) return;
  mDragging = true;
  mPlayer->CardMouseMove(picId, x, y);
  mDragging = false;
}

void CardTable::CardMouseUp(int16_t picId) {
  if (mPlayer) mPlayer->CardMouseUp(picId);
}

}  // namespace lumbra
