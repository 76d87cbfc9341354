#pragma once
// The badge on the stock's top card that counts the rows still to deal. It
// reads the table model, so it is right whatever moved the cards: a deal,
// an undo, a new game.

#include <QGraphicsItem>

namespace lumbra {

class cArray;

class StockCount : public QGraphicsItem {
 public:
  StockCount();

  // Brings the badge up to the model: the count, and its place on the
  // stock's top card, drawn just above that card (`topZ`). Hidden while the
  // stock is empty and while a new game is being dealt.
  void Follow(const cArray& table, qreal topZ);
  int Rows() const { return mRows; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  int mRows = 0;
};

}  // namespace lumbra
