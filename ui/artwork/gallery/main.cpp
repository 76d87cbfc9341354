// Writes contact sheets of every picture the program draws, at 1x and 2x,
// so the whole set can be looked at in one go:
//   artwork_gallery [output folder]
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include "ArtCatalogue.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "PileMarkers.h"
#include "ProductArt.h"
#include "ToolIcons.h"

using namespace lumbra;

namespace {

struct Sheet {
  QString name;
  QList<QPixmap> pictures;
  QStringList labels;
  int columns;
};

// Lays the pictures out on a neutral table-green ground with their labels.
QImage Compose(const Sheet& s, qreal dpr) {
  QSize cell;
  for (const QPixmap& pic : s.pictures) cell = cell.expandedTo(pic.deviceIndependentSize().toSize());
  const int gap = 8, label = s.labels.isEmpty() ? 0 : 14;
  const int rows = (static_cast<int>(s.pictures.size()) + s.columns - 1) / s.columns;
  const QSize logical(s.columns * (cell.width() + gap) + gap, rows * (cell.height() + gap + label) + gap);
  QImage sheet((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(dpr);
  sheet.fill(QColor(0x1d, 0x4d, 0x2c));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  p.setFont(font);
  for (int i = 0; i < s.pictures.size(); ++i) {
    const int x = gap + (i % s.columns) * (cell.width() + gap);
    const int y = gap + (i / s.columns) * (cell.height() + gap + label);
    p.drawPixmap(QPoint(x, y), s.pictures[i]);
    if (i < s.labels.size()) {
      p.drawText(QRect(x, y + cell.height(), cell.width(), label), Qt::AlignCenter, s.labels[i]);
    }
  }
  return sheet;
}

}  // namespace

// Four piles as the table fans them (a card every 250 table units, 16.7
// pixels), king down to ace, to judge what a player reads of each card.
QImage Piles(qreal dpr) {
  const QSize logical(4 * 80 + 10, 12 * 250 / 15 + 96 + 20);
  QImage img((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(QColor(0x00, 0x64, 0x00));
  QPainter p(&img);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 12; rank >= 0; --rank) {
      p.drawPixmap(QPointF(10 + suit * 80, 10 + (12 - rank) * 250 / 15.0), CardFace(suit * 13 + rank + 1, kCardPixels, dpr));
    }
  }
  return img;
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
  QDir().mkpath(out);
  for (qreal dpr : {1.0, 2.0}) {
    QList<Sheet> sheets;
    Sheet faces{QStringLiteral("faces"), {}, {}, 13};
    for (int f = 1; f <= kFaceCount; ++f) faces.pictures.append(CardFace(f, kCardPixels, dpr));
    sheets.append(faces);
    // The court cards three times as large, to judge the figures' detail.
    Sheet courts{QStringLiteral("courts-large"), {}, {}, 6};
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 10; rank <= 12; ++rank) {
        courts.pictures.append(RenderCardFace(suit * 13 + rank + 1, kCardPixels * 3, dpr));
      }
    }
    sheets.append(courts);
    Sheet backs{QStringLiteral("backs"), {}, {}, 8};
    for (const PictureGroup& g : DeckGroups()) {
      for (int i = 1; i <= g.count; ++i) {
        backs.pictures.append(CardBack(g.base + i, kCardPixels, dpr));
        backs.labels.append(PictureListName(g, i));
      }
    }
    sheets.append(backs);
    Sheet grounds{QStringLiteral("backgrounds"), {}, {}, 6};
    for (const PictureGroup& g : BackgroundGroups()) {
      for (int i = 1; i <= g.count; ++i) {
        grounds.pictures.append(BackgroundTile(g.base + i, dpr));
        grounds.labels.append(PictureListName(g, i));
      }
    }
    sheets.append(grounds);
    Sheet markers{QStringLiteral("markers"), {}, {}, 8};
    for (int m = 0; m < kMarkerCount; ++m) {
      markers.pictures.append(PileMarker(m, kCardPixels, dpr));
      markers.labels.append(QString::number(m));
    }
    sheets.append(markers);
    Sheet icons{QStringLiteral("icons"), {}, {}, 13};
    for (int size : {16, 24, 32, 48}) {
      for (const QString& key : ToolIconKeys()) {
        icons.pictures.append(RenderToolIcon(key, size, dpr));
        if (size == 48) icons.labels.append(key.left(8));
      }
    }
    for (int size : {16, 32, 64, 128}) icons.pictures.append(RenderAppIcon(size, dpr));
    sheets.append(icons);
    sheets.append({QStringLiteral("splash"), {SplashPicture(dpr)}, {}, 1});
    sheets.append({QStringLiteral("product"), {TitlePicture(dpr), AboutPicture(dpr)}, {}, 2});
    Piles(dpr).save(QStringLiteral("%1/piles@%2x.png").arg(out).arg(static_cast<int>(dpr)));
    for (const Sheet& s : sheets) {
      const QString file = QStringLiteral("%1/%2@%3x.png").arg(out, s.name).arg(static_cast<int>(dpr));
      if (!Compose(s, dpr).save(file)) {
        qWarning("cannot write %s", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
