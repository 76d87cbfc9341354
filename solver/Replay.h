#pragma once
// Plays a solver move on the live engine the way a player does: press the
// card, drag it over the target pile, release it (or press the stock). The
// engine's own pick-up and drop rules decide; nothing is moved around them.

#include <cstdint>

#include "Position.h"

namespace lumbra {
class cArray;
class mPlay;
}  // namespace lumbra

namespace lumbra::solver {

// True when the engine accepted the move as given (the pressed card landed
// on the named pile, or a row was dealt). The host must report a running game.
bool ReplayMove(cArray& table, mPlay& play, const Move& move);

}  // namespace lumbra::solver
