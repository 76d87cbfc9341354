#include "Solver.h"

#include <algorithm>
#include <optional>
#include <chrono>
#include <limits>
#include <queue>
#include <random>

namespace lumbra::solver {

namespace {

using Clock = std::chrono::steady_clock;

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

// How promising a position looks: cards home, cards in view, empty piles,
// and cards lying on their natural successor (best of all in one suit).
constexpr int wGoal = 30, wEmpty = 80, wHidden = 15, wSame = 40, wNat = 5, wJunk = 15;
int Eval(const Tables& t, const State& s) {
  int v = s.GoalCards() * wGoal;
  for (int p = 0; p < s.piles; ++p) {
    const int b = s.start[p], e = s.start[p + 1];
    if (b == e) {
      v += wEmpty;
      continue;
    }
    for (int i = b; i < e; ++i) {
      const Card c = s.card[i];
      if (IsDown(c)) {
        v -= wHidden;
        continue;
      }
      if (i > b && !IsDown(s.card[i - 1])) {
        if (t.Home(s.card[i - 1], c))
          v += t.Key(s.card[i - 1]) / 13 == t.Key(c) / 13 ? wSame : wNat;
        else
          v -= wJunk;
      }
    }
  }
  return v;
}

MoveFilter WinFilter() { return MoveFilter{false, false, false, false, false}; }

// Only cuts that never lose a winning line: with the stock gone, the piles
// are interchangeable, so one empty pile stands for all.
MoveFilter ProofFilter(const State& s) { return MoveFilter{true, s.stockLen > 0, true, true, true}; }

class Search {
 public:
  Search(const Tables& t, const Budget& b, Clock::time_point start)
      : mT(t),
        mBudget(b),
        mDeadline(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(b.seconds))) {}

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
    return Clock::now() >= mDeadline;
  }

