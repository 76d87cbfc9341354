#include "Solver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <chrono>
#include <ctime>
#include <limits>
#include <queue>
#include <random>
#include <unordered_set>

namespace lumbra::solver {

namespace {

using Clock = std::chrono::steady_clock;

// When the budget's time is up, on the wall clock or in processor time.
class Deadline {
 public:
  Deadline(const Budget& b, Clock::time_point start)
      : mCpu(b.processorTime),
        mWall(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(b.seconds))),
        mCpuEnd(static_cast<double>(std::clock()) / CLOCKS_PER_SEC + b.seconds) {}
  bool Passed() const {
    return mCpu ? static_cast<double>(std::clock()) / CLOCKS_PER_SEC >= mCpuEnd : Clock::now() >= mWall;
  }

 private:
  bool mCpu;
  Clock::time_point mWall;
  double mCpuEnd;
};

// The positions seen, as 64-bit keys in an open-addressed table that grows
// up to its memory share and then reports itself full.
class Visited {
 public:
  explicit Visited(std::size_t maxBytes) : mMaxSlots(std::max<std::size_t>(maxBytes / 8, 1024)) {
    mSlots.assign(std::min<std::size_t>(std::size_t{1} << 16, Pow2Below(mMaxSlots)), 0);
  }
  enum class Result { Added, Seen, Full };
  Result Insert(uint64_t key) {
    if (key == 0) key = 1;
    if ((mCount + 1) * 10 > mSlots.size() * 7 && !Grow()) return Result::Full;
    std::size_t mask = mSlots.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
      if (mSlots[i] == key) return Result::Seen;
      if (mSlots[i] == 0) {
        mSlots[i] = key;
        ++mCount;
        return Result::Added;
      }
    }
  }
  std::size_t Bytes() const { return mSlots.size() * 8; }

 private:
  static std::size_t Pow2Below(std::size_t n) {
    std::size_t p = 1;
    while (p * 2 <= n) p *= 2;
    return p;
  }
  bool Grow() {
    if (mSlots.size() * 2 > mMaxSlots) return false;
    std::vector<uint64_t> old(mSlots.size() * 2, 0);
    old.swap(mSlots);
    const std::size_t mask = mSlots.size() - 1;
    for (uint64_t k : old) {
      if (k == 0) continue;
      std::size_t i = k & mask;
      while (mSlots[i] != 0) i = (i + 1) & mask;
      mSlots[i] = k;
    }
    return true;
  }
  std::vector<uint64_t> mSlots;
  std::size_t mCount = 0;
  std::size_t mMaxSlots;
};

// How good a table is to play on from here, for choosing among tables to
// deal the next row onto: completed suits and empty piles above all, then
// every card turned up, then order among the face-up cards: a card lying as
// in a run that is lifted when complete (mostly on its successor of the same
// suit) is worth far more than one merely on a card that takes it.
struct Weights {
  int goal, empty, pile, down, same, natural, broken;
};
constexpr Weights kPlainWeights{40, 250, 60, 45, 50, 6, 40};
// The stage search goes round these between passes: a deal that one way of
// judging tables leads astray is often plain sailing for another. The
// second turns cards up before it builds, the third builds before it turns.
constexpr std::array<Weights, 3> kPassWeights{kPlainWeights, Weights{40, 180, 30, 80, 35, 4, 25},
                                              Weights{40, 300, 70, 30, 80, 2, 70}};
// What a face-up card lying on another adds to Score.
int PairScore(const Tables& t, Card lo, Card up, const Weights& w) {
  if (!t.Home(lo, up)) return -w.broken;
  return t.Keeps(lo, up) ? w.same : w.natural;
}

// Pile p's share of Score.
int PileScore(const Tables& t, const State& s, int p, const Weights& w) {
  const int b = s.start[p], e = s.start[p + 1];
  if (b == e) return w.empty;
  int v = 0, down = 0;
  while (b + down < e && IsDown(s.card[b + down])) ++down;
  if (down > 0) v -= w.pile + down * w.down;
  for (int i = b + down + 1; i < e; ++i) v += PairScore(t, s.card[i - 1], s.card[i], w);
  return v;
}

