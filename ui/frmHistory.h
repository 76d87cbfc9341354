#pragma once
// The move history of the deal in progress, the current step in bold dark
// red and the steps taken back in olive.

#include <QDialog>

class QTreeWidget;

namespace lumbra {

class cTrans;

class frmHistory : public QDialog {
  Q_OBJECT
 public:
  frmHistory(const cTrans& journal, QWidget* parent = nullptr);
  QTreeWidget* lvHistory() const { return mList; }

 private:
  void CreateLV(const cTrans& journal);
  QTreeWidget* mList;
};

}  // namespace lumbra
