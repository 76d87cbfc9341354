// Draws the product's pictures at build time, so neither the program's first
// window nor the desktop's menus wait for them to be drawn:
//   lumbra_productgen splash <folder>
//     splash.png and splash@2x.png (pixel ratios 1 and 2), which the
//     program embeds;
//   lumbra_productgen icons <folder> <name> <size>...
//     <folder>/<size>x<size>/apps/<name>.png for each size and
//     <folder>/scalable/apps/<name>.svg: an icon theme's own layout, ready
//     to install under hicolor.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ProductArt.h"

namespace {

bool Save(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  if (image.save(path)) return true;
  std::fprintf(stderr, "lumbra_productgen: cannot write %s\n", qPrintable(path));
  return false;
}

bool Splash(const QString& folder) {
  for (const auto& [dpr, name] : {std::pair{1.0, "splash.png"}, std::pair{2.0, "splash@2x.png"}}) {
    if (!Save(lumbra::SplashPicture(dpr).toImage(), folder + QLatin1Char('/') + QLatin1String(name))) return false;
  }
  return true;
}

// The same painting as the pixmaps, recorded as vector paths and gradients,
// so the icon stays sharp at any size a desktop asks for.
bool VectorIcon(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "lumbra_productgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  constexpr int kUnits = 64;
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(kUnits, kUnits));
  svg.setViewBox(QRect(0, 0, kUnits, kUnits));
  svg.setTitle(QStringLiteral("Lumbra"));
  svg.setDescription(QStringLiteral("Two cards on a green table"));
  QPainter p(&svg);
  p.setRenderHint(QPainter::Antialiasing);
  lumbra::PaintAppIcon(p, kUnits);
  p.end();
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    std::fprintf(stderr, "lumbra_productgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool Icons(const QString& folder, const QString& name, const QStringList& sizes) {
  for (const QString& text : sizes) {
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
      std::fprintf(stderr, "lumbra_productgen: not an icon size: %s\n", qPrintable(text));
      return false;
    }
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
    if (!Save(lumbra::RenderAppIcon(size, 1.0).toImage(), path)) return false;
  }
  return VectorIcon(QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name));
}

int Usage() {
  std::fprintf(stderr,
               "usage: lumbra_productgen splash <folder>\n"
               "       lumbra_productgen icons <folder> <name> <size>...\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 2 && args[0] == QLatin1String("splash")) return Splash(args[1]) ? 0 : 1;
  if (args.size() >= 4 && args[0] == QLatin1String("icons")) return Icons(args[1], args[2], args.mid(3)) ? 0 : 1;
  return Usage();
}