int Score(const Tables& t, const State& s, const Weights& w = kPlainWeights) {
  int v = s.GoalCards() * w.goal;
  for (int p = 0; p < s.piles; ++p) v += PileScore(t, s, p, w);
  return v;
}

// The moves a win is looked for among: no foundation card comes back, one
// empty pile stands for all, a run of one suit is only broken to join
// another of its suit, and a whole pile never moves to an empty one.
MoveFilter WinFilter() { return MoveFilter{false, false, false, false, true}; }

// Only cuts that never lose a winning line: with the stock gone, the piles
// are interchangeable, so one empty pile stands for all.
MoveFilter ProofFilter(const State& s) { return MoveFilter{true, s.stockLen > 0, true, true, true}; }

class Search {
 public:
  Search(const Tables& t, const Budget& b, Clock::time_point start) : mT(t), mBudget(b), mDeadline(b, start) {}

  enum class Outcome { Win, Exhausted, Incomplete, Stopped };

  // Depth-first from root, best-looking moves first, never visiting a
  // position twice. With a stage limit, the subtree after a row deal is
  // given up once it has taken that many positions (the limit halving
  // with every later deal), so the search tries other ways of reaching
  // the deal instead of sinking all its time below one of them.
  Outcome Run(const State& root, bool proof, uint64_t stageLimit, std::vector<Move>& line) {
    Visited visited(VisitedShare());
    mAbandoned = false;
    if (root.Won()) return Outcome::Win;
    visited.Insert(Hash(mT, root));
    mStack.clear();
    mMoves.clear();
    Push(root, Move{}, false, proof);
    while (!mStack.empty()) {
      if ((++mTicks & 63) == 0 && Stopped()) return Outcome::Stopped;
      if (stageLimit > 0) Abandon(stageLimit);
      Frame& f = mStack.back();
      if (f.next == f.end) {
        mMoves.resize(f.begin);
        mStack.pop_back();
        continue;
      }
      const Move m = mMoves[f.next++].move;
      State child = f.state;
      ApplyMove(mT, child, m);
      switch (visited.Insert(Hash(mT, child))) {
        case Visited::Result::Seen: continue;
        case Visited::Result::Full: mFull = true; return Outcome::Stopped;
        case Visited::Result::Added: break;
      }
      ++mNodes;
      if (child.Won()) {
        line.clear();
        for (std::size_t i = 1; i < mStack.size(); ++i) line.push_back(mStack[i].via);
        line.push_back(m);
        return Outcome::Win;
      }
      Push(child, m, m.kind == Move::Deal, proof);
    }
    return mAbandoned ? Outcome::Incomplete : Outcome::Exhausted;
  }

  uint64_t Nodes() const { return mNodes; }
  bool Cancelled() const { return mCancelled; }

 private:
  struct Scored {
    int score;
    Move move;
  };
  struct Frame {
    State state;
    Move via;
    uint32_t begin, end, next;
    uint64_t startNodes;
    bool stageRoot;
  };

  std::size_t VisitedShare() const { return mBudget.memoryBytes / 10 * 6; }

  bool Stopped() {
    if (mBudget.cancel && mBudget.cancel->load(std::memory_order_relaxed)) {
      mCancelled = true;
      return true;
    }
    if (mBudget.nodes > 0 && mNodes >= mBudget.nodes) return true;
    return mDeadline.Passed();
  }

