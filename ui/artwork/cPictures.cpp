#include "cPictures.h"

#include <QPainter>

#include "ArtCache.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "PileMarkers.h"
#include "cData.h"
#include "mGen1.h"

namespace lumbra {

QPixmap cPictures::GetPic(int ind, qreal dpr) const {
  if (IsBackgroundPicture(ind)) return BackgroundTile(ind, dpr);
  return CardBack(ind, kCardPixels, dpr);
}

QPixmap cPictures::DeckPic(qreal dpr) const {
  const int stored = mData.DeckIndex();
  const int deck = IsCardBack(stored) ? stored : keys::kDeckIndex.fallback;
  return CardBack(deck, kCardPixels, dpr);
}

QPixmap cPictures::MainPic(int ind, qreal dpr) const { return CardFace(ind, kCardPixels, dpr); }

QPixmap cPictures::RightPic(int ind, qreal dpr) const { return PileMarker(ind, kCardPixels, dpr); }

std::optional<NamedColor> cPictures::GetCol(int ind) { return NamedColorOf(ind); }

void cPictures::SetBG(int ind, QPainter& p, QSize surface, int mFade, int32_t custColor, qreal dpr) const {
  if (ind <= 999 && TileFill(p, surface, ind, dpr)) return;
  if (ind == kCustomColorBG) {
    FadeFill(p, surface, custColor, mFade);
    return;
  }
  const auto named = GetCol(ind > kCustomColorBG ? ind : 0);
  const auto colour = named ? named : GetCol(keys::kBGIndex.fallback);
  FadeFill(p, surface, colour->rgb, mFade);
}

QPixmap cPictures::Background(int ind, QSize surface, int mFade, int32_t custColor, qreal dpr) const {
  QPixmap pic = NewPixmap(surface, dpr);
  QPainter p(&pic);
  SetBG(ind, p, surface, mFade, custColor, dpr);
  return pic;
}

}  // namespace lumbra
