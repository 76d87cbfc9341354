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

// One output PNG: `name` becomes the file name with the ratio appended, labels match pictures by
// index, and `columns` must be positive because Compose divides by it.
struct Sheet {
  QString name;
  QList<QPixmap> pictures;
  QStringList labels;
  int columns;
};

// Lays the pictures out on a neutral table-green ground with their labels.
QImage Compose(const Sheet& s, qreal dpr) {
  // Every cell is as large as the largest picture in logical pixels, so mixed sizes (icons from 16
  // to 128) share one grid, and smaller pictures sit at their cell's top-left corner.
  QSize cell;
  for (const QPixmap& pic : s.pictures) cell = cell.expandedTo(pic.deviceIndependentSize().toSize());
  const int gap = 8, label = s.labels.isEmpty() ? 0 : 14;
  // Rows are rounded up: 52 faces in 13 columns give (52 + 12) / 13 = 4.
  const int rows = (static_cast<int>(s.pictures.size()) + s.columns - 1) / s.columns;
  const QSize logical(s.columns * (cell.width() + gap) + gap, rows * (cell.height() + gap + label) + gap);
  // The image holds logical size times dpr device pixels, and its ratio lets the painter keep
  // working in logical units, so the positions below need no scaling.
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
    // Labels attach by position: in the icons sheet the key names, appended once, fall under the
    // first run of icons, and pictures past the label list get none.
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
  // Width is four 80-pixel columns plus 10; height is 12 offsets of 250 / 15 (integer 200) plus 96
  // plus 20, that is 330 by 316.
  const QSize logical(4 * 80 + 10, 12 * 250 / 15 + 96 + 20);
  QImage img((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(QColor(0x00, 0x64, 0x00));
  QPainter p(&img);
  for (int suit = 0; suit < 4; ++suit) {
    // King first, so each lower card is painted over the one above it and the ace, lowest, lies
    // wholly visible; face number suit * 13 + rank + 1 gives, for example, 26 for suit 1's king.
    for (int rank = 12; rank >= 0; --rank) {
      // The 15.0 keeps the fractional step of 16.67 pixels instead of rounding every offset down.
      p.drawPixmap(QPointF(10 + suit * 80, 10 + (12 - rank) * 250 / 15.0),
                   CardFace(suit * 13 + rank + 1, kCardPixels, dpr));
    }
  }
  return img;
}

// Every back as the tableau stacks it (face-down cards 60 table units, 4
// pixels, apart) under three fanned face-up cards, to judge whether the
// covered backs can be counted and the covered faces read.
QImage Stacks(qreal dpr) {
  const QList<PictureGroup>& groups = DeckGroups();
  QList<int> backs;
  for (const PictureGroup& g : groups)
    for (int i = 1; i <= g.count; ++i) backs.append(g.base + i);
  const int columns = 8, down = 5;
  // 5 * 4 + 500 / 15.0 + 96 = 149.33 logical pixels for each stack.
  const qreal pileHeight = down * 4 + 2 * 250 / 15.0 + 96;
  const int rows = (static_cast<int>(backs.size()) + columns - 1) / columns;
  const QSize logical(columns * 80 + 10, static_cast<int>(rows * (pileHeight + 10) + 10));
  QImage img((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(QColor(0x00, 0x64, 0x00));
  QPainter p(&img);
  for (int b = 0; b < backs.size(); ++b) {
    const QPointF at(10 + (b % columns) * 80, 10 + (b / columns) * (pileHeight + 10));
    for (int i = 0; i < down; ++i) p.drawPixmap(at + QPointF(0, i * 4), CardBack(backs[b], kCardPixels, dpr));
    for (int i = 0; i < 3; ++i) {
      // Suits rotate with b + i, and ranks run down from 12 - i - b % 10; the lowest case, b % 10
      // = 9 with i = 2, gives rank 1, so the face always lies within 1 to 52. For b = 0 the faces
      // are 13, 25 and 37.
      const int face = ((b + i) % 4) * 13 + (12 - i - b % 10) + 1;
      p.drawPixmap(at + QPointF(0, down * 4 + i * 250 / 15.0), CardFace(face, kCardPixels, dpr));
    }
  }
  return img;
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The default folder is relative to the working directory; mkpath's result is not checked, so a
  // folder that cannot be made shows up as a failed save.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
  QDir().mkpath(out);
  // Each ratio writes its own full set of files, marked @1x or @2x.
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
        // Names are taken once per key, during the 48-pixel pass, and cut to 8 characters to fit a
        // cell.
        if (size == 48) icons.labels.append(key.left(8));
      }
    }
    for (int size : {16, 32, 64, 128}) icons.pictures.append(RenderAppIcon(size, dpr));
    sheets.append(icons);
    sheets.append({QStringLiteral("splash"), {SplashPicture(dpr)}, {}, 1});
    sheets.append({QStringLiteral("product"), {TitlePicture(dpr), AboutPicture(dpr)}, {}, 2});
    // These two images are saved without checking the result, unlike the sheets below.
    Piles(dpr).save(QStringLiteral("%1/piles@%2x.png").arg(out).arg(static_cast<int>(dpr)));
    Stacks(dpr).save(QStringLiteral("%1/stacks@%2x.png").arg(out).arg(static_cast<int>(dpr)));
    for (const Sheet& s : sheets) {
      const QString file = QStringLiteral("%1/%2@%3x.png").arg(out, s.name).arg(static_cast<int>(dpr));
      // The first failed write ends the program with status 1; files already written stay.
      if (!Compose(s, dpr).save(file)) {
        qWarning("cannot write %s", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