  void Push(const State& s, const Move& via, bool stageRoot, bool proof) {
    GenerateMoves(mT, s, proof ? ProofFilter(s) : WinFilter(), mScratch);
    const auto begin = static_cast<uint32_t>(mMoves.size());
    for (const Move& m : mScratch) {
      if (m.kind == Move::Deal) continue;
      State c = s;
      ApplyMove(mT, c, m);
      mMoves.push_back({Score(mT, c), m});
    }
    std::stable_sort(mMoves.begin() + begin, mMoves.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
    // The deal comes last: it cannot be taken back.
    if (s.stockLen > 0) mMoves.push_back({0, Move{Move::Deal, 0, 0, 0}});
    const auto end = static_cast<uint32_t>(mMoves.size());
    mStack.push_back(Frame{s, via, begin, end, begin, mNodes, stageRoot});
  }

  void Abandon(uint64_t limit) {
    for (std::size_t i = 1; i < mStack.size(); ++i) {
      if (!mStack[i].stageRoot) continue;
      if (mNodes - mStack[i].startNodes > limit) {
        mAbandoned = true;
        mMoves.resize(mStack[i].begin);
        mStack.resize(i);
        return;
      }
      limit = std::max<uint64_t>(limit / 2, 64);
    }
  }

  const Tables& mT;
  const Budget& mBudget;
  Deadline mDeadline;
  std::vector<Frame> mStack;
  std::vector<Scored> mMoves;
  std::vector<Move> mScratch;
  uint64_t mNodes = 0;
  uint64_t mTicks = 0;
  bool mAbandoned = false;
  bool mFull = false;
  bool mCancelled = false;
};

// The winning search. Dealing a row cannot be taken back and is where most
// deals are lost, so the search works stage by stage: between two deals it
// explores the tableau moves best first, then deals onto the few best tables
// it found, one after the other, and goes on below each. Each pass widens
// both: more tables explored per stage, more of them dealt onto.
class Staged {
 public:
  Staged(const Tables& t, const Budget& b, Clock::time_point start) : mT(t), mBudget(b), mDeadline(b, start) {
    // A stage holds its tables, their keys (at most a quarter full), the
    // open queue and the judged list.
    mMaxStage = std::max<std::size_t>(mBudget.memoryBytes / 10 * 7 / (sizeof(Node) + 32 + 2 * sizeof(Open)), 256);
  }

  enum class Outcome { Win, Stopped };

  Outcome Run(const State& root, std::vector<Move>& line) {
    if (root.Won()) return Outcome::Win;
    // Each level of room and discrepancies is tried with every way of
    // judging tables before the next, larger level. The first rooms are
    // small: most deals are won by trying many tables dealt onto, not by
    // looking far between two rows.
    for (int pass = 0;; ++pass) {
      const int level = pass / static_cast<int>(kPassWeights.size());
      mWeights = &kPassWeights[static_cast<std::size_t>(pass) % kPassWeights.size()];
      mStage = std::min<std::size_t>(std::size_t{1000} << std::min(level, 13), mMaxStage);
      mDealt.clear();
      line.clear();
      if (Stage(root, level, line)) return Outcome::Win;
      if (mStopped) return Outcome::Stopped;
    }
  }

  // Up to the next row only: the line to the table that looks best once
  // the row is dealt (empty when none beats root), or to a win.
  std::vector<Move> BestStage(const State& root, std::size_t room, bool& won) {
    std::vector<Node> nodes;
    std::vector<Open> scored;
    const uint32_t win = Explore(root, room, nodes, scored);
    won = win != kNoWin;
    if (won) return LineTo(nodes, win);
    // Of equals the first judged, root before all: a table no better than
    // dealing now is no reason to move, and moving to it only wanders.
    const auto best = std::max_element(scored.begin(), scored.end(), [](const Open& a, const Open& b) {
      return a.score < b.score || (a.score == b.score && a.at > b.at);
    });
    return best == scored.end() ? std::vector<Move>{} : LineTo(nodes, best->at);
  }

  uint64_t Nodes() const { return mNodes; }
  bool Cancelled() const { return mCancelled; }

 private:
  struct Node {
    State s;
    uint32_t parent;
    Move move;
    uint64_t key;
  };
  struct Open {
    int score;
    uint32_t at;
    bool operator<(const Open& o) const { return score < o.score || (score == o.score && at < o.at); }
  };

