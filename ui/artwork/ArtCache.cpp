#include "ArtCache.h"

#include <cmath>

namespace lumbra {

// Built on first use and kept for the process.
ArtCache& ArtCache::Shared() {
  static ArtCache cache;
  return cache;
}

QPixmap ArtCache::Get(ArtKind kind, int number, QSize logical, qreal dpr, const std::function<QPixmap()>& render) {
  // The ratio is kept in hundredths: 1.25 becomes 125, so keys compare exactly.
  const Key key{kind, number, logical.width(), logical.height(), static_cast<int>(std::lround(dpr * 100.0))};
  auto it = mPictures.constFind(key);
  if (it != mPictures.constEnd()) return *it;
  QPixmap pic = render();
  // A null picture is not stored, so render is tried again on the next request.
  if (!pic.isNull()) mPictures.insert(key, pic);
  return pic;
}

void ArtCache::Clear() { mPictures.clear(); }

QPixmap NewPixmap(QSize logical, qreal dpr, const QColor& fill) {
  // Rounded up: 10 logical units at ratio 1.25 become 13 pixels.
  QPixmap pic(
      QSize(static_cast<int>(std::ceil(logical.width() * dpr)), static_cast<int>(std::ceil(logical.height() * dpr))));
  pic.setDevicePixelRatio(dpr);
  pic.fill(fill);
  return pic;
}

}  // namespace lumbra
