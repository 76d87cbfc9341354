#include "CardTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include "ArtCache.h"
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
  // drawBackground covers every pixel (the table's picture and the dark
  // around it), so the viewport is not filled with its colour first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(FixedSize());
  // The keyboard plays here.
  setFocusPolicy(Qt::StrongFocus);
  mStepClock.start();
  mRender.setSingleShot(true);
  mRender.setInterval(120);
  connect(&mRender, &QTimer::timeout, this, [this] {
    if (mTable && !qFuzzyCompare(mRatio, Ratio())) RefreshFaces();
  });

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
  mMarks = std::make_unique<TableMarks>();
  mScene.addItem(mMarks.get());
  mShadow = std::make_unique<DragShadow>();
  mScene.addItem(mShadow.get());
  mSinceOutside.start();
  mSinceTick.start();
  setAccessibleName(QStringLiteral("Card table"));
  setAccessibleDescription(
      QStringLiteral("Arrow keys choose a pile, Space or Return takes up or lays down cards, Up and Down "
                     "change how many, Escape puts them back, D deals a row."));
}

CardTable::~CardTable() {
  // The sprites belong to the arrays, not to the scene.
  for (QGraphicsItem* item : mScene.items()) mScene.removeItem(item);
}

qreal CardTable::Ratio() const { return devicePixelRatioF() * mScale; }

qreal CardTable::FitScale(QSizeF area, qreal devicePixelRatio) {
  const QSize fixed = FixedSize();
  const qreal s = std::min(area.width() / fixed.width(), area.height() / fixed.height());
  const qreal ratio = std::max(std::floor(s * devicePixelRatio * 100.0 + 1e-9) / 100.0, 0.05);
  return ratio / devicePixelRatio;
}

void CardTable::SetFit(bool fit) {
  if (fit == mFit) return;
  mFit = fit;
  if (fit) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setAlignment(Qt::AlignCenter);
  } else {
    setFixedSize(FixedSize());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  ApplyScale();
}

void CardTable::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  ApplyScale();
}

void CardTable::ApplyScale() {
  ThawStill();
  const qreal scale = mFit ? FitScale(size(), devicePixelRatioF()) : 1.0;
  if (qFuzzyCompare(scale, mScale) && transform().m11() > 0) return;
  mScale = scale;
  setTransform(QTransform::fromScale(scale / kTwipsPerPixel, scale / kTwipsPerPixel));
  // The old pictures stand in, drawn to the new size, until resizing rests.
  if (mTable) mRender.start();
}

void CardTable::CreateSprites(cArray& table) {
  mTable = &table;
  mPointerPlay = std::make_unique<mPlay>(table);
  mMarks->Attach(table, *mPointerPlay);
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
  ThawStill();
  std::array<OrvCard*, kMaxCards> sprites{};
  for (int i = 0; i < kMaxCards; ++i) sprites[static_cast<std::size_t>(i)] = PicCards(i);
  if (sprites[0]) ApplyDeckBack(mPictures.DeckPic(Ratio()), sprites);
}

void CardTable::SetBG() {
  ThawStill();
  mBackgroundSet = true;
  viewport()->update();
}

void CardTable::RefreshFaces() {
  // The window was scaled or moved to a screen of another pixel ratio:
  // render anew, and let go of the pictures of the old size.
  if (mRatio > 0) ArtCache::Shared().Clear();
  mRatio = Ratio();
  ApplyDeck();
  SetBG();
  for (auto& c : mCards)
    if (c) CardAssigned(c->PicID());
}

void CardTable::drawBackground(QPainter* painter, const QRectF& rect) {
  // A first picture is needed at once; later changes of size wait for the
  // resizing to rest.
  if (mTable && !qFuzzyCompare(mRatio, Ratio())) {
    if (mRatio == 0)
      RefreshFaces();
    else if (!mRender.isActive())
      mRender.start();
  }
  // A run on its way: the rest of the table as it stands still.
  if (mStill.Active() && !mStill.Taking()) {
    if (mStill.Paint(*painter, *this)) return;
    ThawStill();  // the view changed under the picture
  }
  // Around a table narrower or lower than the view: the dark of the window.
  if (!sceneRect().contains(rect)) painter->fillRect(rect, QColor(24, 32, 26));
  const QRectF table = rect & sceneRect();
  if (!mBackgroundSet) {
    painter->fillRect(table, QColor(0, 90, 0));
    return;
  }
  // Drawn straight onto the window rather than kept as a table-sized
  // picture (megabytes, and the window holds those pixels anyway): the
  // table's corner on a whole device pixel, one table pixel to Ratio()
  // device pixels, as the picture used to be laid.
  const QTransform t = painter->worldTransform();
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QPointF corner = t.map(sceneRect().topLeft());
  const qreal toTable = double(FixedSize().width()) / sceneRect().width();  // scene units to table pixels
  const QRectF within((table.topLeft() - sceneRect().topLeft()) * toTable, table.size() * toTable);
  painter->save();
  painter->resetTransform();
  painter->translate(std::round(corner.x() * dpr) / dpr, std::round(corner.y() * dpr) / dpr);
  painter->scale(Ratio() / dpr, Ratio() / dpr);
  mPictures.PaintBackground(mData.BGIndex(), *painter, FixedSize(), mData.Fade(), mData.CustomColor(), Ratio(), within);
  painter->restore();
}

