/*
 * Replays one solver move through the engine's own mouse handlers: press, drag and release a card,
 * or press the stock top. The engine's transaction journal then decides whether the move took
 * effect as asked.
 */
#include "Replay.h"

#include "Types.h"
#include "cArray.h"
#include "cGames.h"
#include "cTrans.h"
#include "mPlay.h"

namespace lumbra::solver {

bool ReplayMove(cArray& table, mPlay& play, const Move& move) {
  // The journal id before the move, so the first transaction the move records is before + 1.
  const int32_t before = table.Journal().GetTransID();
  constexpr double kGrip = 10;  // where the pointer holds the card
  if (move.kind == Move::Deal) {
    const int16_t id = table.GetTopPicID(Stock, 0);
    if (id < 0) return false;
    play.CardMouseDown(id, kGrip, kGrip);
    return table.Journal().GetTransID() > before && table.Journal().Transaction(before + 1).tMod == kStockDeal;
  }
  int16_t id = -1;
  if (move.kind == Move::FromGoal) {
    id = table.GetTopPicID(Goal, move.from);
  } else {
    // Index of the run's lowest card: top 7 and count 3 give 5, so cards 5 to 7 move; a negative
    // index means the pile is too short.
    const int pos = table.GetTop(Home, move.from) - move.count + 1;
    if (pos >= 0) id = table.GetPicID(Home, move.from, pos);
  }
  if (id < 0) return false;
  play.CardMouseDown(id, kGrip, kGrip);
  if (!play.DragOn()) return false;
  // The card's centre goes over the slot above the target pile's top card.
  const int top = table.GetTop(Home, move.to);
  const int x = table.Games().GetCordX(Home, move.to, top);
  const int y = table.Games().GetCordY(Home, move.to, top);
  const CardRecord& c = table.Card(id);
  // Shifts the grip by the gap between the card's current corner and the target slot, so the card
  // lands over that slot.
  play.CardMouseMove(id, kGrip + x - c.Left, kGrip + y - c.Top);
  const int16_t travelled = play.DragCards();
  play.CardMouseUp(id);
  if (table.Journal().GetTransID() <= before) return false;
  const TransRecord& r = table.Journal().Transaction(before + 1);
  // The dragged cards plus the pressed one must match the move's count, which is one from a goal.
  return r.PicID == id && r.DCell == Home && r.DPile == move.to &&
         travelled + 1 == (move.kind == Move::FromGoal ? 1 : move.count);
}

}  // namespace lumbra::solver
