#pragma once
// The table model: where every card lies, what each card is, and the deck
// order of the current deal. Every card move goes through MoveCard, which
// keeps the grid, the tops and the cards' own addresses in agreement.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "DealNumber.h"
#include "PlayHost.h"
#include "SpriteHost.h"
#include "Types.h"

namespace lumbra {

class cGames;
class cTrans;

// Told before anything changes the table: a card placed or turned, the
// table laid out anew or cleared. Pointer play listens, so a card held in
// the hand is never left hanging over a table that changed under it.
class TableWatcher {
 public:
  virtual void TableChanging() = 0;

 protected:
  ~TableWatcher() = default;
};

struct CardRecord {
  int16_t mSuit = 0;
  int16_t mNum = 0;
  int16_t mSuitPile = 0;
  int16_t Cell = 0;
  int16_t Pile = 0;
  int16_t Pos = 0;
  int32_t FaceMode = kFaceDown;
  int Left = 0;  // position on the table, twips
  int Top = 0;
  bool Visible = false;

  int16_t Color() const { return (mSuit == 0 || mSuit == 2) ? 1 : 2; }
  // Face picture number of the chosen deck, 1 to 52.
  int16_t Face() const { return static_cast<int16_t>(mSuit * 13 + mNum + 1); }
};

class cArray {
 public:
  // Without hosts the table shows nothing and no game runs until the
  // window (or a test) attaches its own.
  explicit cArray(cGames& games);
  cArray(cGames& games, SpriteHost& sprites, PlayHost& play);
  ~cArray();
  cArray(const cArray&) = delete;
  cArray& operator=(const cArray&) = delete;

  int16_t GetTop(int cell, int pile) const { return mTop[Index(cell, pile)]; }
  int16_t GetPicID(int cell, int pile, int pos) const;
  int16_t GetTopPicID(int cell, int pile) const;
  int16_t GetRandom(int picId) const { return mDeck[static_cast<std::size_t>(picId)]; }
  int16_t TotalGoalCards() const;
  int16_t ClosedCards(int pile) const;
  // How many more times the stock deals: a short last row counts as one.
  int16_t StockRows() const;

  const CardRecord& Card(int picId) const { return mCard[static_cast<std::size_t>(picId)]; }
  int16_t TotalCards() const { return mTotalCards; }

  // A new deal: re-create the model for the loaded definition and shuffle.
  void Init(const DealNumber& gameNo);
  void RandomInit(const DealNumber& gameNo);
  void AssignCards();
  // Replaces the journal by an empty one; nothing before can be undone.
  void NewJournal();
  cTrans& Journal() { return *mJournal; }
  const cTrans& Journal() const { return *mJournal; }
  std::shared_ptr<cTrans> JournalPtr() { return mJournal; }
  void BuildAndDeal();
  // Lays out deal gameNo of the loaded definition as a new game does:
  // shuffle, identities, an empty journal, the deal and its first run check.
  // False when the deal was stopped (the table cleared or laid out anew
  // while the deal let events run); the table is then someone else's.
  bool NewDeal(const DealNumber& gameNo);
  // Hides every card and marker and gives every card the neutral address.
  void ClearTable();
  bool Dealing() const { return mDealing; }

  // Changes every time the table is laid out anew or cleared. A chain of
  // moves that lets other code run (the deal letting events through, the
  // game-won announcement) compares it before going on, so it never acts on
  // a table that someone else has replaced meanwhile.
  uint64_t Epoch() const { return mEpoch; }

  // Moves PicID and the mCards cards above it; answers the kind of move
  // actually made (3 when the move turned up the card it uncovered).
  int32_t MoveCard(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int32_t tMod, int16_t speed,
                   int16_t mCards, int32_t dFace);
  void DealRow();
  void StockPressed(int16_t picId);
  void AfterMove();
  void CheckWin();

  // Turns a card without moving it (the journal's face changes).
  void SetFace(int16_t picId, int32_t faceMode);
  // Puts a card's sprite at a position without changing its address (drags).
  void SetPosition(int16_t picId, int left, int top);
  void BringToFront(int16_t picId) { mSprites->CardToFront(picId); }

  // Lays out a position directly: each listed card goes on top of its pile
  // with the given face, without animation or journal; every card not
  // listed leaves the table. For tests and tools that need a given table.
  struct Placement {
    int16_t picId;
    int16_t cell;
    int16_t pile;
    int32_t faceMode;
  };
  void SetUpPosition(const std::vector<Placement>& cards);

  const cGames& Games() const { return mGames; }
  // Who shows the sprites and who hears what play announces.
  void Attach(SpriteHost& sprites, PlayHost& play);
  void Detach();
  SpriteHost& Sprites() { return *mSprites; }
  PlayHost& Events() { return *mEvents; }
  // One watcher at a time; null for none.
  void SetWatcher(TableWatcher* watcher) { mWatcher = watcher; }
  TableWatcher* Watcher() const { return mWatcher; }

 private:
  std::size_t Index(int cell, int pile) const { return static_cast<std::size_t>(cell * kMaxPiles + pile); }
  std::size_t Index(int cell, int pile, int pos) const {
    return static_cast<std::size_t>((cell * kMaxPiles + pile) * (mTotalCards + 1) + pos);
  }
  void PlaceCard(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int32_t tMod, int16_t speed, int32_t dFace);
  void ShowMarkers();
  bool LiftCompletedRun(int pile);
  void Changing() {
    if (mWatcher) mWatcher->TableChanging();
  }

  cGames& mGames;
  SpriteHost* mSprites;
  PlayHost* mEvents;
  TableWatcher* mWatcher = nullptr;
  std::shared_ptr<cTrans> mJournal;
  int16_t mTotalCards = 0;
  std::vector<int16_t> mGrid;
  std::vector<int16_t> mTop;
  std::vector<int16_t> mDeck;
  std::array<CardRecord, kMaxCards> mCard{};
  uint64_t mEpoch = 0;
  uint64_t mWonEpoch = ~uint64_t{0};
  bool mDealing = false;
  uint64_t mLiftEpoch = ~uint64_t{0};  // the table a lift is running on
};

}  // namespace lumbra
