#pragma once
// What the game-choosing dialogs work with: the services, and the main
// window's way of starting a deal (it ends a running game first and reports
// a game that cannot be loaded).

#include <QString>

#include <functional>

#include "DealNumber.h"

namespace lumbra {

class cCustom;
class cData;
class cScore;

struct DialogContext {
  cData& Data;
  cCustom& Custom;
  cScore& Score;
  std::function<void(const QString& gName, const DealNumber& gameNo)> NewGame;
  // After the options dialog stored its choices: redraw the table and the backs.
  std::function<void()> AppearanceChanged;
};

}  // namespace lumbra
