#pragma once
// The hint drawn over the table: a warm glow around the cards the hint
// would move and an arrow sweeping to where they would land, or a glow
// around the stock when the hint is to deal a row. Scene units are twips.

#include <QGraphicsItem>
#include <QObject>

#include <functional>

namespace lumbra {

class HintMarker : public QGraphicsItem {
 public:
  HintMarker();

  // from: the cards that travel; to: where they would land. No target
  // (an empty rectangle) draws the glow alone.
  void Mark(const QRectF& from, const QRectF& to);
  const QRectF& From() const { return mFrom; }
  const QRectF& To() const { return mTo; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF mFrom;
  QRectF mTo;
};

// Ends the hint at the next click or key anywhere in the program, letting
// that click or key go on to do what it does.
class HintCloser : public QObject {
 public:
  explicit HintCloser(std::function<void()> close) : mClose(std::move(close)) {}
  // Listens to the whole program until Stop.
  void Start();
  void Stop();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> mClose;
  bool mOn = false;
};

}  // namespace lumbra
