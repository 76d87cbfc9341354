#include "PreviewSurface.h"

#include <QPainter>

#include <cmath>

#include "ArtCatalogue.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "Types.h"

namespace lumbra {

namespace {
constexpr QSize kCard{71, 96};
constexpr int kBands = 256;

QColor FromRgb(int32_t rgb) { return QColor(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255); }

int Part(double start, double step, int band) {
  return std::max(0, RoundToInt(start + band * step));
}
}  // namespace

PreviewSurface::PreviewSurface(QWidget* parent) : QWidget(parent) {
  setMinimumSize(220, 170);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor PreviewSurface::StartColor(int bgIndex, int32_t customColor) {
  if (bgIndex == kCustomColorBG) return FromRgb(customColor);
  if (const auto named = NamedColorOf(bgIndex)) return FromRgb(named->rgb);
  return Qt::black;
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
  const QRect area = rect();
  if (mBG < kCustomColorBG) {
    // Tiles at their natural size from the top left, cut at the edges.
    const QPixmap tile = BackgroundTile(mBG, devicePixelRatioF());
    if (tile.isNull()) p.fillRect(area, Qt::black);
    else p.drawTiledPixmap(area, tile);
  } else {
    // 256 bands from the colour at the top to black (or the same colour) at
    // the bottom, as the table draws them.
    const QColor start = StartColor(mBG, mCustom);
    const QColor end = mFade == 1 ? QColor(Qt::black) : start;
    const double steps[3] = {(end.red() - start.red()) / 255.0, (end.green() - start.green()) / 255.0,
                             (end.blue() - start.blue()) / 255.0};
    const double bandHeight = area.height() / double(kBands);
    for (int i = 0; i < kBands; ++i) {
      const QColor c(Part(start.red(), steps[0], i), Part(start.green(), steps[1], i),
                     Part(start.blue(), steps[2], i));
      const int top = int(std::floor(i * bandHeight));
      const int bottom = int(std::floor((i + 1) * bandHeight));
      p.fillRect(QRect(0, top, area.width(), std::max(1, bottom - top)), c);
    }
  }
  if (mDeck > 0) {
    const QPixmap back = CardBack(mDeck, kCard, devicePixelRatioF());
    if (!back.isNull())
      p.drawPixmap(QPoint((area.width() - kCard.width()) / 2, (area.height() - kCard.height()) / 2), back);
  }
}

}  // namespace lumbra
