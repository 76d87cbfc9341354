#include "cPictures.h"

#include <QPainter>

#include <cmath>

#include "ArtCache.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "PileMarkers.h"
#include "cData.h"
#include "mGen1.h"

namespace lumbra {

namespace {
// A painter never works at fewer device pixels than logical ones: below a
// ratio of 1 (a table shown smaller than its fixed size) a picture is drawn
// at its reduced size at ratio 1, which gives the same pixels.
struct Drawn {
  QSize logical;
  qreal dpr;
};
Drawn ForRatio(QSize logical, qreal dpr) {
  if (dpr >= 1.0) return {logical, dpr};
  return {
      QSize(static_cast<int>(std::ceil(logical.width() * dpr)), static_cast<int>(std::ceil(logical.height() * dpr))),
      1.0};
}
}  // namespace

QPixmap cPictures::GetPic(int ind, qreal dpr) const {
  if (IsBackgroundPicture(ind)) return BackgroundTile(ind, dpr);
  return CardBack(ind, kCardPixels, dpr);
}

QPixmap cPictures::DeckPic(qreal dpr) const {
  const int stored = mData.DeckIndex();
  const int deck = IsCardBack(stored) ? stored : keys::kDeckIndex.fallback;
  const Drawn d = ForRatio(kCardPixels, dpr);
  return CardBack(deck, d.logical, d.dpr);
}

QPixmap cPictures::MainPic(int ind, qreal dpr) const {
  const Drawn d = ForRatio(kCardPixels, dpr);
  return CardFace(ind, d.logical, d.dpr);
}

QPixmap cPictures::RightPic(int ind, qreal dpr) const {
  const Drawn d = ForRatio(kCardPixels, dpr);
  return PileMarker(ind, d.logical, d.dpr);
}

std::optional<NamedColor> cPictures::GetCol(int ind) { return NamedColorOf(ind); }

void cPictures::SetBG(int ind, QPainter& p, QSize surface, int mFade, int32_t custColor, qreal dpr,
                      const QRectF& within) const {
  if (ind <= 999 && TileFill(p, surface, ind, dpr, within)) return;
  if (ind == kCustomColorBG) {
    FadeFill(p, surface, custColor, mFade, within);
    return;
  }
  const auto named = GetCol(ind > kCustomColorBG ? ind : 0);
  const auto colour = named ? named : GetCol(keys::kBGIndex.fallback);
  FadeFill(p, surface, colour->rgb, mFade, within);
}

QPixmap cPictures::Background(int ind, QSize surface, int mFade, int32_t custColor, qreal dpr) const {
  const Drawn d = ForRatio(surface, dpr);
  // Opaque, as the table is: painting it is then a plain copy of rows.
  QPixmap pic = NewPixmap(d.logical, d.dpr, Qt::black);
  QPainter p(&pic);
  SetBG(ind, p, d.logical, mFade, custColor, d.dpr);
  return pic;
}

void cPictures::PaintBackground(int ind, QPainter& p, QSize surface, int mFade, int32_t custColor, qreal dpr,
                                const QRectF& within) const {
  // The coordinates Background() draws in: its surface's pixels at its ratio.
  const Drawn d = ForRatio(surface, dpr);
  // Below a ratio of 1 those are device pixels, not the surface's.
  const qreal toDrawn = dpr < 1.0 ? dpr : 1.0;
  p.save();
  p.scale(1.0 / toDrawn, 1.0 / toDrawn);
  const QRectF drawnWithin(within.topLeft() * toDrawn, within.size() * toDrawn);
  p.setClipRect(drawnWithin, Qt::IntersectClip);
  SetBG(ind, p, d.logical, mFade, custColor, d.dpr, drawnWithin);
  p.restore();
}

}  // namespace lumbra
