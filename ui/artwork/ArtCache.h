#pragma once
// One store of rendered pictures shared by everything that shows them: a
// face drawn for one size and pixel ratio is drawn once and then handed out
// to every sprite that shows it (QPixmap shares its pixels when copied).

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace lumbra {

enum class ArtKind : quint8 { Face, Back, Background, Marker, Product };

class ArtCache {
 public:
  // The process-wide cache.
  static ArtCache& Shared();

  // The picture for (kind, number, logical size, ratio), drawing it with
  // `render` the first time it is asked for.
  QPixmap Get(ArtKind kind, int number, QSize logical, qreal dpr, const std::function<QPixmap()>& render);
  void Clear();
  int Count() const { return static_cast<int>(mPictures.size()); }

 private:
  struct Key {
    ArtKind kind;
    int number;
    int width;
    int height;
    int dprPercent;  // ratios such as 1.25 and 1.5 are exact in hundredths
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed) noexcept {
    return qHashMulti(seed, static_cast<int>(k.kind), k.number, k.width, k.height, k.dprPercent);
  }
  QHash<Key, QPixmap> mPictures;
};

// An empty pixmap of `logical` size for the given ratio, transparent unless
// asked otherwise (an opaque fill keeps the screen's own opaque format).
QPixmap NewPixmap(QSize logical, qreal dpr, const QColor& fill = Qt::transparent);

}  // namespace lumbra
