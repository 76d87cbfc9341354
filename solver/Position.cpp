/*
 * Turns a live table into a packed card array and plays the solver's moves on it with the engine's
 * effects. FromTable fills a State in its fixed order (tableau piles, stock, foundations) and
 * builds the Tables that every later call reads. GenerateMoves lists candidate moves through a
 * MoveFilter. ApplyMove shifts blocks of the array, fixes the pile starts, then lifts completed
 * runs. Hash, BaseKey and PileKey give the search's key.
 */
#include "Position.h"

#include <algorithm>
#include <bit>

#include "Types.h"
#include "cArray.h"
#include "cGames.h"
#include "mRules.h"

namespace lumbra::solver {

namespace {

// Adds a constant, then runs two xor-shift-multiply rounds, so inputs that are one apart give
// unrelated words.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

// Folds the second deck onto the first (value % 52), then splits by suit count. Value 82 becomes
// 30: suit 2 with four suits, suit 1 with two, and 0 in a one-suit game.
int SuitOf(int value, int suitType) {
  switch (suitType) {
    case 1: return (value % 52) / 26;
    case 2: return (value % 52) / 13;
    default: return 0;
  }
}

Tables::Tables(const Rules& r) : rules(r) {
  for (int lo = 0; lo < 52; ++lo) {
    for (int up = 0; up < 52; ++up) {
      const int lr = lo % 13, ls = lo / 13, ur = up % 13, us = up / 13;
      // lo and up are keys: rank is key % 13 and suit is key / 13. The goal order never wraps,
      // whatever the rule says.
      home[lo][up] = RanksFit(lr, ls, ur, us, r.homeOrder, r.wrap);
      multi[lo][up] = RanksFit(lr, ls, ur, us, r.multiOrder, r.wrap);
      goal[lo][up] = RanksFit(lr, ls, ur, us, r.goalOrder, false);
    }
  }
  for (int lo = 0; lo < 52; ++lo)
    for (int up = 0; up < 52; ++up) keeps[lo][up] = home[lo][up] && goal[up][lo];
  // All 128 values get a key, so both decks, and in one- or two-suit games the folded suits, share
  // keys.
  for (int v = 0; v < 128; ++v) key[v] = static_cast<uint8_t>(SuitOf(v, r.suitType) * 13 + v % 13);
  for (int c = 0; c < 256; ++c)
    zobrist[c] = Mix(static_cast<uint64_t>(Key(static_cast<Card>(c)) + (IsDown(static_cast<Card>(c)) ? 64 : 1)));
}

std::string MoveText(const Move& m) {
  switch (m.kind) {
    case Move::Deal: return "deal";
    case Move::FromGoal: return "G" + std::to_string(m.from) + ">" + std::to_string(m.to);
    default: return std::to_string(m.from) + ">" + std::to_string(m.to) + "x" + std::to_string(m.count);
  }
}

int State::Hidden() const {
  int n = 0;
  // Counts only the tableau, not the stock or the foundations.
  for (int i = 0; i < start[piles]; ++i) n += IsDown(card[i]) ? 1 : 0;
  return n;
}

namespace {

// Moves the block [src, src + n) so that it lands before index dst (an index
// of the array as it was, outside the block).
void MoveBlock(State& s, int src, int n, int dst) {
  // With src 2, n 3 and dst 8, the rotation of [2,8) puts the block at [5,8) and moves cards 5 to
  // 7 down to 2 to 4. With dst 0, [0,5) is rotated and the block starts at 0.
  Card* a = s.card.data();
  if (dst > src)
    std::rotate(a + src, a + src + n, a + dst);
  else
    std::rotate(a + dst, a + src, a + src + n);
}

bool Accepts(const Tables& t, const State& s, int q, Card c) {
  return s.Len(q) == 0 ? t.FillsEmpty(c) : t.Home(s.card[s.Top(q)], c);
}

bool Liftable(const Tables& t, const State& s, int p) {
  // Needs an Ace on top and 12 cards under it, each pair fitting the goal order, checked downward
  // from the Ace. The face-down flag plays no part, as Key strips it.
  if (s.Len(p) < 13) return false;
  const int top = s.Top(p);
  if (Rank(s.card[top]) != 0) return false;
  for (int i = top; i >= top - 11; --i)
    if (!t.Goal(s.card[i], s.card[i - 1])) return false;
  return true;
}

void TurnUpTop(State& s, int p) {
  if (s.Len(p) > 0) s.card[s.Top(p)] &= static_cast<Card>(~kDown);
}

void Lift(State& s, int p) {
  // The foundation follows the Ace's deck value: value 39 goes to foundation 3 and value 91 to
  // foundation 7.
  const int d = Value(s.card[s.Top(p)]) / 13;
  const int src = s.start[p + 1] - 13;
  const int dst = s.GoalBegin(d) + s.goalLen[d];
  MoveBlock(s, src, 13, dst);
  // Each later start, start[piles] included, drops by 13, so the stock and the earlier foundations
  // keep their lengths at their new places.
  for (int q = p + 1; q <= s.piles; ++q) s.start[q] = static_cast<uint8_t>(s.start[q] - 13);
  s.goalLen[d] = static_cast<uint8_t>(s.goalLen[d] + 13);
  // The Ace goes first, so it lies at the bottom of the foundation.
  const int end = s.GoalBegin(d) + s.goalLen[d];
  std::reverse(s.card.begin() + end - 13, s.card.begin() + end);
  // All 13 lifted cards lie face up in the foundation.
  for (int i = end - 13; i < end; ++i) s.card[i] &= static_cast<Card>(~kDown);
  TurnUpTop(s, p);
}

// One card onto the end of tableau pile q from index src beyond the tableau.
void OntoPile(State& s, int src, int q) {
  // Cards from the end of pile q up to src shift one place up, so later starts gain one. Taking
  // the stock's last card leaves the foundations where they were; the caller shortens stockLen.
  MoveBlock(s, src, 1, s.start[q + 1]);
  for (int r = q + 1; r <= s.piles; ++r) s.start[r] = static_cast<uint8_t>(s.start[r] + 1);
  s.card[s.Top(q)] &= static_cast<Card>(~kDown);
}

// Lifts every completed run on pile p. A move changes one or two piles of
// a table that had nothing left to lift, so only those piles are looked at.
void LiftPile(const Tables& t, State& s, int p) {
  while (Liftable(t, s, p)) Lift(s, p);
}

}  // namespace

void GenerateMoves(const Tables& t, const State& s, const MoveFilter& f, std::vector<Move>& out) {
  out.clear();
  int firstEmpty = -1;
  for (int q = 0; q < s.piles && firstEmpty < 0; ++q)
    if (s.Len(q) == 0) firstEmpty = q;
  // The bottom card of every pile's top run, for the idle-shuffle test.
  std::array<int, kMaxPiles> runBottom{};
  // Run bottoms are needed only when idle shuffles are filtered out.
  if (!f.idleShuffles) {
    for (int p = 0; p < s.piles; ++p) {
      int k = s.Top(p);
      while (k > s.start[p] && !IsDown(s.card[k - 1]) && t.Multi(s.card[k - 1], s.card[k])) --k;
      runBottom[p] = k;
    }
  }
  // Could the card c, once uncovered on pile p, join a card of its suit?
  auto partnered = [&](int p, Card c) {
    for (int q = 0; q < s.piles; ++q) {
      if (q == p || s.Len(q) == 0) continue;
      const Card b = s.card[runBottom[q]], top = s.card[s.Top(q)];
      // Keeps(c, b) means q's run could go onto c; Keeps(top, c) means c could go onto q's top.
      if (t.Keeps(c, b) || t.Keeps(top, c)) return true;
    }
    return false;
  };
  auto targets = [&](Move m, Card c, bool onlyJoins, bool notEmpty) {
    // Index of the card left beneath the run. It is -1 for foundation moves, which the start check
    // then never counts as idle.
    const int under = m.kind == Move::Run ? s.start[m.from + 1] - m.count - 1 : -1;
    // Worked out only when a foreign target asks, as it looks at every pile.
    int idle = -1;
    auto isIdle = [&] {
      if (idle < 0)
        idle = !f.idleShuffles && under >= s.start[m.from] && !IsDown(s.card[under]) && t.Home(s.card[under], c) &&
               !partnered(m.from, s.card[under]);
      return idle == 1;
    };
    for (int q = 0; q < s.piles; ++q) {
      if (m.kind == Move::Run && q == m.from) continue;
      if (!Accepts(t, s, q, c)) continue;
      const bool empty = s.Len(q) == 0;
      // notEmpty rules out every empty pile. Otherwise, without allEmptyTargets, only the lowest
      // empty pile is offered.
      if (empty && (notEmpty || (!f.allEmptyTargets && q != firstEmpty))) continue;
      const bool join = !empty && t.Keeps(s.card[s.Top(q)], c);
      if (onlyJoins && !join) continue;
      // A move that joins is kept even when it is idle.
      if (!join && isIdle()) continue;
      m.to = static_cast<uint8_t>(q);
      out.push_back(m);
    }
  };
  for (int p = 0; p < s.piles; ++p) {
    if (s.Len(p) == 0) continue;
    const int top = s.Top(p);
    // Tries the top card, then longer runs while multi-move holds: 7, 6 and 5, face up and in
    // multi order, give counts 1, 2 and 3.
    for (int k = top;; --k) {
      const Card c = s.card[k];
      const bool below = k > s.start[p];
      // Moving away from a keeps pair would split a lifting run, so such a move may only land
      // where it joins again.
      const bool split = !f.splitRuns && below && !IsDown(s.card[k - 1]) && t.Keeps(s.card[k - 1], c);
      // The whole pile moves when k is its bottom card.
      const bool whole = !f.wholePileToEmpty && !below;
      targets(Move{Move::Run, static_cast<uint8_t>(p), 0, static_cast<uint8_t>(top - k + 1)}, c, split, whole);
      if (!t.rules.multiMove || !below) break;
      const Card under = s.card[k - 1];
      if (IsDown(under) || !t.Multi(under, c)) break;
    }
  }
  if (f.fromGoal) {
    for (int g = 0; g < kGoals; ++g) {
      if (s.goalLen[g] == 0) continue;
      const Card c = s.card[s.GoalBegin(g) + s.goalLen[g] - 1];
      targets(Move{Move::FromGoal, static_cast<uint8_t>(g), 0, 1}, c, false, false);
    }
  }
  // A single Deal move stands for the whole row.
  if (s.stockLen > 0) out.push_back(Move{Move::Deal, 0, 0, 0});
}

void ApplyMove(const Tables& t, State& s, const Move& m) {
  switch (m.kind) {
    case Move::Deal:
      // Each card dealt is followed by the run check, before the next card.
      for (int q = 0; q < s.piles && s.stockLen > 0; ++q) {
        OntoPile(s, s.StockBegin() + s.stockLen - 1, q);
        --s.stockLen;
        LiftPile(t, s, q);
      }
      return;
    case Move::FromGoal: {
      const int g = m.from;
      OntoPile(s, s.GoalBegin(g) + s.goalLen[g] - 1, m.to);
      --s.goalLen[g];
      LiftPile(t, s, m.to);
      return;
    }
    default: {
      const int p = m.from, q = m.to, n = m.count;
      const int src = s.start[p + 1] - n;
      // Turned up before the block moves, while src - 1 still indexes the card beneath.
      if (src > s.start[p]) s.card[src - 1] &= static_cast<Card>(~kDown);
      MoveBlock(s, src, n, s.start[q + 1]);
      // With p 1, q 3 and n 2, start[2] and start[3] drop by 2. When q < p, the starts in between
      // rise instead.
      if (q > p)
        for (int r = p + 1; r <= q; ++r) s.start[r] = static_cast<uint8_t>(s.start[r] - n);
      else
        for (int r = q + 1; r <= p; ++r) s.start[r] = static_cast<uint8_t>(s.start[r] + n);
      for (int i = s.start[q + 1] - n; i < s.start[q + 1]; ++i) s.card[i] &= static_cast<Card>(~kDown);
      // In pile order, as the engine checks the whole table.
      LiftPile(t, s, std::min(p, q));
      LiftPile(t, s, std::max(p, q));
      return;
    }
  }
}

uint64_t PileKey(const Tables& t, const State& s, int p) {
  // Each card's word turned by its height in the pile: no chain of
  // multiplications from card to card, so the loop runs at load speed.
  uint64_t ph = static_cast<uint64_t>(s.Len(p));
  // Heights reach 103, but the rotation wraps at 64, so heights k and k + 64 rotate alike.
  for (int i = s.start[p], k = 0; i < s.start[p + 1]; ++i, ++k) ph += std::rotl(t.zobrist[s.card[i]], k & 63);
  // Piles are interchangeable once the stock is empty: the sum of the piles'
  // own keys then ignores their order.
  return Mix(ph + (s.stockLen > 0 ? static_cast<uint64_t>(p) * 0x9e3779b97f4a7c15ULL : 0));
}

uint64_t BaseKey(const Tables& t, const State& s) {
  // Only the stock's length enters the key: no move adds to the stock and Deal takes from its end,
  // so from one start the length fixes which cards remain.
  uint64_t h = Mix(0x51ULL + s.stockLen);
  for (int g = 0, b = s.GoalBegin(0); g < kGoals; b += s.goalLen[g], ++g) {
    if (s.goalLen[g] == 0) continue;
    // A foundation counts by its index, its length and the key of its top card.
    h += Mix((static_cast<uint64_t>(g) << 16) | (static_cast<uint64_t>(s.goalLen[g]) << 8) |
             t.Key(s.card[b + s.goalLen[g] - 1]));
  }
  return h;
}

uint64_t Hash(const Tables& t, const State& s) {
  uint64_t h = BaseKey(t, s);
  for (int p = 0; p < s.piles; ++p) h += PileKey(t, s, p);
  return h;
}

// Each Position made here builds its own Tables, which its copies then share.
Position::Position(const Rules& rules, const State& state) : mTables(std::make_shared<Tables>(rules)), mState(state) {}

std::optional<Position> Position::FromTable(const cArray& table, std::string* why) {
  auto fail = [&](const char* text) -> std::optional<Position> {
    if (why) *why = text;
    return std::nullopt;
  };
  const cGames& g = table.Games();
  Rules r;
  r.homeOrder = static_cast<int8_t>(g.Order(lumbra::Home, 0));
  r.multiOrder = static_cast<int8_t>(g.MultiOrder());
  r.goalOrder = static_cast<int8_t>(g.Order(lumbra::Goal, 0));
  r.wrap = g.AK(lumbra::Home) != 0;
  r.emptyNum = static_cast<int8_t>(g.EmptyNum());
  r.piles = static_cast<int8_t>(g.Piles(lumbra::Home));
  r.suitType = static_cast<int8_t>(g.SuitType());
  r.multiMove = g.MultiMove();
  if (r.piles < 1 || r.piles > kMaxPiles) return fail("the game has more tableau piles than the solver holds");
  if (table.TotalCards() > kMaxCards) return fail("the game has more cards than the solver holds");

  State s;
  s.piles = static_cast<uint8_t>(r.piles);
  int n = 0;
  auto put = [&](int16_t id) {
    const CardRecord& c = table.Card(id);
    const int v = c.mSuitPile * 13 + c.mNum;
    // A value outside the array, or one whose suit under the rule set differs from the card's
    // recorded suit, refuses the table.
    if (v < 0 || v >= kMaxCards || SuitOf(v, r.suitType) != c.mSuit) return false;
    s.card[static_cast<std::size_t>(n++)] = static_cast<Card>(v | (c.FaceMode == 1 ? kDown : 0));
    return true;
  };
  auto pile = [&](int cell, int p) {
    for (int k = 0; k <= table.GetTop(cell, p); ++k) {
      const int16_t id = table.GetPicID(cell, p, k);
      // A pile that would overfill the array is refused too.
      if (id < 0 || n >= kMaxCards || !put(id)) return false;
    }
    return true;
  };
  // Fills the tableau first; start[piles] is set after the last pile and marks where the stock
  // begins.
  for (int p = 0; p < r.piles; ++p) {
    s.start[static_cast<std::size_t>(p)] = static_cast<uint8_t>(n);
    if (!pile(lumbra::Home, p)) return fail("a tableau card is not one of the game's cards");
  }
  s.start[static_cast<std::size_t>(r.piles)] = static_cast<uint8_t>(n);
  if (!pile(lumbra::Stock, 0)) return fail("a stock card is not one of the game's cards");
  s.stockLen = static_cast<uint8_t>(n - s.start[static_cast<std::size_t>(r.piles)]);
  for (int gp = 0; gp < kGoals; ++gp) {
    const int before = n;
    if (!pile(lumbra::Goal, gp)) return fail("a foundation card is not one of the game's cards");
    s.goalLen[static_cast<std::size_t>(gp)] = static_cast<uint8_t>(n - before);
  }
  // total counts every card read, so Won means all of them are on foundations.
  s.total = static_cast<uint8_t>(n);
  return Position(r, s);
}

std::vector<Move> Position::Moves(const MoveFilter& f) const {
  std::vector<Move> out;
  GenerateMoves(*mTables, mState, f, out);
  return out;
}

bool Position::Play(const Move& m) {
  const std::vector<Move> legal = Moves();
  // Checked against the full, unfiltered list, so a move that a search filter leaves out is still
  // accepted.
  if (std::find(legal.begin(), legal.end(), m) == legal.end()) return false;
  ApplyMove(*mTables, mState, m);
  return true;
}

std::string Position::Text() const {
  const State& s = mState;
  auto cards = [&](int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) {
      const Card c = s.card[static_cast<std::size_t>(i)];
      // Value 4 face down in a four-suit game is rank 4, suit 0: printed "5s", lowercased by
      // shifting the suit letter.
      const char suit = "SHCD"[SuitOf(Value(c), rules().suitType)];
      out += ' ';
      out += "A23456789TJQK"[Rank(c)];
      out += IsDown(c) ? static_cast<char>(suit - 'A' + 'a') : suit;
    }
    return out;
  };
  std::string text;
  for (int p = 0; p < s.piles; ++p) text += "T" + std::to_string(p) + ":" + cards(s.start[p], s.start[p + 1]) + "\n";
  // The stock line is always written, even when empty; a foundation line only when it holds cards.
  text += "S:" + cards(s.StockBegin(), s.StockBegin() + s.stockLen) + "\n";
  for (int g = 0; g < kGoals; ++g)
    if (s.goalLen[g] > 0)
      text += "G" + std::to_string(g) + ":" + cards(s.GoalBegin(g), s.GoalBegin(g) + s.goalLen[g]) + "\n";
  return text;
}

}  // namespace lumbra::solver
