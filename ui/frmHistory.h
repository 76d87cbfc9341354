#pragma once
// The move history of the deal in progress, the current step in bold dark
// red and the steps taken back in olive.

#include <QColor>
#include <QDialog>

#include <cstdint>

class QTreeWidget;

namespace lumbra {

class cTrans;

class frmHistory : public QDialog {
  Q_OBJECT
 public:
  frmHistory(const cTrans& journal, QWidget* parent = nullptr);
  QTreeWidget* lvHistory() const { return mList; }
  // Marks the move (its rows, journal steps winnable + 1 to lost) that
  // turned a winnable game into a lost one.
  void MarkPointOfNoReturn(int32_t winnable, int32_t lost);
  static QColor PointOfNoReturnColour() { return QColor(255, 205, 150); }

 private:
  void CreateLV(const cTrans& journal);
  QTreeWidget* mList;
};

}  // namespace lumbra
