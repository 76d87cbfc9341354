#include "PreviewSurface.h"

#include <QPainter>

namespace lumbra {

PreviewSurface::PreviewSurface(const cData& data, QWidget* parent) : QWidget(parent), mPictures(data) {
  setMinimumSize(220, 170);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PreviewSurface::SetBackground(int bgIndex, int fade, int32_t customColor) {
  mBG = bgIndex;
  mFade = fade;
  mCustom = customColor;
  update();
}

void PreviewSurface::SetDeck(int deckIndex) {
  mDeck = deckIndex;
  update();
}

void PreviewSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal dpr = devicePixelRatioF();
  // Drawn as the table draws it: tiles at their natural size, colours faded
  // over the whole height.
  mPictures.SetBG(mBG, p, size(), mFade, mCustom, dpr);
  if (mDeck <= 0) return;
  const QPixmap back = mPictures.GetPic(mDeck, dpr);
  if (back.isNull()) return;
  const QSize card = back.deviceIndependentSize().toSize();
  p.drawPixmap(QPoint((width() - card.width()) / 2, (height() - card.height()) / 2), back);
}

}  // namespace lumbra
