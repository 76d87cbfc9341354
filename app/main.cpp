// Start-up: the services first (the settings store among them), then the
// splash, then the main window. The window goes before the services.

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <memory>

#include "Services.h"
#include "frmMain.h"
#include "ProductArt.h"
#include "StartupTrace.h"
#include "frmSplash.h"

namespace {

// The splash picture as drawn at build time (app/productgen.cpp) for the
// usual pixel ratios; any other ratio is drawn now.
QPixmap StartPicture(qreal dpr) {
  const QString file = dpr == 1.0   ? QStringLiteral(":/splash/splash.png")
                       : dpr == 2.0 ? QStringLiteral(":/splash/splash@2x.png")
                                    : QString();
  // Read as an image: QPixmap::load would keep a copy in the pixmap cache
  // for as long as the game runs.
  QImage image;
  if (!file.isEmpty() && image.load(file)) {
    QPixmap pic = QPixmap::fromImage(std::move(image));
    pic.setDevicePixelRatio(dpr);
    return pic;
  }
  return lumbra::SplashPicture(dpr);
}

// The splash window, deleted when it closes. Only the window holds its
// picture, so the picture's memory goes with it rather than staying for
// the whole game.
lumbra::frmSplash* NewSplash(qreal dpr) {
  const QPixmap picture = StartPicture(dpr);
  return new lumbra::frmSplash(picture, picture.isNull() ? lumbra::TitlePicture(dpr) : QPixmap());
}

// The window icon from the pictures drawn at build time, read only when a
// window asks for a size.
QIcon StartIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Lumbra"));
  QApplication::setApplicationVersion(QStringLiteral(LUMBRA_VERSION));
  // Ties the windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(LUMBRA_APP_ID));

  auto services = std::make_unique<lumbra::Services>();
  QApplication::setApplicationName(services->data.ProdName());

  std::unique_ptr<lumbra::frmMain> main;
  auto* splash = NewSplash(app.devicePixelRatio());
#ifdef LUMBRA_STARTUP_TRACE
  // The measuring build (scripts/measure-startup.sh) stamps its start.
  const auto trace = std::make_unique<lumbra::StartupTrace>();
#else
  const std::unique_ptr<lumbra::StartupTrace> trace;
#endif
  if (trace) trace->WatchFirstPaint(splash, "splash");
  QObject::connect(splash, &lumbra::frmSplash::Done, [&] {
    if (trace) lumbra::StartupTrace::Mark("splash-dismissed");
    // The icon is for the windows a window manager lists, which the splash
    // is not; reading it makes Qt load its image plugins, which would
    // hold the splash back.
    QApplication::setWindowIcon(StartIcon());
    main = std::make_unique<lumbra::frmMain>(*services);
    if (trace) trace->WatchFirstPaint(main.get(), "main");
    main->show();
    main->ShowStart();
  });
  splash->show();
  const int rc = app.exec();
  main.reset();
  services.reset();
  return rc;
}