void CardTable::ShowHint(const HintPlace& place) {
  ClearHint();
  ThawStill();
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
  mHintCloser.Start();
  mHintTimer.start();
}

void CardTable::ClearHint() {
  if (mHint.isVisible() || !mLifted.empty()) ThawStill();
  mHintTimer.stop();
  mHintCloser.Stop();
  for (OrvCard* card : mLifted) card->setTransform(QTransform());
  mLifted.clear();
  mHint.setVisible(false);
}

void CardTable::CardMoved(int16_t picId) {
  CardChanging(picId);
  if (HintShown()) ClearHint();  // the hint was about the table before this
  mCards[static_cast<std::size_t>(picId)]->setPos(mTable->Card(picId).Left, mTable->Card(picId).Top);
  // A dragged run never leaves or reaches the stock.
  if (!mDragging) FollowStockSoon();
}

void CardTable::CardChanging(int16_t picId) {
  if (mStill.Below(mCards[static_cast<std::size_t>(picId)]->zValue())) ThawStill();
}

void CardTable::ThawStill() {
  if (!mStill.Active()) return;
  mStill.Release();
  viewport()->update();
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
    ThawStill();
    const int16_t top = mTable->GetTopPicID(Stock, 0);
    mStockCount->Follow(*mTable, top < 0 ? 0 : PicCards(top)->zValue());
    if (mTable->Dealing()) FollowStockSoon();
  });
}

void CardTable::Repaint() {
  // A drag paints at the pace of the pointer, and only where the run was
  // and where it is: the scene asks for that as the cards move.
  if (mDragging) return;
  ThawStill();         // a glide: the table is on the move
  if (mHurry) return;  // the player asked for the end: no more steps shown
  if (mLong > 0 || mMarks->FocusShown()) UpdateMarks();
  viewport()->repaint();
  ++mStepsShown;
  BetweenSteps();
  // Each step of a glide stays on screen for about a frame; the thread
  // sleeps, so no input reaches the table while a card is in motion.
  const qint64 left = mStepHold - mStepClock.elapsed();
  if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
  mStepClock.restart();
}

void CardTable::BetweenSteps() {
  // A glide keeps the event loop waiting: paint the rest of the window now
  // and then (a menu that closed just before leaves no ghost), and let the
  // clock know the time. Input waits, except in a long animation, where it
  // is heard only as a request to hurry.
  if (mSinceOutside.elapsed() >= 40) {
    mSinceOutside.restart();
    if (mLong > 0)
      QApplication::processEvents();
    else
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  if (mSinceTick.elapsed() >= 500) {
    mSinceTick.restart();
    emit AnimationTick();
  }
}

void CardTable::BeginLong() {
  if (mLong++ == 0) {
    mHurry = false;
    qApp->installEventFilter(this);
  }
}

void CardTable::EndLong() {
  if (mLong == 0 || --mLong > 0) return;
  qApp->removeEventFilter(this);
  mHurry = false;
  UpdateMarks();
  viewport()->update();
  if (mCloseAsked) {
    mCloseAsked = false;
    QTimer::singleShot(0, window(), &QWidget::close);
  }
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
  if (mLong == 0) return QGraphicsView::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress: mHurry = true; return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    case QEvent::Close:
      if (watched == window()) {
        mCloseAsked = true;
        event->ignore();
        return true;
      }
      return false;
    default: return false;
  }
}

void CardTable::UpdateMarks() {
  ThawStill();
  mMarks->MarkTargets(mData.MarkTargets() != 0);
  mMarks->Follow(mFront);
  const int16_t held = mPointerPlay ? mPointerPlay->Held() : int16_t{-1};
  if (held < 0 || !mPointerPlay->Moved()) {
    mShadow->setVisible(false);
    return;
  }
  FollowShadow();
}

void CardTable::FollowShadow() {
  // The run's lowest card came to the front first; the marks lie half a
  // step under it. The shadow falls on them as on the rest of the table.
  const CardRecord& c = mTable->Card(mPointerPlay->Held());
  mShadow->Follow(c.Left, c.Top, mPointerPlay->DragCards() + 1, mFront - mPointerPlay->DragCards() - 0.25);
}

void CardTable::DealRow() {
  if (!mPointerPlay) return;
  emit Pressed();
  mPointerPlay->KeyDeal();
  UpdateMarks();
}

