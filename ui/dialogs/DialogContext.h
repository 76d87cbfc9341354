#pragma once
// What the game-choosing dialogs work with: the services, and the main
// window's way of starting a deal (it ends a running game first, under the
// player who played it, then makes the chosen player current, and reports a
// game that cannot be loaded).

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
  // player "" keeps the current player. False when nothing was done
  // because the cards of another deal are still being dealt.
  std::function<bool(const QString& gName, const DealNumber& gameNo, const QString& player)> NewGame;
  // After the options dialog stored its choices: redraw the table and the backs.
  std::function<void()> AppearanceChanged;
  // With winnable deals only: finds a number the solver proved winnable for
  // the game and hands it to ready (later, on the window thread). Empty
  // when the option is off.
  std::function<void(const QString& gName, std::function<void(const DealNumber&)> ready)> WinnableNumber;
};

}  // namespace lumbra