  std::vector<Move> LineTo(const std::vector<Node>& nodes, uint32_t at) const {
    std::vector<Move> line;
    for (; at != 0; at = nodes[at].parent) line.push_back(nodes[at].move);
    std::reverse(line.begin(), line.end());
    return line;
  }

  bool Stopped() {
    if (mStopped) return true;
    if (mBudget.cancel && mBudget.cancel->load(std::memory_order_relaxed)) mCancelled = mStopped = true;
    if (mBudget.nodes > 0 && mNodes >= mBudget.nodes) mStopped = true;
    if (mDeadline.Passed()) mStopped = true;
    return mStopped;
  }

  // Explores the tableau moves from root; on a win, line holds the moves
  // from root to it.
  static constexpr uint32_t kNoWin = 0xffffffffU;

  // Only the tables expanded are judged (the others looked worse): as they
  // will be once the next row is dealt, or as they stand when the stock is
  // empty. score is the table's own.
  void Judge(const State& s, uint32_t id, int score, int goalCards, std::vector<Open>& scored) const {
    if (s.stockLen > 0) {
      State d = s;
      ApplyMove(mT, d, Move{Move::Deal, 0, 0, 0});
      if (d.GoalCards() != goalCards) {
        score = Score(mT, d, *mWeights);
      } else {
        for (int p = 0; p < s.piles; ++p) {
          if (d.Len(p) == s.Len(p)) continue;
          score += s.Len(p) == 0 ? -mWeights->empty : PairScore(mT, s.card[s.Top(p)], d.card[d.Top(p)], *mWeights);
        }
      }
    }
    scored.push_back(Open{score, id});
  }

  // The tableau moves from root, best first, within room tables. Answers
  // the node of a won table, or kNoWin with every expanded table in scored:
  // judged as it will be once the next row is dealt, or as it stands when
  // the stock is empty.
  uint32_t Explore(const State& root, std::size_t room, std::vector<Node>& nodes, std::vector<Open>& scored) {
    room = std::min(room, mMaxStage);
    nodes.reserve(room);
    nodes.push_back(Node{root, 0, Move{}, Hash(mT, root)});
    Visited seen(room * 8 * 4 + (std::size_t{8} << 10));
    seen.Insert(nodes[0].key);
    std::priority_queue<Open> open;
    open.push(Open{Score(mT, root, *mWeights), 0});
    // A move between two piles that lifts no run changes the key and the
    // score only by those two piles' shares, worked out once per table for
    // all its children; a row dealt changes each pile's score only where the
    // new card meets the old top.
    std::array<uint64_t, kMaxPiles> keys{};
    std::array<int, kMaxPiles> scores{};
    while (!open.empty() && nodes.size() < room) {
      if ((++mTicks & 15) == 0 && Stopped()) break;
      const uint32_t at = open.top().at;
      const int atScore = open.top().score;
      open.pop();
      ++mNodes;
      const State parent = nodes[at].s;
      const uint64_t parentKey = nodes[at].key;
      const int goalCards = parent.GoalCards();
      Judge(parent, at, atScore, goalCards, scored);
      uint32_t known = 0;
      auto share = [&](int p) {
        if ((known >> p) & 1U) return;
        known |= 1U << p;
        keys[p] = PileKey(mT, parent, p);
        scores[p] = PileScore(mT, parent, p, *mWeights);
      };
      GenerateMoves(mT, parent, WinFilter(), mScratch);
      for (const Move& m : mScratch) {
        if (m.kind == Move::Deal) continue;
        State c = parent;
        ApplyMove(mT, c, m);
        uint64_t key;
        int score;
        if (m.kind == Move::Run && c.GoalCards() == goalCards) {
          share(m.from);
          share(m.to);
          key = parentKey - keys[m.from] - keys[m.to] + PileKey(mT, c, m.from) + PileKey(mT, c, m.to);
          score = atScore - scores[m.from] - scores[m.to] + PileScore(mT, c, m.from, *mWeights) +
                  PileScore(mT, c, m.to, *mWeights);
        } else {
          key = Hash(mT, c);
          score = Score(mT, c, *mWeights);
        }
        if (seen.Insert(key) != Visited::Result::Added) continue;
        if (nodes.size() == room) break;
        nodes.push_back(Node{c, at, m, key});
        const auto id = static_cast<uint32_t>(nodes.size() - 1);
        if (c.Won()) return id;
        open.push(Open{score, id});
      }
    }
    return kNoWin;
  }