  void Push(const State& s, const Move& via, bool stageRoot, bool proof) {
    GenerateMoves(mT, s, proof ? ProofFilter(s) : WinFilter(), mScratch);
    const auto begin = static_cast<uint32_t>(mMoves.size());
    for (const Move& m : mScratch) {
      if (m.kind == Move::Deal) continue;
      State c = s;
      ApplyMove(mT, c, m);
      mMoves.push_back({Eval(mT, c), m});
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
  Clock::time_point mDeadline;
  std::vector<Frame> mStack;
  std::vector<Scored> mMoves;
  std::vector<Move> mScratch;
  uint64_t mNodes = 0;
  uint64_t mTicks = 0;
  bool mAbandoned = false;
  bool mFull = false;
  bool mCancelled = false;
};

// Best-first search with greedy dives: take the most promising position
// found anywhere, then follow its best move after best move until the line
// runs dry, leaving every other move in the queue. Only the parent and the
// move are kept per position; a position is rebuilt from the root when the
// queue hands it out, which keeps millions of positions within the budget.
class BestFirst {
 public:
  BestFirst(const Tables& t, const Budget& b, Clock::time_point start)
      : mT(t),
        mBudget(b),
        mDeadline(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(b.seconds))) {}

  enum class Outcome { Win, Exhausted, Stopped };

  Outcome Run(const State& root, std::vector<Move>& line) {
    Visited visited(mBudget.memoryBytes / 10 * 3);
    mRoot = root;
    if (root.Won()) return Outcome::Win;
    visited.Insert(Hash(mT, root));
    mNodes.push_back(Node{kNone, Move{}});
    Expand(visited, 0, root);
    std::vector<Scored> kids;
    while (!mQueue.empty()) {
      const Entry e = mQueue.top();
      mQueue.pop();
      State s = Rebuild(e.parent);
      ApplyMove(mT, s, e.move);
      uint32_t at = Add(e.parent, e.move);
      // The dive.
      for (;;) {
        if ((++mTicks & 31) == 0 && Stopped()) return Outcome::Stopped;
        if (mFull) return Outcome::Stopped;
        if (s.Won()) {
          line = LineTo(at);
          return Outcome::Win;
        }
        kids.clear();
        Children(visited, s, kids);
        if (kids.empty()) break;
        // The best tableau move (or a winning one); a deal waits in the
        // queue for its turn, as dealing early is the commonest way to lose.
        constexpr int kWin = std::numeric_limits<int>::max();
        std::size_t best = kids.size();
        for (std::size_t i = 0; i < kids.size(); ++i) {
          if (kids[i].move.kind == Move::Deal && kids[i].score != kWin) continue;
          if (best == kids.size() || kids[i].score > kids[best].score) best = i;
        }
        for (std::size_t i = 0; i < kids.size(); ++i)
          if (i != best) mQueue.push(Entry{kids[i].score, at, kids[i].move});
        if (best == kids.size()) break;
        ApplyMove(mT, s, kids[best].move);
        at = Add(at, kids[best].move);
      }
    }
    return Outcome::Exhausted;
  }

  uint64_t Nodes() const { return mNodes.size(); }
  bool Cancelled() const { return mCancelled; }

 private:
  static constexpr uint32_t kNone = 0xffffffffU;
  struct Node {
    uint32_t parent;
    Move move;
  };
  struct Entry {
    int32_t score;
    uint32_t parent;
    Move move;
    bool operator<(const Entry& o) const { return score < o.score; }
  };
  struct Scored {
    int score;
    Move move;
  };

  uint32_t Add(uint32_t parent, const Move& m) {
    mNodes.push_back(Node{parent, m});
    return static_cast<uint32_t>(mNodes.size() - 1);
  }

  std::vector<Move> LineTo(uint32_t at) const {
    std::vector<Move> line;
    for (; at != 0; at = mNodes[at].parent) line.push_back(mNodes[at].move);
    std::reverse(line.begin(), line.end());
    return line;
  }

  State Rebuild(uint32_t at) const {
    State s = mRoot;
    for (const Move& m : LineTo(at)) ApplyMove(mT, s, m);
    return s;
  }

  void Children(Visited& visited, const State& s, std::vector<Scored>& kids) {
    GenerateMoves(mT, s, WinFilter(), mScratch);
    for (const Move& m : mScratch) {
      State c = s;
      ApplyMove(mT, c, m);
      const Visited::Result r = visited.Insert(Hash(mT, c));
      if (r == Visited::Result::Full) mFull = true;
      if (r != Visited::Result::Added) continue;
      kids.push_back({c.Won() ? std::numeric_limits<int>::max() : Eval(mT, c), m});
    }
  }

  void Expand(Visited& visited, uint32_t at, const State& s) {
    std::vector<Scored> kids;
    Children(visited, s, kids);
    for (const Scored& k : kids) mQueue.push(Entry{k.score, at, k.move});
  }

  bool Stopped() {
    if (mBudget.cancel && mBudget.cancel->load(std::memory_order_relaxed)) {
      mCancelled = true;
      return true;
    }
    if (mBudget.nodes > 0 && mNodes.size() >= mBudget.nodes) return true;
    const std::size_t bytes = mNodes.capacity() * sizeof(Node) + mQueue.size() * sizeof(Entry) * 2;
    if (bytes > mBudget.memoryBytes / 10 * 5) {
      mFull = true;
      return true;
    }
    return Clock::now() >= mDeadline;
  }

  const Tables& mT;
  const Budget& mBudget;
  Clock::time_point mDeadline;
  State mRoot;
  std::vector<Node> mNodes;
  std::priority_queue<Entry> mQueue;
  std::vector<Move> mScratch;
  uint64_t mTicks = 0;
  bool mFull = false;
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
    return r;
  };
  {
    // Looking for a win among the moves that usually matter.
    BestFirst search(position.tables(), budget, start);
    const BestFirst::Outcome o = search.Run(position.state(), r.line);
    nodes += search.Nodes();
    cancelled = search.Cancelled();
    if (o == BestFirst::Outcome::Win) return finish(Verdict::Winnable);
    if (o == BestFirst::Outcome::Stopped) return finish(Verdict::Unknown);
  }
  // Those ran dry: the proof, with every move that could matter.
  Search proof(position.tables(), budget, start);
  const Search::Outcome o = proof.Run(position.state(), true, 0, r.line);
  nodes += proof.Nodes();
  cancelled = proof.Cancelled();
  if (o == Search::Outcome::Win) return finish(Verdict::Winnable);
  r.line.clear();
  return finish(o == Search::Outcome::Exhausted ? Verdict::Lost : Verdict::Unknown);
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

// The best table reachable by tableau moves alone, stopping wherever a card
// would turn up (what it shows is not known), judged by Eval. Answers the
// first move of the way there, or nothing when no reachable table is better
// than this one.
std::optional<Move> Plan(const Tables& t, const State& root, uint64_t maxNodes, Clock::time_point deadline) {
  struct Node {
    State s;
    uint32_t parent;
    Move move;
    bool leaf;
  };
  std::vector<Node> nodes{{root, 0, Move{}, false}};
  Visited visited(std::size_t{8} << 20);
  visited.Insert(Hash(t, root));
  const int hidden = root.Hidden();
  int bestScore = Eval(t, root);
  uint32_t best = 0;
  std::vector<Move> moves;
  MoveFilter f;
  f.fromGoal = false;
  for (std::size_t at = 0; at < nodes.size() && nodes.size() < maxNodes; ++at) {
    if ((at & 63) == 0 && Clock::now() >= deadline) break;
    if (nodes[at].leaf) continue;
    GenerateMoves(t, nodes[at].s, f, moves);
    for (const Move& m : moves) {
      if (m.kind == Move::Deal) continue;
      State c = nodes[at].s;
      ApplyMove(t, c, m);
      if (visited.Insert(Hash(t, c)) != Visited::Result::Added) continue;
      const int score = Eval(t, c);
      // Beyond a turned-up card the table is guesswork: expand no further.
      nodes.push_back({c, static_cast<uint32_t>(at), m, c.Hidden() < hidden || c.Won()});
      if (score > bestScore) bestScore = score, best = static_cast<uint32_t>(nodes.size() - 1);
    }
  }
  if (best == 0) return std::nullopt;
  while (nodes[best].parent != 0) best = nodes[best].parent;
  return nodes[best].move;
}

}  // namespace

