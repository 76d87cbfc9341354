#include "cArray.h"

#include <algorithm>

#include "cGames.h"
#include "cRandom.h"
#include "cTrans.h"
#include "mRules.h"

namespace lumbra {

namespace {
// Holds a flag set for as long as a scope runs, however it is left.
struct Raised {
  explicit Raised(bool& flag) : mFlag(flag) { mFlag = true; }
  ~Raised() { mFlag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  bool& mFlag;
};
// What a table without a window shows and hears: nothing, and no game runs.
SpriteHost& NoSprites() {
  static SpriteHost none;
  return none;
}
class NoPlay : public PlayHost {
 public:
  bool GameRunning() const override { return false; }
};
PlayHost& NoEvents() {
  static NoPlay none;
  return none;
}
}  // namespace

cArray::cArray(cGames& games) : cArray(games, NoSprites(), NoEvents()) {}

cArray::cArray(cGames& games, SpriteHost& sprites, PlayHost& play)
    : mGames(games), mSprites(&sprites), mEvents(&play), mJournal(std::make_shared<cTrans>(*this)) {
  mGames.AttachTable(this);
  mTop.assign(kCellKinds * kMaxPiles, -1);
  mGrid.assign(static_cast<std::size_t>(kCellKinds * kMaxPiles), -1);
}

void cArray::Attach(SpriteHost& sprites, PlayHost& play) {
  mSprites = &sprites;
  mEvents = &play;
}

void cArray::Detach() { Attach(NoSprites(), NoEvents()); }

cArray::~cArray() { mGames.AttachTable(nullptr); }

int16_t cArray::GetPicID(int cell, int pile, int pos) const {
  if (pos < 0 || pos > mTotalCards) return -1;
  return mGrid[Index(cell, pile, pos)];
}

int16_t cArray::GetTopPicID(int cell, int pile) const {
  int16_t t = GetTop(cell, pile);
  return t < 0 ? int16_t{-1} : GetPicID(cell, pile, t);
}

int16_t cArray::StockRows() const {
  const int cards = GetTop(Stock, 0) + 1;
  const int piles = mGames.Piles(Home);
  if (cards <= 0 || piles <= 0) return 0;
  return static_cast<int16_t>((cards + piles - 1) / piles);
}

int16_t cArray::TotalGoalCards() const {
  int n = 0;
  for (int p = 0; p < kGoalPilesCounted; ++p) n += GetTop(Goal, p) + 1;
  return static_cast<int16_t>(n);
}

int16_t cArray::ClosedCards(int pile) const {
  int16_t n = 0;
  for (int k = 0, t = GetTop(Home, pile); k <= t; ++k) {
    int16_t id = GetPicID(Home, pile, k);
    if (id >= 0 && mCard[static_cast<std::size_t>(id)].FaceMode == kFaceDown) ++n;
  }
  return n;
}

void cArray::Init(const DealNumber& gameNo) {
  Changing();
  ++mEpoch;
  mTotalCards = std::clamp<int16_t>(mGames.TotalCards(), 0, kMaxCards);
  mGrid.assign(static_cast<std::size_t>(kCellKinds * kMaxPiles * (mTotalCards + 1)), -1);
  mTop.assign(kCellKinds * kMaxPiles, -1);
  mDeck.assign(static_cast<std::size_t>(mTotalCards + 1), -1);
  // The deal lays cards out from the neutral address; a table that was not
  // cleared must not leave old addresses for it to disturb.
  for (auto& c : mCard) c.Cell = c.Pile = c.Pos = 0;
  RandomInit(gameNo);
}

void cArray::RandomInit(const DealNumber& gameNo) {
  const int n = mTotalCards;
  std::vector<int16_t> work(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) work[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
  cRandom rng;
  rng.Reseed(-10);
  const double number = gameNo.Value();
  for (int j = 0; j < n; ++j) {
    rng.MixIn(number);
    const int k = n - 1 - j;
    const double r = rng.Draw();
    const auto a = static_cast<std::size_t>(RoundToInt(r * k));
    mDeck[static_cast<std::size_t>(j)] = work[a];
    work[a] = work[static_cast<std::size_t>(k)];
  }
}

void cArray::AssignCards() {
  for (int16_t id = 0; id < mTotalCards; ++id) {
    const int e = GetRandom(id);
    CardRecord& c = mCard[static_cast<std::size_t>(id)];
    c.mNum = static_cast<int16_t>(e % 13);
    c.mSuitPile = static_cast<int16_t>(e / 13);
    switch (mGames.SuitType()) {
      case kTwoSuits: c.mSuit = static_cast<int16_t>((e % 52) / 26); break;
      case kFourSuits: c.mSuit = static_cast<int16_t>((e % 52) / 13); break;
      default: c.mSuit = 0; break;
    }
    mSprites->CardAssigned(id);
    mSprites->CardToFront(id);
  }
}

void cArray::NewJournal() { mJournal = std::make_shared<cTrans>(*this); }

void cArray::ShowMarkers() {
  for (int16_t p = 0; p < std::min<int>(mGames.Piles(Goal), kMaxGoalPiles); ++p)
    mSprites->ShowMarker(MarkerSet::Goal, p, kGoalMarker, mGames.GetCordX(Goal, p, 0), mGames.GetCordY(Goal, p, 0));
  const int16_t empty = mGames.EmptyNum() == kAnyCard ? kAnyCardMarker : mGames.EmptyNum();
  for (int16_t p = 0; p < std::min<int>(mGames.Piles(Home), kMaxHomePiles); ++p)
    mSprites->ShowMarker(MarkerSet::Home, p, empty, mGames.GetCordX(Home, p, 0), mGames.GetCordY(Home, p, 0));
  mSprites->ShowMarker(MarkerSet::Stock, 0, static_cast<int16_t>(mGames.StockNum() + kStockMarkers),
                       mGames.GetCordX(Stock, 0, 0), mGames.GetCordY(Stock, 0, 0));
}

void cArray::BuildAndDeal() {
  const uint64_t epoch = mEpoch;
  const Raised dealing(mDealing);

  ShowMarkers();
  for (int16_t id = 0; id < mTotalCards; ++id) {
    MoveCard(id, Stock, 0, static_cast<int16_t>(GetTop(Stock, 0) + 1), kDealMove, kJump, 0, kFaceDown);
    if (mEpoch != epoch) return;
  }
  mEvents->PlaySound("Start");

  const int cards = mGames.Cards(Home);
  const int piles = std::min<int>(mGames.Piles(Home), kMaxHomePiles);
  const int open = mGames.CardsOpen();
  if (piles < 1) return;  // no tableau to deal to
  for (int i = 0; i < cards; ++i) {
    const int16_t id = GetTopPicID(Stock, 0);
    if (id < 0) break;
    const int32_t face = (open == 0 || i >= cards - open) ? kFaceUp : kFaceDown;
    MoveCard(id, Home, static_cast<int16_t>(i % piles), static_cast<int16_t>(i / piles), kDealMove, kDropSteps, 0,
             face);
    if (mEpoch != epoch) return;
  }
}

bool cArray::NewDeal(const DealNumber& gameNo) {
  Init(gameNo);
  const uint64_t deal = mEpoch;
  AssignCards();
  NewJournal();  // nothing of the previous deal can be undone
  BuildAndDeal();
  if (mEpoch != deal) return false;
  AfterMove();  // a deal may already hold a completed run
  return true;
}

void cArray::ClearTable() {
  Changing();
  ++mEpoch;
  for (int16_t id = 0; id < kMaxCards; ++id) {
    CardRecord& c = mCard[static_cast<std::size_t>(id)];
    c.Visible = false;
    c.Cell = c.Pile = c.Pos = 0;
    c.mSuit = c.mNum = c.mSuitPile = 0;
    mSprites->CardShown(id, false);
  }
  std::fill(mGrid.begin(), mGrid.end(), int16_t{-1});
  std::fill(mTop.begin(), mTop.end(), int16_t{-1});
  mSprites->HideMarkers();
}

void cArray::SetUpPosition(const std::vector<Placement>& cards) {
  Changing();
  ++mEpoch;
  std::fill(mGrid.begin(), mGrid.end(), int16_t{-1});
  std::fill(mTop.begin(), mTop.end(), int16_t{-1});
  for (auto& c : mCard) c.Visible = false;
  for (const Placement& p : cards) {
    CardRecord& c = mCard[static_cast<std::size_t>(p.picId)];
    const auto pos = static_cast<int16_t>(GetTop(p.cell, p.pile) + 1);
    // Where the card would have landed had it been dealt there just now.
    c.Left = mGames.GetCordX(p.cell, p.pile, pos);
    c.Top = mGames.GetCordY(p.cell, p.pile, pos);
    c.Cell = p.cell;
    c.Pile = p.pile;
    c.Pos = pos;
    c.FaceMode = p.faceMode;
    c.Visible = true;
    mGrid[Index(p.cell, p.pile, pos)] = p.picId;
    mTop[Index(p.cell, p.pile)] = pos;
    mSprites->CardMoved(p.picId);
  }
}

void cArray::SetFace(int16_t picId, int32_t faceMode) {
  Changing();
  mCard[static_cast<std::size_t>(picId)].FaceMode = faceMode;
  mSprites->CardTurned(picId);
}

void cArray::SetPosition(int16_t picId, int left, int top) {
  CardRecord& c = mCard[static_cast<std::size_t>(picId)];
  c.Left = left;
  c.Top = top;
  mSprites->CardMoved(picId);
}

int32_t cArray::MoveCard(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int32_t tMod, int16_t speed,
                         int16_t mCards, int32_t dFace) {
  const uint64_t epoch = mEpoch;
  const CardRecord src = mCard[static_cast<std::size_t>(picId)];

  if (tMod != kJournalMove && src.Cell == Home && src.Pos > 0) {
    const int16_t below = GetPicID(Home, src.Pile, src.Pos - 1);
    if (below >= 0 && mCard[static_cast<std::size_t>(below)].FaceMode == kFaceDown) {
      SetFace(below, kFaceUp);
      tMod = kTurnedUp;
    }
  }
  const bool recorded = tMod != kJournalMove && tMod != kDealMove;
  // The journal reads the source from the card, so it records first.
  std::shared_ptr<cTrans> journal = mJournal;
  if (recorded) journal->SaveTrans(picId, dCell, dPile, dPos, mCards, tMod);

  std::vector<int16_t> above;
  for (int i = 1; i <= mCards; ++i) above.push_back(GetPicID(src.Cell, src.Pile, src.Pos + i));

  PlaceCard(picId, dCell, dPile, dPos, tMod, speed, dFace);
  if (mEpoch != epoch) return tMod;
  for (int i = 1; i <= mCards; ++i) {
    PlaceCard(above[static_cast<std::size_t>(i - 1)], dCell, dPile, static_cast<int16_t>(dPos + i), tMod, 0, dFace);
    if (mEpoch != epoch) return tMod;
  }
  mTop[Index(src.Cell, src.Pile)] = static_cast<int16_t>(src.Pos - 1);
  mTop[Index(dCell, dPile)] = static_cast<int16_t>(dPos + mCards);

  if (recorded) {
    AfterMove();
    if (mEpoch != epoch) return tMod;
  }
  if (mEvents->GameRunning()) CheckWin();
  return tMod;
}

void cArray::PlaceCard(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int32_t tMod, int16_t speed,
                       int32_t dFace) {
  Changing();
  const int x = mGames.GetCordX(dCell, dPile, dPos);
  const int y = mGames.GetCordY(dCell, dPile, dPos);
  CardRecord& c = mCard[static_cast<std::size_t>(picId)];
  mSprites->CardToFront(picId);
  c.Visible = true;
  mSprites->CardShown(picId, true);
  if (speed >= 1) {
    const double l = c.Left, t = c.Top;
    for (int i = 1; i <= speed; ++i) {
      c.Left = RoundToInt(l + (x - l) * i / speed);
      c.Top = RoundToInt(t + (y - t) * i / speed);
      mSprites->CardMoved(picId);
      mSprites->Repaint();
    }
  }
  c.Left = x;
  c.Top = y;
  mSprites->CardMoved(picId);
  if (speed >= 1) mSprites->Repaint();
  SetFace(picId, dFace != kFaceUp ? kFaceDown : kFaceUp);
  if (tMod != kDealMove) mGrid[Index(c.Cell, c.Pile, c.Pos)] = -1;
  c.Cell = dCell;
  c.Pile = dPile;
  c.Pos = dPos;
  mGrid[Index(dCell, dPile, dPos)] = picId;
  if (tMod == kDealMove) mEvents->LetEventsRun();
}

void cArray::DealRow() {
  const uint64_t epoch = mEpoch;
  std::shared_ptr<cTrans> journal = mJournal;
  journal->StartMulti();
  for (int16_t p = 0; p < mGames.Piles(Home); ++p) {
    const int16_t id = GetTopPicID(Stock, 0);
    if (GetTop(Stock, 0) < 0 || id < 0) break;
    MoveCard(id, Home, p, static_cast<int16_t>(GetTop(Home, p) + 1), kStockDeal, kStockSteps, 0, kFaceUp);
    if (mEpoch != epoch) return;
  }
  journal->EndMulti();
}

void cArray::StockPressed(int16_t /*picId*/) {
  // Every game deals a row onto the tableau when the stock is pressed.
  DealRow();
}

void cArray::AfterMove() {
  // Each card of a lifted run travels through MoveCard, which comes back
  // here. Lifting again from in there would take cards from under the run
  // still on its way, and the outer lift would then move cards that are no
  // longer on the pile. So a lift runs to its end first; the pile it came
  // from is looked at again afterwards, as a run may lie right under it.
  // A game started from inside the lift (from the game-won announcement)
  // has a table of its own, which is checked as usual.
  if (mLiftEpoch == mEpoch) return;
  const uint64_t epoch = mEpoch;
  struct Lifting {
    uint64_t& mark;
    uint64_t before;
    ~Lifting() { mark = before; }
  } lifting{mLiftEpoch, mLiftEpoch};
  mLiftEpoch = epoch;
  for (int p = 0; p < mGames.Piles(Home); ++p) {
    while (LiftCompletedRun(p))
      if (mEpoch != epoch) return;
  }
}

bool cArray::LiftCompletedRun(int pile) {
  const int t = GetTop(Home, pile);
  if (t <= 11) return false;
  const int32_t order = mGames.Order(Goal, 0);
  // Could each card lie on the card above it under the foundation's rule?
  for (int i = t; i >= t - 11; --i) {
    if (!CardFits(*this, GetPicID(Home, pile, i), GetPicID(Home, pile, i - 1), order, false)) return false;
  }
  if (Card(GetTopPicID(Home, pile)).mNum != kAce) return false;

  const uint64_t epoch = mEpoch;
  const int16_t dest = Card(GetTopPicID(Home, pile)).mSuitPile;
  std::shared_ptr<cTrans> journal = mJournal;
  journal->StartMulti();
  for (int n = 0; n < 13; ++n) {
    MoveCard(GetTopPicID(Home, pile), Goal, dest, static_cast<int16_t>(GetTop(Goal, dest) + 1), kPlayerMove, kDropSteps,
             0, kFaceUp);
    if (mEpoch != epoch) return true;
  }
  journal->EndMulti();
  return true;
}

void cArray::CheckWin() {
  if (mWonEpoch == mEpoch) return;  // announced already for this deal
  if (mTotalCards > 0 && TotalGoalCards() == mTotalCards) {
    mWonEpoch = mEpoch;
    mEvents->GameWon();
  }
}

}  // namespace lumbra