  // Tables dealt onto are taken best first; taking the i-th best spends i
  // of the discrepancies the pass allows along the whole line.
  bool Stage(const State& root, int discrepancies, std::vector<Move>& line) {
    struct Candidate {
      std::vector<Move> line;
      State dealt;
    };
    std::vector<Candidate> best;
    {
      std::vector<Node> nodes;
      std::vector<Open> scored;
      // The last stage has no later row to save for: it gets more room.
      const uint32_t won = Explore(root, root.stockLen == 0 ? mStage * 4 : mStage, nodes, scored);
      if (won != kNoWin) {
        line = LineTo(nodes, won);
        return true;
      }
      if (mStopped || root.stockLen == 0) return false;
      std::sort(scored.begin(), scored.end(), [](const Open& a, const Open& b) { return b < a; });
      for (const Open& o : scored) {
        if (static_cast<int>(best.size()) > discrepancies) break;
        State d = nodes[o.at].s;
        ApplyMove(mT, d, Move{Move::Deal, 0, 0, 0});
        if (!mDealt.insert(Hash(mT, d)).second) continue;
        best.push_back(Candidate{LineTo(nodes, o.at), d});
      }
    }
    for (std::size_t i = 0; i < best.size(); ++i) {
      Candidate& c = best[i];
      std::vector<Move> rest;
      if (c.dealt.Won() || Stage(c.dealt, discrepancies - static_cast<int>(i), rest)) {
        line = std::move(c.line);
        line.push_back(Move{Move::Deal, 0, 0, 0});
        line.insert(line.end(), rest.begin(), rest.end());
        return true;
      }
      if (mStopped) return false;
    }
    return false;
  }

  const Tables& mT;
  const Budget& mBudget;
  Deadline mDeadline;
  std::size_t mMaxStage;
  std::size_t mStage = 0;
  const Weights* mWeights = &kPlainWeights;
  std::unordered_set<uint64_t> mDealt;
  std::vector<Move> mScratch;
  uint64_t mNodes = 0;
  uint64_t mTicks = 0;
  bool mStopped = false;
  bool mCancelled = false;
};

}  // namespace

SolveResult Solve(const Position& position, const Budget& budget) {
  const auto start = Clock::now();
  SolveResult r;
  uint64_t nodes = 0;
  bool cancelled = false;
  auto finish = [&](Verdict v) {
    r.verdict = v;
    r.nodes = nodes;
    r.cancelled = cancelled;
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (v != Verdict::Winnable) r.line.clear();
    return r;
  };
  // First the proof, with every move that could matter: small tables are
  // settled at once, either way. A whole deal does not fit in its share.
  constexpr uint64_t kProofNodes = 4000;
  {
    Budget share = budget;
    share.nodes = budget.nodes > 0 ? std::min(budget.nodes, kProofNodes) : kProofNodes;
    Search proof(position.tables(), share, start);
    const Search::Outcome o = proof.Run(position.state(), true, 0, r.line);
    nodes += proof.Nodes();
    cancelled = proof.Cancelled();
    if (o == Search::Outcome::Win) return finish(Verdict::Winnable);
    if (o == Search::Outcome::Exhausted) return finish(Verdict::Lost);
    if (cancelled || (budget.nodes > 0 && nodes >= budget.nodes)) return finish(Verdict::Unknown);
  }
  Budget rest = budget;
  if (budget.nodes > 0) rest.nodes = budget.nodes - nodes;
  Staged search(position.tables(), rest, start);
  const Staged::Outcome o = search.Run(position.state(), r.line);
  nodes += search.Nodes();
  cancelled = search.Cancelled();
  return finish(o == Staged::Outcome::Win ? Verdict::Winnable : Verdict::Unknown);
}