HintResult Hint(const Position& position, const Budget& budget, uint64_t seed) {
  const auto start = Clock::now();
  const auto deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
  const Tables& t = position.tables();
  const State& s = position.state();
  HintResult h;
  const std::vector<Move> legal = position.Moves();
  if (legal.empty()) return h;

  // What the player has not seen, in an order that does not depend on
  // where those cards really lie.
  std::vector<Card> unseen;
  for (int i = 0; i < s.start[s.piles]; ++i)
    if (IsDown(s.card[i])) unseen.push_back(static_cast<Card>(Value(s.card[i])));
  for (int i = s.StockBegin(); i < s.StockBegin() + s.stockLen; ++i)
    unseen.push_back(static_cast<Card>(Value(s.card[i])));
  std::sort(unseen.begin(), unseen.end());

  // Each arrangement of the unseen cards is a deal the dealer could have
  // made; the move that starts a win in most of them is the one to play.
  constexpr int kSamples = 8;
  std::vector<int> votes(legal.size(), 0);
  std::mt19937_64 rng(seed);
  for (int k = 0; k < kSamples; ++k) {
    if (budget.cancel && budget.cancel->load()) return h;
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (budget.nodes == 0 && left <= 0) break;
    std::vector<Card> order = unseen;
    std::shuffle(order.begin(), order.end(), rng);
    Budget b;
    b.seconds = budget.nodes > 0 ? 1e9 : left * 0.6 / (kSamples - k);
    b.memoryBytes = budget.memoryBytes / 2;
    b.cancel = budget.cancel;
    b.nodes = budget.nodes / (2 * kSamples);
    if (budget.nodes > 0 && b.nodes == 0) b.nodes = 1;
    const SolveResult r = Solve(Position(t.rules, Arranged(s, order)), b);
    ++h.samples;
    if (r.verdict != Verdict::Winnable || r.line.empty()) continue;
    const auto it = std::find(legal.begin(), legal.end(), r.line.front());
    if (it != legal.end()) ++votes[static_cast<std::size_t>(it - legal.begin())];
  }
  const auto most = std::max_element(votes.begin(), votes.end());
  if (*most > 0) {
    h.source = HintResult::Source::Samples;
    h.move = legal[static_cast<std::size_t>(most - votes.begin())];
    h.wins = *most;
    return h;
  }
  // No arrangement won in time: the best-looking table within reach.
  const uint64_t planNodes = budget.nodes > 0 ? std::max<uint64_t>(budget.nodes / 2, 1) : 200000;
  const auto planDeadline = budget.nodes > 0 ? Clock::time_point::max() : deadline;
  if (const auto m = Plan(t, Arranged(s, unseen), planNodes, planDeadline)) {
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
  h.move = legal.front();
  return h;
}

}  // namespace lumbra::solver
