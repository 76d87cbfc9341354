/*
 * Builds the services, giving the definition the games catalogue and data folder, and wires a
 * window to the table and to the game lifecycle, or unwires it.
 */
#include "Services.h"

#include <QDateTime>
#include <QDir>

#include "GameHost.h"
#include "mSelect.h"

namespace lumbra {

Services::Services() : custom(games, data.AppDir().toStdString()) {
  data.InitCD(QStringLiteral("Lumbra"), 5, QStringLiteral("mk.chm"));
}

void Services::Start() {
  QDir().mkpath(data.AppDir());
  custom.Init();
  SyncGameNames(data, custom);
  data.SetSesStartTime(QDateTime::currentDateTime());
  data.EnsureFirstPlayer();
}

void Services::Attach(SpriteHost& sprites, GameHost& play) {
  table.Attach(sprites, play);
  life.Attach(&play);
}

void Services::Detach() {
  table.Detach();
  life.Attach(nullptr);
}

}  // namespace lumbra
