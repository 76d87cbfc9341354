// Start-up: the settings first, then the splash, then the main window.

#include <QApplication>
#include <QPointer>
#include <memory>

#include "cData.h"
#include "frmMain.h"
#include "ProductArt.h"
#include "StartupTrace.h"
#include "frmSplash.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Lumbra"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));

  auto data = std::make_unique<lumbra::cData>();
  data->InitCD(QStringLiteral("Lumbra"), 5, QStringLiteral("mk.chm"));
  QApplication::setApplicationName(data->ProdName());
  QApplication::setWindowIcon(lumbra::AppIcon());

  std::unique_ptr<lumbra::frmMain> main;
  auto* splash = new lumbra::frmSplash(lumbra::SplashPicture(app.devicePixelRatio()),
                                       lumbra::TitlePicture(app.devicePixelRatio()));
  // Measuring aid only (scripts/measure-startup.sh); null in normal runs.
  const auto trace = lumbra::StartupTrace::FromEnvironment();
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
