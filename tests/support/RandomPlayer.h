#pragma once
// A player that makes random moves with the pointer, deals from the stock,
// takes moves back and puts them forward, and checks the table after every
// step. The engine test drives it from a seeded generator, the play fuzzer
// from its input; neither needs Qt.

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "mRules.h"

namespace lumbra::test {

struct CardState {
  int16_t cell, pile, pos;
  int32_t face;
  int left, top;
  bool operator==(const CardState&) const = default;
};

inline std::vector<CardState> Snapshot(const cArray& t) {
  std::vector<CardState> s;
  for (int16_t id = 0; id < t.TotalCards(); ++id) {
    const CardRecord& c = t.Card(id);
    s.push_back({c.Cell, c.Pile, c.Pos, c.FaceMode, c.Left, c.Top});
  }
  return s;
}

// Every card lies at exactly one address, agreeing with the grid and the
// tops; face-down cards lie only under face-up ones on the tableau; the
// stock is face down and the foundations face up. Empty text when sound.
inline std::string TableFault(const cArray& t) {
  std::vector<int> seen(static_cast<std::size_t>(t.TotalCards()), 0);
  for (int cell = 0; cell < kCellKinds; ++cell) {
    for (int pile = 0; pile < kMaxPiles; ++pile) {
      bool faceUpSeen = false;
      const int top = t.GetTop(cell, pile);
      if (top < -1 || top >= t.TotalCards())
        return "top out of range at " + std::to_string(cell) + "/" + std::to_string(pile);
      for (int k = 0; k <= top; ++k) {
        const int16_t id = t.GetPicID(cell, pile, k);
        const std::string at = std::to_string(cell) + "/" + std::to_string(pile) + "/" + std::to_string(k);
        if (id < 0) return "hole at " + at;
        const CardRecord& c = t.Card(id);
        if (c.Cell != cell || c.Pile != pile || c.Pos != k) return "card disagrees with grid at " + at;
        ++seen[static_cast<std::size_t>(id)];
        if (cell == Home && c.FaceMode == 0) faceUpSeen = true;
        if (cell == Home && c.FaceMode == 1 && faceUpSeen) return "face-down card over face-up at " + at;
        if (cell == Stock && c.FaceMode != 1) return "face-up card in the stock at " + at;
        if (cell == Goal && c.FaceMode != 0) return "face-down card on a foundation at " + at;
      }
      if (cell == Home && top >= 0 && !faceUpSeen) return "pile without a face-up top";
    }
  }
  // Cards a test position leaves out are hidden and lie nowhere.
  for (std::size_t id = 0; id < seen.size(); ++id)
    if (seen[id] != (t.Card(static_cast<int>(id)).Visible ? 1 : 0))
      return "card " + std::to_string(id) + " lies at " + std::to_string(seen[id]) + " places";
  return {};
}

// A rule set the custom-game reader accepts, drawn by trying numbers a
// little beyond every field's range until the reader takes them: the draw
// covers what the reader allows, whatever that is, and nothing else.
// pick(n) answers a number from 0 to n - 1.
template <typename Pick>
GameRules DrawRules(Pick&& pick) {
  for (;;) {
    std::string text;
    for (int f = 0; f < 7; ++f) text += (f ? "," : "") + std::to_string(pick(16) - 1);
    GameRules r;
    if (cCustom::ParseRules(text, r) == LoadResult::Ok) return r;
  }
}

struct PlayTally {
  int drops = 0;
};

// One random step; answers what went wrong, or nothing.
template <typename Pick>
std::string PlayStep(Engine& e, Pick&& pick, PlayTally& tally) {
  cArray& t = e.table;
  const int piles = e.games.Piles(Home);
  const int action = pick(100);
  const int32_t movesBefore = t.Journal().GetTransID();
  if (action < 60 && piles > 0) {
    // Pick a face-up card from a pile, drag it near some pile and let go.
    const int pile = pick(piles);
    const int top = t.GetTop(Home, pile);
    if (top < 0) return {};
    const int16_t id = t.GetPicID(Home, pile, top - pick(std::min(top + 1, 4)));
    const CardRecord from = t.Card(id);
    e.play.CardMouseDown(id, 400, 300);
    if (!e.play.DragOn()) return {};
    const int n = e.play.DragCards();
    // Half the time aim at a pile that takes the card, else anywhere.
    std::vector<int> takers;
    for (int j = 0; j < piles; ++j)
      if (j != pile && PileTakes(t, j, id)) takers.push_back(j);
    const int to = !takers.empty() && pick(2) ? takers[std::size_t(pick(int(takers.size())))] : pick(piles);
    const int tx = e.games.GetCordX(Home, to, t.GetTop(Home, to)) + pick(500) - 250;
    const int ty = e.games.GetCordY(Home, to, t.GetTop(Home, to)) + pick(500) - 250;
    e.play.CardMouseMove(id, 400 + tx - from.Left, 300 + ty - from.Top);
    const DropTarget d = FindDropTarget(t, id, static_cast<int16_t>(n));
    e.play.CardMouseUp(id);
    if (d.found) {
      ++tally.drops;
      if (t.Journal().GetTransID() <= movesBefore) return "a drop was not recorded";
      if (t.Card(id).Cell == Home && t.Card(id).Pile != d.DPile) return "the card did not land where it was dropped";
    } else {
      if (t.Journal().GetTransID() != movesBefore) return "a card let go nowhere was recorded";
      if (t.Card(id).Left != from.Left || t.Card(id).Top != from.Top) return "a card let go nowhere did not go back";
    }
  } else if (action < 75) {
    if (t.GetTop(Stock, 0) >= 0) e.play.CardMouseDown(t.GetTopPicID(Stock, 0), 10, 10);
  } else if (action < 90) {
    int16_t speed = static_cast<int16_t>(pick(3));
    t.Journal().Undo(speed);
  } else {
    int16_t speed = static_cast<int16_t>(pick(3));
    t.Journal().Redo(speed);
  }
  return TableFault(t);
}

// Plays up to `steps` random steps from the dealt table, then checks that
// taking every move back gives the dealt table and putting them all forward
// again gives the final one.
template <typename Pick>
std::string PlayOut(Engine& e, Pick&& pick, int steps, PlayTally& tally) {
  std::string fault = TableFault(e.table);
  if (!fault.empty()) return "after the deal: " + fault;
  // A deal may already hold a completed run, lifted as a recorded move.
  cTrans& j = e.table.Journal();
  int16_t speed = 0;
  const auto lifted = Snapshot(e.table);
  j.UndoAll(speed);
  const auto dealt = Snapshot(e.table);
  j.RedoAll(speed);
  if (Snapshot(e.table) != lifted) return "redo all after the deal differs";
  for (int step = 0; step < steps && e.host.wins == 0; ++step) {
    fault = PlayStep(e, pick, tally);
    if (!fault.empty()) return "step " + std::to_string(step) + ": " + fault;
  }
  if (e.host.wins) return {};
  j.RedoAll(speed);  // the final table has every recorded move in effect
  const auto end = Snapshot(e.table);
  j.UndoAll(speed);
  if (Snapshot(e.table) != dealt) return "undo all differs from the deal";
  j.RedoAll(speed);
  if (Snapshot(e.table) != end) return "redo all differs from the end";
  return {};
}

}  // namespace lumbra::test