void CardTable::keyPressEvent(QKeyEvent* event) {
  if (!mPointerPlay) {
    QGraphicsView::keyPressEvent(event);
    return;
  }
  static constexpr int kPlayKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
  // A key of play, like a press, takes the game back from a replay.
  if (std::find(std::begin(kPlayKeys), std::end(kPlayKeys), event->key()) != std::end(kPlayKeys)) emit Pressed();
  KeyResult r = KeyResult::Nothing;
  switch (event->key()) {
    case Qt::Key_Left: r = mPointerPlay->KeyArrow(KeyDirection::Left); break;
    case Qt::Key_Right: r = mPointerPlay->KeyArrow(KeyDirection::Right); break;
    case Qt::Key_Up: r = mPointerPlay->KeyArrow(KeyDirection::Up); break;
    case Qt::Key_Down: r = mPointerPlay->KeyArrow(KeyDirection::Down); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      r = mPointerPlay->KeySelect();
      if (r == KeyResult::Refused) QApplication::beep();
      break;
    case Qt::Key_Escape:
      // Escape with nothing held is not ours.
      if (!mPointerPlay->KeyHolding()) {
        QGraphicsView::keyPressEvent(event);
        return;
      }
      r = mPointerPlay->KeyCancel();
      break;
    default: QGraphicsView::keyPressEvent(event); return;
  }
  (void)r;
  mMarks->ShowFocus(true);
  UpdateMarks();
  event->accept();
}

void CardTable::CardTurned(int16_t picId) {
  CardChanging(picId);
  mCards[static_cast<std::size_t>(picId)]->Refreshcard();
}

void CardTable::CardToFront(int16_t picId) {
  CardChanging(picId);
  mFront += 1;
  mCards[static_cast<std::size_t>(picId)]->setZValue(mFront);
}

void CardTable::CardShown(int16_t picId, bool visible) {
  CardChanging(picId);
  OrvCard* c = mCards[static_cast<std::size_t>(picId)].get();
  c->setVisible(visible);
  c->Refreshcard();
}

void CardTable::CardAssigned(int16_t picId) {
  CardChanging(picId);
  const int face = mTable->Card(picId).Face();
  mCards[static_cast<std::size_t>(picId)]->MainPic([this, face] { return mPictures.MainPic(face, Ratio()); });
}

void CardTable::ShowMarker(MarkerSet set, int16_t index, int16_t picture, int x, int y) {
  OrvEmpty* m = nullptr;
  switch (set) {
    case MarkerSet::Home: m = index < kMaxHomePiles ? PicHome(index) : nullptr; break;
    case MarkerSet::Goal: m = index < kMaxGoalPiles ? PicRight(index) : nullptr; break;
    case MarkerSet::Stock: m = PicStock(); break;
  }
  if (!m) return;
  ThawStill();
  m->Pic(mPictures.RightPic(picture, Ratio()), picture);
  m->setPos(x, y);
  m->setVisible(true);
}

void CardTable::HideMarkers() {
  ThawStill();
  for (auto& m : mHome) m->setVisible(false);
  for (auto& m : mRight) m->setVisible(false);
  mStock->setVisible(false);
  FollowStockSoon();
}

void CardTable::RepaintNow() { viewport()->repaint(); }

void CardTable::CardMouseDown(int16_t picId, double x, double y) {
  emit Pressed();
  mMarks->ShowFocus(false);  // the mouse has taken over from the keyboard
  if (mPointerPlay) mPointerPlay->CardMouseDown(picId, x, y);
  UpdateMarks();
}

void CardTable::CardMouseMove(int16_t picId, double x, double y) {
  if (!mPointerPlay) return;
  mDragging = true;
  mPointerPlay->CardMouseMove(picId, x, y);
  mDragging = false;
  if (mPointerPlay->Held() < 0) {
    ThawStill();
    return;
  }
  // The marks move under the run once, when the run first moves; from the
  // next step on the rest of the table stands still in one picture, and
  // each step paints only the run and its shadow over it.
  const bool first = !mShadow->isVisible();
  if (first) UpdateMarks();
  FollowShadow();
  if (!first && !mStill.Active()) mStill.Take(*this, mShadow->zValue());
}

void CardTable::CardMouseUp(int16_t picId) {
  ThawStill();
  if (mPointerPlay) mPointerPlay->CardMouseUp(picId);
  UpdateMarks();
}

void CardTable::CardDoubleClick(int16_t picId) {
  // The first click of the two has dealt already when it was the stock.
  if (!mPointerPlay || !mTable || mTable->Card(picId).Cell == Stock) return;
  emit Pressed();
  if (!mPointerPlay->MoveToBest(picId)) QApplication::beep();
  UpdateMarks();
}

}  // namespace lumbra