namespace {

// The table as the player knows it: every unseen card (face down or in the
// stock) replaced, slot by slot, by the unseen cards in the given order.
State Arranged(const State& s, const std::vector<Card>& unseen) {
  State a = s;
  std::size_t k = 0;
  for (int i = 0; i < s.start[s.piles]; ++i)
    if (IsDown(s.card[i])) a.card[i] = static_cast<Card>(unseen[k++] | kDown);
  for (int i = s.StockBegin(); i < s.StockBegin() + s.stockLen; ++i) a.card[i] = unseen[k++];
  return a;
}

// What the player has not seen, in an order that does not depend on where
// those cards really lie.
std::vector<Card> Unseen(const State& s) {
  std::vector<Card> unseen;
  for (int i = 0; i < s.start[s.piles]; ++i)
    if (IsDown(s.card[i])) unseen.push_back(static_cast<Card>(Value(s.card[i])));
  for (int i = s.StockBegin(); i < s.StockBegin() + s.stockLen; ++i)
    unseen.push_back(static_cast<Card>(Value(s.card[i])));
  std::sort(unseen.begin(), unseen.end());
  return unseen;
}

uint64_t VisibleKey(const Tables& t, const State& s) { return Hash(t, Arranged(s, Unseen(s))); }

// The best table reachable by tableau moves alone, stopping wherever a card
// would turn up (what it shows is not known), judged by Score. Answers the
// first move of the way there, or nothing when no reachable table is better
// than this one. Tables in avoid (visible keys) are never passed through.
std::optional<Move> Plan(const Tables& t, const State& root, const std::vector<uint64_t>& avoid, uint64_t maxNodes,
                         Clock::time_point deadline) {
  struct Node {
    State s;
    uint32_t parent;
    Move move;
    bool leaf;
  };
  std::vector<Node> nodes{{root, 0, Move{}, false}};
  Visited visited(std::size_t{8} << 20);
  visited.Insert(Hash(t, root));
  for (uint64_t k : avoid) visited.Insert(k);
  const int hidden = root.Hidden();
  int bestScore = Score(t, root);
  uint32_t best = 0;
  std::vector<Move> moves;
  MoveFilter f;
  f.fromGoal = false;
  for (std::size_t at = 0; at < nodes.size() && nodes.size() < maxNodes; ++at) {
    // A few thousand positions whatever the clock says, so that a late
    // start still gives a plan.
    if ((at & 63) == 0 && at >= 2048 && Clock::now() >= deadline) break;
    if (nodes[at].leaf) continue;
    GenerateMoves(t, nodes[at].s, f, moves);
    for (const Move& m : moves) {
      if (m.kind == Move::Deal) continue;
      State c = nodes[at].s;
      ApplyMove(t, c, m);
      // Without a card turned, root's arrangement of the unseen cards is
      // still the table's own, so the keys compare with avoid's.
      const bool turned = c.Hidden() < hidden;
      if (visited.Insert(Hash(t, c)) != Visited::Result::Added) continue;
      const int score = Score(t, c);
      // Beyond a turned-up card the table is guesswork: expand no further.
      nodes.push_back({c, static_cast<uint32_t>(at), m, turned || c.Won()});
      if (score > bestScore) bestScore = score, best = static_cast<uint32_t>(nodes.size() - 1);
    }
  }
  if (best == 0) return std::nullopt;
  while (nodes[best].parent != 0) best = nodes[best].parent;
  return nodes[best].move;
}

}  // namespace

uint64_t SeenKey(const Position& position) { return VisibleKey(position.tables(), position.state()); }

