/*
 * Asks the settings service whether a game runs, and hands engine sound names on as QString.
 */
#include "GameHost.h"

#include "cData.h"

namespace lumbra {

bool GameHost::GameRunning() const { return mData.GameRunning(); }

void GameHost::PlaySound(std::string_view name) {
  OnPlaySound(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace lumbra
