/*
 * Keeps the journal in a vector whose slot 0 is an empty sentinel, so transaction k sits at index
 * k and mTransID names the last one made. Undo and Redo move mTransID down and up, replaying
 * records through MoveCard with kJournalMove and applying the face change that tMod names. They
 * keep going across records whose Multi is 1, so a StartMulti/EndMulti group acts as one step.
 * Each walk stops as soon as a move changes the table's Epoch.
 */
#include "cTrans.h"

#include "Types.h"
#include "cArray.h"
#include "cGames.h"

namespace lumbra {

cTrans::cTrans(cArray& table) : mTable(table), mRecords(1) { mRecords.reserve(100); }

void cTrans::SaveTrans(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int16_t mCards, int32_t tMod) {
  ++mTransID;
  // Example: at transaction 3 with top 5, mTransID becomes 4 and slots 0 to 3 stay, so the push
  // lands in slot 4 and TransTop equals mTransID again.
  mRecords.resize(static_cast<std::size_t>(mTransID));  // drop what was taken back
  // The source is read from where the card lies now, so this must be called before the card is
  // moved.
  const CardRecord& c = mTable.Card(picId);
  mRecords.push_back({picId, c.Cell, c.Pile, c.Pos, dCell, dPile, dPos, mCards, tMod, mGroup});
}

void cTrans::EndMulti() {
  // Clearing Multi on the last saved record closes the group: Undo stops before a record whose
  // Multi is not 1, and Redo stops after one.
  mRecords[static_cast<std::size_t>(mTransID)].Multi = 0;
  mGroup = 0;
}

void cTrans::Turn(int16_t cell, int16_t pile, int16_t pos, int32_t face) {
  const int16_t id = mTable.GetPicID(cell, pile, pos);
  // A negative id (no card there) is ignored.
  if (id >= 0) mTable.SetFace(id, face);
}

bool cTrans::Undo(int16_t& speed) {
  // The journal may be replaced by a game started from inside a move (the
  // game-won announcement); keep it alive and stop if the table changed.
  auto self = shared_from_this();
  const uint64_t epoch = mTable.Epoch();
  for (;;) {
    if (mTransID < 1) return false;
    const TransRecord t = mRecords[static_cast<std::size_t>(mTransID)];
    // speed is a reference, so the caller also sees kGroupSteps once a group is being walked.
    if (t.Multi == 1) speed = kGroupSteps;
    if (speed > kSilentSteps) mTable.Events().PlaySound("Undo");
    // kTurnedUp means the move uncovered a card that was then turned face up; it goes back down
    // before the moved card returns on top of it.
    if (t.tMod == kTurnedUp) Turn(t.SCell, t.SPile, static_cast<int16_t>(t.SPos - 1), kFaceDown);
    mTable.MoveCard(t.PicID, t.SCell, t.SPile, t.SPos, kJournalMove, speed, t.mCards, kFaceUp);
    // The table was replaced during the move, so mTransID and the records are left untouched.
    if (mTable.Epoch() != epoch) return true;
    if (t.tMod == kStockDeal) mTable.SetFace(t.PicID, kFaceDown);
    if (t.tMod == kTurnOnly) mTable.SetFace(t.PicID, kFaceUp);
    --mTransID;
    // Slot 0 has Multi 0, so the walk always ends at the start of the journal.
    if (mRecords[static_cast<std::size_t>(mTransID)].Multi != 1) return true;
  }
}

bool cTrans::Redo(int16_t& speed) {
  auto self = shared_from_this();
  const uint64_t epoch = mTable.Epoch();
  for (;;) {
    if (mTransID >= TransTop()) return false;
    // From the second pass on, the previous record belongs to the same group, so the rest of the
    // group plays at kGroupSteps.
    if (mRecords[static_cast<std::size_t>(mTransID)].Multi == 1) speed = kGroupSteps;
    ++mTransID;
    const TransRecord t = mRecords[static_cast<std::size_t>(mTransID)];
    if (speed > kSilentSteps) mTable.Events().PlaySound("Redo");
    Forwards(t, speed);
    if (mTable.Epoch() != epoch) return true;
    if (t.Multi != 1) return true;
  }
}

void cTrans::Forwards(const TransRecord& t, int16_t speed) {
  const uint64_t epoch = mTable.Epoch();
  mTable.MoveCard(t.PicID, t.DCell, t.DPile, t.DPos, kJournalMove, speed, t.mCards, kFaceUp);
  // If the move replaced the table, the face changes are skipped; callers check the epoch
  // themselves.
  if (mTable.Epoch() != epoch) return;
  // These face changes are the reverse of those Undo makes.
  if (t.tMod == kTurnedUp) Turn(t.SCell, t.SPile, static_cast<int16_t>(t.SPos - 1), kFaceUp);
  if (t.tMod == kStockDeal) mTable.SetFace(t.PicID, kFaceUp);
  if (t.tMod == kTurnOnly) mTable.SetFace(t.PicID, kFaceDown);
}

bool cTrans::Fits(const TransRecord& t) const {
  const cGames& g = mTable.Games();
  auto pileOk = [&](int16_t cell, int16_t pile) {
    return (cell == Home || cell == Stock || cell == Goal) && pile >= 0 && pile < g.Piles(cell);
  };
  if (t.PicID < 0 || t.PicID >= mTable.TotalCards()) return false;
  if (!pileOk(t.SCell, t.SPile) || !pileOk(t.DCell, t.DPile)) return false;
  if (t.SCell == t.DCell && t.SPile == t.DPile) return false;
  if (t.tMod < kPlayerMove || t.tMod > kTurnedUp || (t.Multi != 0 && t.Multi != 1)) return false;
  const CardRecord& c = mTable.Card(t.PicID);
  if (c.Cell != t.SCell || c.Pile != t.SPile || c.Pos != t.SPos) return false;
  // The card must carry exactly the mCards cards above it: with SPos 3 and mCards 2, the source
  // pile's top must be 5.
  if (t.mCards < 0 || mTable.GetTop(t.SCell, t.SPile) != t.SPos + t.mCards) return false;
  return t.DPos == mTable.GetTop(t.DCell, t.DPile) + 1;
}

bool cTrans::Restore(std::vector<TransRecord> records, int32_t position) {
  // The prepended slot makes indexes match transaction numbers: three records give top 3, and
  // position 2 replays records 1 and 2.
  records.insert(records.begin(), TransRecord{});
  const auto top = static_cast<int32_t>(records.size()) - 1;
  // Undo and redo stop only between groups; a position inside one, or a
  // group left open at the end, is not a journal this program wrote.
  if (position < 0 || position > top || records[static_cast<std::size_t>(position)].Multi == 1 ||
      records.back().Multi == 1)
    return false;
  mRecords = std::move(records);
  // The table has just been laid out afresh, so replay starts at position 0 with no group open.
  mTransID = 0;
  mGroup = 0;
  const uint64_t epoch = mTable.Epoch();
  while (mTransID < position) {
    const TransRecord t = mRecords[static_cast<std::size_t>(mTransID + 1)];
    if (!Fits(t)) return false;
    Forwards(t, kJump);
    if (mTable.Epoch() != epoch) return false;
    ++mTransID;
    // Play never leaves a tableau pile with a face-down card on top.
    const int16_t uncovered = mTable.GetTopPicID(t.SCell, t.SPile);
    // A face-down card left on top of a tableau pile marks a record the program never wrote.
    if (t.SCell == Home && uncovered >= 0 && mTable.Card(uncovered).FaceMode != kFaceUp) return false;
  }
  return true;
}

void cTrans::UndoAll(int16_t& speed) {
  auto self = shared_from_this();
  // The loop ends at the journal's start or once any Undo replaces the table, because the epoch is
  // read only once here.
  const uint64_t epoch = mTable.Epoch();
  while (mTransID >= 1 && mTable.Epoch() == epoch) Undo(speed);
}

void cTrans::RedoAll(int16_t& speed) {
  auto self = shared_from_this();
  const uint64_t epoch = mTable.Epoch();
  while (mTransID != TransTop() && mTable.Epoch() == epoch) Redo(speed);
}

std::vector<HistoryRow> cTrans::CreateLV() const {
  auto where = [](int16_t cell, int16_t pile, int16_t pos) {
    return ConvertCell(cell) + " (Pile " + std::to_string(pile + 1) + ", Card " + std::to_string(pos + 1) + ")";
  };
  std::vector<HistoryRow> rows;
  rows.reserve(mRecords.size());
  for (int32_t k = 1; k <= TransTop(); ++k) {
    const TransRecord& t = Transaction(k);
    // The Cards column counts the moved card too: mCards 2 shows 3.
    HistoryRow r{std::to_string(k), where(t.SCell, t.SPile, t.SPos), where(t.DCell, t.DPile, t.DPos),
                 std::to_string(t.mCards + 1)};
    r.State = k == mTransID  ? HistoryRow::Mark::Current
              : k > mTransID ? HistoryRow::Mark::Undone
                             : HistoryRow::Mark::Done;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace lumbra
