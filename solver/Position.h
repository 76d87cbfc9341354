#pragma once
// A compact, copyable snapshot of a table for the solver: the tableau piles,
// the stock and the foundations, with the rule set of the loaded game. Moves
// are the player's (a card or run from pile to pile, a foundation card back
// onto the tableau, a row dealt from the stock) and their effect is the
// engine's: the card uncovered turns up, completed runs are lifted.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumbra {
class cArray;
}

namespace lumbra::solver {

constexpr int kMaxPiles = 11;
constexpr int kGoals = 8;
constexpr int kMaxCards = 104;

// The rules that decide moves, read from the loaded definition.
struct Rules {
  int8_t homeOrder = 5;   // what a card may be dropped on
  int8_t multiOrder = 3;  // what a run picked up must be (already resolved)
  int8_t goalOrder = 0;   // what a run lifted to a foundation must be
  bool wrap = false;      // Ace-King wrapping on the tableau
  int8_t emptyNum = 13;   // rank that may fill an empty pile, 13 any
  int8_t piles = 10;
  int8_t suitType = 2;  // 0 one suit, 1 two, 2 four
  bool multiMove = true;

  bool operator==(const Rules&) const = default;
};

// A card as one byte: the deck value e (suit pile * 13 + rank) and a flag
// for a face-down card.
using Card = uint8_t;
constexpr Card kDown = 0x80;
inline int Value(Card c) { return c & 0x7f; }
inline int Rank(Card c) { return Value(c) % 13; }
inline bool IsDown(Card c) { return (c & kDown) != 0; }
int SuitOf(int value, int suitType);

// Precomputed answers of the rules for one rule set, by card key
// (suit * 13 + rank).
struct Tables {
  Rules rules;
  std::array<std::array<bool, 52>, 52> home{};  // [lower][upper]
  std::array<std::array<bool, 52>, 52> multi{};
  std::array<std::array<bool, 52>, 52> goal{};
  // [lower][upper]: upper lies on lower as in a run that is lifted when
  // complete (in most games, on its successor of the same suit).
  std::array<std::array<bool, 52>, 52> keeps{};
  std::array<uint8_t, 128> key{};  // value -> key
  // Card byte (face-down flag included) -> a random word for its key, so
  // that cards alike under the rules hash alike.
  std::array<uint64_t, 256> zobrist{};
  explicit Tables(const Rules& r);
  int Key(Card c) const { return key[Value(c)]; }
  bool Home(Card lower, Card upper) const { return home[Key(lower)][Key(upper)]; }
  bool Multi(Card lower, Card upper) const { return multi[Key(lower)][Key(upper)]; }
  bool Goal(Card lower, Card upper) const { return goal[Key(lower)][Key(upper)]; }
  bool Keeps(Card lower, Card upper) const { return keeps[Key(lower)][Key(upper)]; }
  bool FillsEmpty(Card c) const { return rules.emptyNum == 13 || rules.emptyNum == Rank(c); }
};

struct Move {
  enum Kind : uint8_t { Run = 0, Deal = 1, FromGoal = 2 };
  Kind kind = Run;
  uint8_t from = 0;   // tableau pile (Run) or foundation (FromGoal)
  uint8_t to = 0;     // tableau pile
  uint8_t count = 1;  // cards that travel
  bool operator==(const Move&) const = default;
};

std::string MoveText(const Move& m);

// The cards: tableau piles one after another, then the stock (bottom first),
// then the foundations one after another (bottom first). Every change is a
// block of cards moving from one place in this array to another.
struct State {
  std::array<Card, kMaxCards> card{};
  std::array<uint8_t, kMaxPiles + 1> start{};  // pile p is [start[p], start[p+1])
  std::array<uint8_t, kGoals> goalLen{};
  uint8_t stockLen = 0;
  uint8_t total = 0;
  uint8_t piles = 0;

  int Len(int p) const { return start[p + 1] - start[p]; }
  int Top(int p) const { return start[p + 1] - 1; }
  int StockBegin() const { return start[piles]; }
  int GoalBegin(int g) const {
    int b = start[piles] + stockLen;
    for (int i = 0; i < g; ++i) b += goalLen[i];
    return b;
  }
  int GoalCards() const {
    int n = 0;
    for (int g = 0; g < kGoals; ++g) n += goalLen[g];
    return n;
  }
  bool Won() const { return total > 0 && GoalCards() == total; }
  int Hidden() const;
  bool operator==(const State&) const = default;
};

// Which moves to consider. The full set is exactly the engine's; the search
// may leave out moves that cannot matter (or, when only looking for a win,
// moves that hardly ever matter).
struct MoveFilter {
  bool fromGoal = true;         // foundation cards back onto the tableau
  bool allEmptyTargets = true;  // every empty pile, not just the first
  bool splitRuns = true;        // breaking a run that is lifted when complete, onto a foreign card
  bool wholePileToEmpty = true;
  // A run that already lies in order moved onto another card of a foreign
  // suit, when the card it uncovers has no same-suit partner in view.
  bool idleShuffles = true;
};

void GenerateMoves(const Tables& t, const State& s, const MoveFilter& f, std::vector<Move>& out);
// Applies a move the generator produced (or any legal one) and lifts the
// runs it completes, as the engine does after each recorded move.
void ApplyMove(const Tables& t, State& s, const Move& m);
uint64_t Hash(const Tables& t, const State& s);
// Hash is BaseKey (the stock's length and the foundations) plus each
// pile's PileKey: a move between two piles that lifts no run changes the
// key by the change in their two shares.
uint64_t BaseKey(const Tables& t, const State& s);
uint64_t PileKey(const Tables& t, const State& s, int p);

class Position {
 public:
  Position() = default;
  Position(const Rules& rules, const State& state);

  // A copy of the live table. Nullopt, with a reason, for a table the
  // solver cannot hold (a face-down card above a face-up one, more piles
  // than a game can have).
  static std::optional<Position> FromTable(const cArray& table, std::string* why = nullptr);

  const Rules& rules() const { return mTables->rules; }
  const Tables& tables() const { return *mTables; }
  const State& state() const { return mState; }
  State& state() { return mState; }

  std::vector<Move> Moves(const MoveFilter& f = {}) const;
  // False (and no change) when the move is not among the legal ones.
  bool Play(const Move& m);
  bool Won() const { return mState.Won(); }

  // Card text, one line per pile, bottom first ("T: 5s KD" for a tableau pile
  // holding a face-down five of spades under a face-up king of diamonds; "S:"
  // the stock, "G3:" foundation 3). Suits S H C D, as the card's suit.
  std::string Text() const;

  bool operator==(const Position& o) const { return rules() == o.rules() && mState == o.mState; }

 private:
  std::shared_ptr<const Tables> mTables = std::make_shared<Tables>(Rules{});
  State mState;
};

}  // namespace lumbra::solver
