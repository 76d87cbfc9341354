#pragma once
// The move journal of the deal in progress: every recorded card move, the
// current position, groups of moves that are taken back and put forward as
// one step, and the rows the history window lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumbra {

class cArray;

struct TransRecord {
  int16_t PicID = 0;
  int16_t SCell = 0, SPile = 0, SPos = 0;
  int16_t DCell = 0, DPile = 0, DPos = 0;
  int16_t mCards = 0;
  int32_t tMod = 0;
  int16_t Multi = 0;

  bool operator==(const TransRecord&) const = default;
};

// One row of the move history.
struct HistoryRow {
  enum class Mark { Done, Current, Undone };
  std::string Number, Source, Destination, Cards;
  Mark State = Mark::Done;
};

class cTrans : public std::enable_shared_from_this<cTrans> {
 public:
  explicit cTrans(cArray& table);

  void SaveTrans(int16_t picId, int16_t dCell, int16_t dPile, int16_t dPos, int16_t mCards, int32_t tMod);
  bool Undo(int16_t& speed);
  bool Redo(int16_t& speed);
  void UndoAll(int16_t& speed);
  void RedoAll(int16_t& speed);
  // Takes over a journal written earlier for this deal, which has just
  // been laid out afresh, and puts the table at `position` in it. Every
  // transaction is checked against the table before it is made, so a
  // damaged journal is refused (false) instead of moving cards that are not
  // where it says; the table is then somewhere along the way.
  bool Restore(std::vector<TransRecord> records, int32_t position);
  const std::vector<TransRecord>& Records() const { return mRecords; }

  void StartMulti() { mGroup = 1; }
  void EndMulti();

  // Positions are 32-bit: a deal can hold far more moves than anyone makes.
  int32_t GetTransID() const { return mTransID; }
  int32_t TransTop() const { return static_cast<int32_t>(mRecords.size()) - 1; }
  bool UndoPossible() const { return mTransID > 0; }
  bool RedoPossible() const { return mTransID < TransTop(); }
  // Transaction k, 1 to TransTop; slot 0 reads as all zeros.
  const TransRecord& Transaction(int32_t k) const { return mRecords[static_cast<std::size_t>(k)]; }

  // Rows for transactions 1 to TransTop, the current one and the undone ones marked.
  std::vector<HistoryRow> CreateLV() const;

 private:
  void Turn(int16_t cell, int16_t pile, int16_t pos, int32_t face);
  // Makes transaction t forwards, as Redo does.
  void Forwards(const TransRecord& t, int16_t speed);
  bool Fits(const TransRecord& t) const;

  cArray& mTable;
  std::vector<TransRecord> mRecords;  // slot 0 is never written
  int32_t mTransID = 0;
  int16_t mGroup = 0;
};

}  // namespace lumbra
