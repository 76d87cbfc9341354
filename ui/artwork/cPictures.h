#pragma once
// The picture operations of the settings service: pictures by number, the
// chosen card back, faces and markers by position, the named colours and
// the table background. Pictures come from the shared cache, rendered for
// the device pixel ratio asked for.

#include <QPixmap>
#include <QSize>

#include <optional>

#include "ArtCatalogue.h"

class QPainter;

namespace lumbra {

class cData;

class cPictures {
 public:
  explicit cPictures(const cData& data) : mData(data) {}

  // Background picture (its tile) or card back with number `ind`; null
  // when the number names neither.
  QPixmap GetPic(int ind, qreal dpr = 1.0) const;
  // The back of the stored deck, DeckIndex. A stored number that names no
  // back gives the default back rather than blank cards.
  QPixmap DeckPic(qreal dpr = 1.0) const;
  // Face `ind` of the face list, 1 to 52.
  QPixmap MainPic(int ind, qreal dpr = 1.0) const;
  // Marker `ind` of the marker list, 0 to 15.
  QPixmap RightPic(int ind, qreal dpr = 1.0) const;
  // Name and RGB value of named colour 1001 to 1025; none otherwise.
  static std::optional<NamedColor> GetCol(int ind);

  // Draws background `ind` over a surface of `surface` logical pixels:
  // up to 999 the tiled picture, 1000 the custom colour, above that the
  // named colour, each colour plain or faded to black. A number that names
  // nothing draws the default background, so the table is never left with
  // stale or empty content. With `within` (in the surface's pixels) only
  // what meets that part is drawn.
  void SetBG(int ind, QPainter& surfacePainter, QSize surface, int mFade, int32_t custColor, qreal dpr = 1.0,
             const QRectF& within = {}) const;
  // The same, as a picture of the surface's size.
  QPixmap Background(int ind, QSize surface, int mFade, int32_t custColor, qreal dpr = 1.0) const;
  // Draws the background straight onto a painter whose device is `dpr`
  // device pixels to one of `surface`'s, the surface's corner at the
  // painter's origin: the same pixels Background() would give, with no
  // picture of the whole surface kept. Only `within` is drawn.
  void PaintBackground(int ind, QPainter& p, QSize surface, int mFade, int32_t custColor, qreal dpr,
                       const QRectF& within) const;

 private:
  const cData& mData;
};

}  // namespace lumbra
