// Draws the splash picture at build time, for pixel ratios 1 and 2, into
// the folder given: splash.png and splash@2x.png. The program embeds them,
// so its first window shows without waiting for the picture to be drawn.
//   lumbra_splashgen <folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ProductArt.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumbra_splashgen <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  for (const auto& [dpr, name] : {std::pair{1.0, "splash.png"}, std::pair{2.0, "splash@2x.png"}}) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!lumbra::SplashPicture(dpr).toImage().save(path)) {
      std::fprintf(stderr, "lumbra_splashgen: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