HintResult Hint(const Position& position, const Budget& budget, uint64_t seed, const std::vector<uint64_t>& seen) {
  const auto start = Clock::now();
  const auto deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
  const Tables& t = position.tables();
  const State& s = position.state();
  HintResult h;
  std::vector<Move> legal = position.Moves();
  if (legal.empty()) return h;
  const std::vector<Card> unseen = Unseen(s);
  const State known = Arranged(s, unseen);

  // A move back to a table already seen in this game goes round in circles.
  std::vector<uint64_t> avoid = seen;
  avoid.push_back(VisibleKey(t, s));
  std::sort(avoid.begin(), avoid.end());
  auto beenThere = [&](const Move& m) {
    State c = known;
    ApplyMove(t, c, m);
    return c.Hidden() == known.Hidden() && m.kind != Move::Deal &&
           std::binary_search(avoid.begin(), avoid.end(), Hash(t, c));
  };
  std::vector<Move> fresh;
  for (const Move& m : legal)
    if (!beenThere(m)) fresh.push_back(m);

  // Each arrangement of the unseen cards is a deal the dealer could have
  // made. In each, the search sees every card up to the next row and finds
  // the best table to deal onto; its first move gets a vote, a hundred when
  // the line wins. No move at all votes for the row.
  constexpr int kSamples = 6, kWinVotes = 100;
  std::vector<int> votes(fresh.size(), 0), wins(fresh.size(), 0);
  std::mt19937_64 rng(seed);
  for (int k = 0; k < kSamples && !fresh.empty(); ++k) {
    if (budget.cancel && budget.cancel->load()) return h;
    // Half the time goes to the samples, the rest to the plan below.
    const double left = budget.seconds / 2 - std::chrono::duration<double>(Clock::now() - start).count();
    if (budget.nodes == 0 && left <= 0) break;
    std::vector<Card> order = unseen;
    std::shuffle(order.begin(), order.end(), rng);
    Budget b;
    b.seconds = budget.nodes > 0 ? 1e9 : left / (kSamples - k);
    b.memoryBytes = budget.memoryBytes / 2;
    b.cancel = budget.cancel;
    const std::size_t room = budget.nodes > 0 ? std::max<std::size_t>(budget.nodes / (2 * kSamples), 2) : 50000;
    Staged search(t, b, Clock::now());
    bool won = false;
    const std::vector<Move> line = search.BestStage(Arranged(s, order), room, won);
    ++h.samples;
    const Move first = line.empty() ? Move{Move::Deal, 0, 0, 0} : line.front();
    const auto it = std::find(fresh.begin(), fresh.end(), first);
    if (it == fresh.end()) continue;
    const auto i = static_cast<std::size_t>(it - fresh.begin());
    votes[i] += won ? kWinVotes : 1;
    wins[i] += won ? 1 : 0;
  }
  const auto most = std::max_element(votes.begin(), votes.end());
  if (most != votes.end() && *most > 0) {
    h.source = HintResult::Source::Samples;
    h.move = fresh[static_cast<std::size_t>(most - votes.begin())];
    h.wins = wins[static_cast<std::size_t>(most - votes.begin())];
    return h;
  }
  // No arrangement won in time: the best-looking table within reach.
  const uint64_t planNodes = budget.nodes > 0 ? std::max<uint64_t>(budget.nodes / 2, 1) : 200000;
  const auto planDeadline = budget.nodes > 0 ? Clock::time_point::max() : deadline;
  if (const auto m = Plan(t, known, avoid, planNodes, planDeadline)) {
    h.source = HintResult::Source::Plan;
    h.move = *m;
    return h;
  }
  if (s.stockLen > 0) {
    h.source = HintResult::Source::Deal;
    h.move = Move{Move::Deal, 0, 0, 0};
    return h;
  }
  h.source = HintResult::Source::AnyMove;
  h.move = fresh.empty() ? legal.front() : fresh.front();
  return h;
}

}  // namespace lumbra::solver
