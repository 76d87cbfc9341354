// Start-up: the settings first, then the splash, then the main window.

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPointer>
#include <memory>

#include "cData.h"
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
  QPixmap pic;
  if (!file.isEmpty() && pic.load(file)) {
    pic.setDevicePixelRatio(dpr);
    return pic;
  }
  return lumbra::SplashPicture(dpr);
}

// The window icon from the pictures drawn at build time, read only when a
// window asks for a size.
QIcon StartIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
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

  auto data = std::make_unique<lumbra::cData>();
  data->InitCD(QStringLiteral("Lumbra"), 5, QStringLiteral("mk.chm"));
  QApplication::setApplicationName(data->ProdName());
  QApplication::setWindowIcon(StartIcon());

  std::unique_ptr<lumbra::frmMain> main;
  const QPixmap picture = StartPicture(app.devicePixelRatio());
  auto* splash = new lumbra::frmSplash(
      picture, picture.isNull() ? lumbra::TitlePicture(app.devicePixelRatio()) : QPixmap());
#ifdef LUMBRA_STARTUP_TRACE
  // The measuring build (scripts/measure-startup.sh) stamps its start.
  const auto trace = std::make_unique<lumbra::StartupTrace>();
#else
  const std::unique_ptr<lumbra::StartupTrace> trace;
#endif
  if (trace) trace->WatchFirstPaint(splash, "splash");
  QObject::connect(splash, &lumbra::frmSplash::Done, [&] {
    if (trace) lumbra::StartupTrace::Mark("splash-dismissed");
    main = std::make_unique<lumbra::frmMain>(*data);
    if (trace) trace->WatchFirstPaint(main.get(), "main");
    main->show();
    main->ShowSelection();
  });
  splash->show();
  const int rc = app.exec();
  main.reset();
  data.reset();
  return rc;
}
