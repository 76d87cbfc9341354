// The artwork's arithmetic (colour parts, fade bands, tile positions), the
// named colours, the sound switches, and the pictures themselves: every
// number the options dialog offers gives a picture of the right size.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ArtCache.h"
#include "ArtCatalogue.h"
#include "Backgrounds.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "PileMarkers.h"
#include "ProductArt.h"
#include "SuitShapes.h"
#include "TempStore.h"
#include "ToolIcons.h"
#include "cData.h"
#include "cPictures.h"
#include "cSound.h"
#include "mGen1.h"

using namespace lumbra;

namespace {

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

QImage Surface(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::magenta);  // anything left unpainted shows
  return img;
}

// Sum over red, green and blue of the difference between two colours.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A pile shows 250 of a covered face-up card's 1440 table units, and 60 of
// a covered face-down card's; in card units (96 high):
constexpr qreal kFaceStrip = 250.0 / 15;
constexpr qreal kBackStrip = 60.0 / 15;

// Mean difference of neighbouring columns `a` and `b` over all rows.
double ColumnStep(const QImage& img, int a, int b) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QColor p = img.pixelColor(a, y), q = img.pixelColor(b, y);
    sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
  }
  return sum / img.height();
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::WipeStore(); }

  void colorPart_data() {
    QTest::addColumn<qint64>("colour");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::newRow("dark green: green") << qint64(25600) << 2 << 100;
    QTest::newRow("dark green: red") << qint64(25600) << 1 << 0;
    QTest::newRow("mixed: red") << qint64(0x2d8b57) << 1 << 0x57;
    QTest::newRow("mixed: green") << qint64(0x2d8b57) << 2 << 0x8b;
    QTest::newRow("mixed: blue") << qint64(0x2d8b57) << 3 << 0x2d;
    QTest::newRow("white: blue") << qint64(0xFFFFFF) << 3 << 255;
    QTest::newRow("above white") << qint64(0x1000000) << 1 << -1;
    QTest::newRow("negative") << qint64(-1) << 1 << -1;
    QTest::newRow("part 0") << qint64(255) << 0 << -1;
    QTest::newRow("part 4") << qint64(255) << 4 << -1;
  }
  void colorPart() {
    QFETCH(qint64, colour);
    QFETCH(int, part);
    QTEST(ColorPart(colour, part), "expected");
  }

  void fadeBands_data() {
    QTest::addColumn<qint64>("colour");
    QTest::addColumn<int>("fade");
    QTest::addColumn<int>("band");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red fades: top") << qint64(255) << 1 << 0 << QColor(255, 0, 0);
    QTest::newRow("red fades: middle") << qint64(255) << 1 << 128 << QColor(127, 0, 0);
    QTest::newRow("red fades: bottom") << qint64(255) << 1 << 255 << QColor(0, 0, 0);
    QTest::newRow("red plain: middle") << qint64(255) << 0 << 128 << QColor(255, 0, 0);
    QTest::newRow("red plain: bottom") << qint64(255) << 0 << 255 << QColor(255, 0, 0);
    QTest::newRow("custom 128: top") << qint64(128) << 1 << 0 << QColor(128, 0, 0);
    QTest::newRow("custom 128: band 1") << qint64(128) << 1 << 1 << QColor(127, 0, 0);
    QTest::newRow("custom 128: middle") << qint64(128) << 1 << 128 << QColor(64, 0, 0);
    QTest::newRow("sea green: band 100") << qint64(0x578b2e) << 1 << 100 << QColor(28, 84, 53);
    QTest::newRow("other flag keeps colour") << qint64(255) << 2 << 255 << QColor(255, 0, 0);
  }
  void fadeBands() {
    QFETCH(qint64, colour);
    QFETCH(int, fade);
    QFETCH(int, band);
    QFETCH(QColor, expected);
    QCOMPARE(QColor(FadeBands(colour, fade)[static_cast<size_t>(band)]), expected);
  }

  // The bands share the surface's height whatever it is: each band covers
  // height / 256 rows, band 0 at the top.
  void fadeFillCoversTheSurface() {
    for (QSize size : {QSize(64, 512), QSize(1032, 747)}) {
      QImage img = Surface(size);
      QPainter p(&img);
      FadeFill(p, size, 255, 1);
      p.end();
      QCOMPARE(At(img, 0, 0), QColor(255, 0, 0));
      QCOMPARE(At(img, size.width() - 1, 0), QColor(255, 0, 0));
      QCOMPARE(At(img, 5, size.height() - 1), QColor(0, 0, 0));
      const int middleRow = (2 * 128 + 1) * size.height() / 512;
      QCOMPARE(At(img, 5, middleRow), QColor(127, 0, 0));
    }
  }

  void tilePositions_data() {
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("last column cut") << QSize(100, 80) << QSize(250, 50) << QList<QPoint>{{0, 0}, {100, 0}, {200, 0}};
    QTest::newRow("rows then columns") << QSize(100, 30) << QSize(150, 40)
                                       << QList<QPoint>{{0, 0}, {100, 0}, {0, 30}, {100, 30}};
    QTest::newRow("edge reached exactly") << QSize(50, 50) << QSize(100, 0) << QList<QPoint>{{0, 0}, {50, 0}, {100, 0}};
    QTest::newRow("empty tile") << QSize(0, 10) << QSize(100, 100) << QList<QPoint>{};
  }
  void tilePositions() {
    QFETCH(QSize, tile);
    QFETCH(QSize, surface);
    QTEST(TilePositions(tile, surface), "expected");
  }

  // A tiled surface shows the tile again every tile width and height.
  void tileFillRepeatsThePicture() {
    const QImage tile = BackgroundTile(3, 1.0).toImage();
    const QSize size(kBackgroundTile.width() * 2 + 30, kBackgroundTile.height() + 20);
    QImage img = Surface(size);
    QPainter p(&img);
    QVERIFY(TileFill(p, size, 3, 1.0));
    QVERIFY(!TileFill(p, size, 6, 1.0));
    p.end();
    for (QPoint at : {QPoint(5, 7), QPoint(80, 150), QPoint(159, 3)}) {
      for (QPoint step : {QPoint(0, 0), QPoint(160, 0), QPoint(320, 0), QPoint(160, 160)}) {
        const QPoint pt = at + step;
        if (pt.x() >= size.width() || pt.y() >= size.height()) continue;
        QCOMPARE(At(img, pt.x(), pt.y()), tile.pixelColor(at));
      }
    }
  }

  void getCol_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rgb");
    QTest::newRow("first") << 1001 << "Blue" << 16711680;
    QTest::newRow("default") << 1007 << "Dark Green" << 25600;
    QTest::newRow("two words") << 1004 << "Corn Flower" << (100 + 149 * 256 + 237 * 65536);
    QTest::newRow("last offered") << 1020 << "Purple" << (128 + 128 * 65536);
    QTest::newRow("last") << 1025 << "Tomato" << (255 + 99 * 256 + 71 * 65536);
  }
  void getCol() {
    QFETCH(int, number);
    const auto col = cPictures::GetCol(number);
    QVERIFY(col.has_value());
    QTEST(col->name, "name");
    QTEST(col->rgb, "rgb");
  }
  void getColOutsideTheList() {
    for (int n : {0, 7, 1000, 1026, -1001}) QVERIFY2(!cPictures::GetCol(n), qPrintable(QString::number(n)));
  }

  void setBGDrawsEachKind_data() {
    QTest::addColumn<int>("ind");
    QTest::addColumn<int>("fade");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::newRow("default, faded") << 1007 << 1 << QColor(0, 100, 0) << QColor(0, 0, 0);
    QTest::newRow("named, plain") << 1021 << 0 << QColor(255, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("custom, faded") << 1000 << 1 << QColor(128, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("unknown picture: default") << 999 << 1 << QColor(0, 100, 0) << QColor(0, 0, 0);
    QTest::newRow("unknown colour: default") << 1030 << 0 << QColor(0, 100, 0) << QColor(0, 100, 0);
  }
  void setBGDrawsEachKind() {
    QFETCH(int, ind);
    QFETCH(int, fade);
    cData data;
    const QSize size(200, 300);
    const QImage img = cPictures(data).Background(ind, size, fade, 128).toImage();
    QCOMPARE(img.size(), size);
    QTEST(At(img, 100, 0), "top");
    QTEST(At(img, 100, size.height() - 1), "bottom");
  }

  void setBGTilesPictures() {
    cData data;
    const QImage img = cPictures(data).Background(71, QSize(400, 400), 1, 128).toImage();
    const QImage tile = BackgroundTile(71, 1.0).toImage();
    QCOMPARE(At(img, 170, 10), tile.pixelColor(10, 10));
  }

  // Every number the options dialog lists, and every face and marker,
  // gives a picture of its size, sharp for the screen's pixel ratio.
  void offeredPicturesHaveTheirSize_data() {
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QSize>("size");
    QTest::newRow("backgrounds") << PictureNumbers(BackgroundGroups()) << kBackgroundTile;
    QTest::newRow("card backs") << PictureNumbers(DeckGroups()) << kCardPixels;
  }
  void offeredPicturesHaveTheirSize() {
    QFETCH(QList<int>, numbers);
    QFETCH(QSize, size);
    cData data;
    const cPictures pics(data);
    for (int n : numbers) {
      for (qreal dpr : {1.0, 2.0}) {
        const QPixmap pic = pics.GetPic(n, dpr);
        QVERIFY2(!pic.isNull(), qPrintable(QString::number(n)));
        QCOMPARE(pic.deviceIndependentSize().toSize(), size);
        QCOMPARE(pic.size(), size * dpr);
      }
    }
  }
  void listsHoldTheirCounts() {
    QCOMPARE(PictureNumbers(BackgroundGroups()).size(), 33);
    QCOMPARE(PictureNumbers(BackgroundGroups()).first(), 1);
    QCOMPARE(PictureNumbers(BackgroundGroups()).last(), 73);
    QCOMPARE(PictureListName(BackgroundGroups().at(0), 3), QStringLiteral("Bricks 03"));
    QCOMPARE(PictureNumbers(DeckGroups()).first(), 501);
    QCOMPARE(PictureNumbers(DeckGroups()).last(), 544);
    QCOMPARE(PictureListName(DeckGroups().at(3), 1), QStringLiteral("Misc 01"));
  }
  void unlistedNumbersGiveNoPicture() {
    cData data;
    const cPictures pics(data);
    for (int n : {0, 6, 10, 74, 500, 504, 545, 1007}) QVERIFY2(pics.GetPic(n).isNull(), qPrintable(QString::number(n)));
    QVERIFY(pics.MainPic(0).isNull());
    QVERIFY(pics.MainPic(53).isNull());
    QVERIFY(pics.RightPic(-1).isNull());
    QVERIFY(pics.RightPic(16).isNull());
  }
  void facesMarkersAndDeckHaveTheCardSize() {
    cData data;
    const cPictures pics(data);
    for (int f = 1; f <= 52; ++f) QCOMPARE(pics.MainPic(f, 2.0).deviceIndependentSize().toSize(), kCardPixels);
    for (int m = 0; m < 16; ++m) QCOMPARE(pics.RightPic(m).size(), kCardPixels);
    QCOMPARE(pics.DeckPic().size(), kCardPixels);
  }

  // A table shown smaller than its fixed size asks for pictures at a ratio
  // below 1: they must hold the whole picture reduced, not its top-left
  // corner cut off at the smaller size.
  void picturesBelowRatioOneAreWhole_data() {
    QTest::addColumn<int>("kind");  // 0 face, 2 back
    QTest::newRow("face") << 0;
    QTest::newRow("back") << 2;
  }
  void picturesBelowRatioOneAreWhole() {
    QFETCH(int, kind);
    cData data;
    const cPictures pics(data);
    auto picture = [&](qreal dpr) {
      return (kind == 0 ? pics.MainPic(13, dpr) : kind == 1 ? pics.RightPic(13, dpr) : pics.DeckPic(dpr)).toImage();
    };
    const QImage small = picture(0.6).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(small.size(), QSize(qCeil(kCardPixels.width() * 0.6), qCeil(kCardPixels.height() * 0.6)));
    const QImage reduced = picture(1.0)
                               .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    double diff = 0;
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x) {
        const QColor a = small.pixelColor(x, y), b = reduced.pixelColor(x, y);
        diff += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) +
                qAbs(a.alpha() - b.alpha());
      }
    diff /= small.width() * small.height() * 4.0;
    // Cut off, the difference is above 40; reduced, a fine back pattern
    // smoothed one way or the other stays below 20.
    QVERIFY2(diff < 30, qPrintable(QString::number(diff)));
  }

  void coveredCardsShowWhatTheyAre_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
  }

  // What a pile leaves showing of a covered card says what it is: a face's
  // strip holds its rank and the suit beside it (and nothing of the index
  // is lost under the next card), a back's strip holds its pattern rather
  // than the white margin.
  void coveredCardsShowWhatTheyAre() {
    QFETCH(qreal, dpr);
    auto px = [dpr](qreal units) { return static_cast<int>(units * dpr); };
    const QColor paper(0xff, 0xfd, 0xf8);
    for (int f = 1; f <= kFaceCount; ++f) {
      const QImage img = CardFace(f, kCardPixels, dpr).toImage();
      const QColor ink = SuitInk((f - 1) / 13);
      int inkPixels = 0, pixels = 0;
      for (int y = 0; y < px(kFaceStrip); ++y)
        for (int x = px(12); x < px(22); ++x, ++pixels) inkPixels += Distance(img.pixelColor(x, y), ink) < 90;
      QVERIFY2(inkPixels * 10 >= pixels, qPrintable(QStringLiteral("no suit in the strip of face %1").arg(f)));
      for (int y = px(kFaceStrip) + 1; y < px(24); ++y)
        for (int x = px(2); x < px(14); ++x)
          QVERIFY2(Distance(img.pixelColor(x, y), paper) < 30,
                   qPrintable(QStringLiteral("index of face %1 runs below the strip at %2,%3").arg(f).arg(x).arg(y)));
    }
    const QColor margin(0xfc, 0xfc, 0xfa);
    for (int n : PictureNumbers(DeckGroups())) {
      const QImage img = CardBack(n, kCardPixels, dpr).toImage();
      double sum = 0;
      int pixels = 0;
      for (int y = px(2.4); y < px(kBackStrip); ++y)
        for (int x = px(8); x < px(63); ++x, ++pixels) sum += Distance(img.pixelColor(x, y), margin);
      QVERIFY2(pixels > 0 && sum / pixels > 120, qPrintable(QStringLiteral("back %1 shows its margin only").arg(n)));
    }
  }

  // A face is drawn once per size and ratio and then shared.
  void facesAreSharedFromTheCache() {
    const QPixmap a = CardFace(14, kCardPixels, 2.0);
    const QPixmap b = CardFace(14, kCardPixels, 2.0);
    QCOMPARE(a.cacheKey(), b.cacheKey());
    QVERIFY(CardFace(14, kCardPixels, 1.0).cacheKey() != a.cacheKey());
  }

  // The splash shows once a run; drawing it (at a ratio with no picture
  // made at build time) must leave no copy behind for the rest of the game.
  void splashLeavesNothingCached() {
    ArtCache::Shared().Clear();
    QVERIFY(!SplashPicture(1.5).isNull());
    QCOMPARE(ArtCache::Shared().Count(), 0);
  }

  // No two faces, backs or markers come out the same picture.
  void picturesAreDistinct() {
    QSet<QByteArray> seen;
    auto add = [&](const QPixmap& pic, const QString& what) {
      const QImage img = pic.toImage();
      const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
      QVERIFY2(!seen.contains(bytes), qPrintable(what));
      seen.insert(bytes);
    };
    for (int f = 1; f <= 52; ++f) add(CardFace(f), QStringLiteral("face %1").arg(f));
    for (int n : PictureNumbers(DeckGroups())) add(CardBack(n, kCardPixels, 1.0), QStringLiteral("back %1").arg(n));
    for (int m = 0; m < 16; ++m) add(PileMarker(m, kCardPixels, 1.0), QStringLiteral("marker %1").arg(m));
  }

  // Backgrounds repeat without a seam: across the tile's edge the picture
  // changes no more than it does somewhere between neighbouring columns
  // inside (mortar and plank joints included), both across and down.
  void backgroundsTileWithoutSeams() {
    for (int n : PictureNumbers(BackgroundGroups())) {
      for (bool down : {false, true}) {
        QImage img = BackgroundTile(n, 1.0).toImage();
        if (down) img = img.transformed(QTransform().rotate(90));
        const int w = img.width();
        double inside = 0;
        for (int x = 1; x < w; ++x) inside = std::max(inside, ColumnStep(img, x - 1, x));
        QVERIFY2(ColumnStep(img, w - 1, 0) <= 1.2 * inside + 2,
                 qPrintable(QStringLiteral("background %1, %2").arg(n).arg(down ? "down" : "across")));
      }
    }
  }

  void toolIconsForEveryButton() {
    for (const char* key : {"New", "Select", "Restart", "Autoplay", "Undo", "Redo", "Back", "ReplayStop", "Forward",
                            "Statistics", "Help", "Highscore", "Close", "Hint"}) {
      const QIcon icon = ToolIcon(QLatin1String(key));
      // Drawn at the size asked for, not scaled from another.
      for (int side : {16, 24, 32}) {
        const QPixmap pic = icon.pixmap(side);
        QCOMPARE(pic.size(), QSize(side, side));
        QCOMPARE(pic.toImage(), RenderToolIcon(QLatin1String(key), side, 1.0).toImage());
      }
    }
    QVERIFY(ToolIcon(QStringLiteral("Nothing")).isNull());
  }

  void clips() {
    QCOMPARE(cSound::ClipFor(QStringLiteral("Redo")), QStringLiteral("Undo"));
    QCOMPARE(cSound::ClipFor(QStringLiteral("Undo")), QStringLiteral("Undo"));
    QCOMPARE(cSound::ClipFor(QStringLiteral("Win")), QStringLiteral("Win"));
    cData data;
    cSound sound(data);  // registers the clips
    for (const char* clip : {"Start", "CardUp", "CardDown", "AutoPlay", "Undo", "Win"}) {
      QFile file(cSound::ClipPath(QLatin1String(clip)).mid(3));  // "qrc" off: ":/sounds/..."
      QVERIFY2(file.open(QIODevice::ReadOnly), clip);
      const QByteArray head = file.read(44);
      QVERIFY(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE");
      QVERIFY(file.size() > 1000);
    }
  }

  void playSoundFollowsTheSwitches_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("switchKey");
    QTest::addColumn<QString>("stored");  // "" leaves the default
    QTest::addColumn<QString>("clip");    // "" is silence
    QTest::newRow("start, default on") << "Start"
                                       << ""
                                       << ""
                                       << "Start";
    QTest::newRow("card up, default off") << "CardUp"
                                          << ""
                                          << ""
                                          << "";
    QTest::newRow("card up switched on") << "CardUp"
                                         << "SoundCardUp"
                                         << "-1"
                                         << "CardUp";
    QTest::newRow("redo plays the undo clip") << "Redo"
                                              << ""
                                              << ""
                                              << "Undo";
    QTest::newRow("redo off, undo on") << "Redo"
                                       << "SoundRedo"
                                       << "0"
                                       << "";
    QTest::newRow("stored 1 reads as the default") << "Win"
                                                   << "SoundWin"
                                                   << "1"
                                                   << "Win";
    QTest::newRow("name case matters") << "win"
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("unknown name") << "Shuffle"
                                  << ""
                                  << ""
                                  << "";
  }
  void playSoundFollowsTheSwitches() {
    QFETCH(QString, sound);
    QFETCH(QString, switchKey);
    QFETCH(QString, stored);
    if (!switchKey.isEmpty()) test::RawStore().setValue(QStringLiteral("Data/") + switchKey, stored);
    test::RawStore().sync();
    cData data;
    cSound player(data);
    QTEST(player.PlaySound(sound), "clip");
  }

  // A new sound cuts off the one playing, and nothing waits or fails,
  // with or without an audio device.
  void soundsFollowEachOther() {
    cData data;
    cSound player(data);
    QVERIFY(!player.Playing());  // the module waits for the first sound
    QCOMPARE(player.PlaySound(QStringLiteral("Win")), QStringLiteral("Win"));
    QVERIFY(player.Playing());
    QCOMPARE(player.PlaySound(QStringLiteral("Undo")), QStringLiteral("Undo"));
    QCOMPARE(player.PlaySound(QStringLiteral("Undo")), QStringLiteral("Undo"));
  }

  // With every sound switched off the module stays closed, and costs the
  // player nothing, until a sound switched on again plays.
  void preloadOpensNothingWhileEverySoundIsOff() {
    for (const SoundSetting& s : kSounds) test::RawStore().setValue(QStringLiteral("Data/") + s.setting.key, "0");
    test::RawStore().sync();
    cData data;
    cSound player(data);
    player.Preload();
    QVERIFY(!player.Playing());
    QCOMPARE(player.PlaySound(QStringLiteral("Win")), QString());
    QVERIFY(!player.Playing());
    test::RawStore().setValue(QStringLiteral("Data/SoundWin"), "-1");
    test::RawStore().sync();
    cData switchedOn;
    cSound again(switchedOn);
    again.Preload();
    QVERIFY(again.Playing());
    for (const SoundSetting& s : kSounds) test::RawStore().remove(QStringLiteral("Data/") + s.setting.key);
    test::RawStore().sync();
  }

  // Without the sound module the game stays silent, says why once, and
  // goes on; the clip a sound would play is still chosen by its switch.
  void missingSoundModuleIsSilent() {
    const QString built = cSound::ModuleFolder();
    QTemporaryDir empty;
    cSound::SetModuleFolder(empty.path());
    cData data;
    {
      cSound player(data);
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("plays no sounds: the sound module")));
      player.Preload();
      QVERIFY(!player.Playing());
      QCOMPARE(player.PlaySound(QStringLiteral("Win")), QStringLiteral("Win"));  // no second warning
    }
    cSound::SetModuleFolder(built);
  }
};

int main(int argc, char** argv) {
  test::TempHome home;
  QGuiApplication app(argc, argv);
  cSound::SetModuleFolder(QStringLiteral(LUMBRA_SOUND_MODULE_DIR));
  ArtworkTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_artwork.moc"
