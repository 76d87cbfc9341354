#include "cTrans.h"

#include "Types.h"
#include "cArray.h"

namespace lumbra {

cTrans::cTrans(cArray& table) : mTable(table), mRecords(1) { mRecords.reserve(100); }

void cTrans::SaveTrans(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int16_t mCards, int32_t tMod) {
  ++mTransID;
  mRecords.resize(static_cast<std::size_t>(mTransID));  // drop what was taken back
  const CardRecord& c = mTable.Card(picId);
  mRecords.push_back({picId, c.Cell, c.Pile, c.Pos, dCell, dPile, dPos, mCards, tMod, mGroup});
}

void cTrans::EndMulti() {
  mRecords[static_cast<std::size_t>(mTransID)].Multi = 0;
  mGroup = 0;
}

void cTrans::Turn(int16_t cell, int16_t pile, int16_t pos, int32_t face) {
  const int16_t id = mTable.GetPicID(cell, pile, pos);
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
    if (t.Multi == 1) speed = kGroupSteps;
    if (speed > kSilentSteps) mTable.Events().PlaySound("Undo");
    if (t.tMod == kTurnedUp) Turn(t.SCell, t.SPile, static_cast<int16_t>(t.SPos - 1), kFaceDown);
    mTable.MoveCard(t.PicID, t.SCell, t.SPile, t.SPos, kJournalMove, speed, t.mCards, kFaceUp);
    if (mTable.Epoch() != epoch) return true;
    if (t.tMod == kStockDeal) mTable.SetFace(t.PicID, kFaceDown);
    if (t.tMod == kTurnOnly) mTable.SetFace(t.PicID, kFaceUp);
    --mTransID;
    if (mRecords[static_cast<std::size_t>(mTransID)].Multi != 1) return true;
  }
}

bool cTrans::Redo(int16_t& speed) {
  auto self = shared_from_this();
  const uint64_t epoch = mTable.Epoch();
  for (;;) {
    if (mTransID >= TransTop()) return false;
    if (mRecords[static_cast<std::size_t>(mTransID)].Multi == 1) speed = kGroupSteps;
    ++mTransID;
    const TransRecord t = mRecords[static_cast<std::size_t>(mTransID)];
    if (speed > kSilentSteps) mTable.Events().PlaySound("Redo");
    mTable.MoveCard(t.PicID, t.DCell, t.DPile, t.DPos, kJournalMove, speed, t.mCards, kFaceUp);
    if (mTable.Epoch() != epoch) return true;
    if (t.tMod == kTurnedUp) Turn(t.SCell, t.SPile, static_cast<int16_t>(t.SPos - 1), kFaceUp);
    if (t.tMod == kStockDeal) mTable.SetFace(t.PicID, kFaceUp);
    if (t.tMod == kTurnOnly) mTable.SetFace(t.PicID, kFaceDown);
    if (t.Multi != 1) return true;
  }
}

void cTrans::UndoAll(int16_t& speed) {
  auto self = shared_from_this();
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
