/*
 * Lists the journal's rows in a four-column read-only tree: step number, source, destination and
 * cards. CreateLV shows the row marked current in bold dark red and undone rows in olive, then
 * scrolls to the current row. MarkPointOfNoReturn can later shade a range of rows, give them a
 * tooltip and scroll to the first of them.
 */
#include "frmHistory.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "cTrans.h"

namespace lumbra {

frmHistory::frmHistory(const cTrans& journal, QWidget* parent) : QDialog(parent), mList(new QTreeWidget) {
  setWindowTitle(QStringLiteral("Game History"));
  setWindowIcon(QApplication::windowIcon());
  mList->setColumnCount(4);
  mList->setHeaderLabels({QString(), QStringLiteral("Source"), QStringLiteral("Destination"), QStringLiteral("Cards")});
  mList->setRootIsDecorated(false);
  mList->setUniformRowHeights(true);
  // A list to read, not to pick from: a selection would hide the colours
  // that mark the current step.
  mList->setSelectionMode(QAbstractItemView::NoSelection);
  mList->setFocusPolicy(Qt::NoFocus);  // no focus frame on the first row either
  auto* close = new QPushButton(QStringLiteral("Close"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mList);
  layout->addWidget(close, 0, Qt::AlignRight);
  CreateLV(journal);
  // Only the first three columns are sized to their contents; the Cards column is left to the
  // header's own sizing.
  for (int col = 0; col < 3; ++col) mList->resizeColumnToContents(col);
  mList->headerItem()->setTextAlignment(3, Qt::AlignCenter);
  resize(520, 400);
}

void frmHistory::CreateLV(const cTrans& journal) {
  QFont bold = mList->font();
  bold.setBold(true);
  QTreeWidgetItem* current = nullptr;
  for (const HistoryRow& r : journal.CreateLV()) {
    auto* item = new QTreeWidgetItem(mList, {QString::fromStdString(r.Number), QString::fromStdString(r.Source),
                                             QString::fromStdString(r.Destination), QString::fromStdString(r.Cards)});
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(3, Qt::AlignCenter);
    // If the journal marks several rows current, the last of them is the one scrolled to.
    if (r.State == HistoryRow::Mark::Current) {
      for (int c = 0; c < 4; ++c) {
        item->setForeground(c, QColor(128, 0, 0));
        item->setFont(c, bold);
      }
      current = item;
    } else if (r.State == HistoryRow::Mark::Undone) {
      for (int c = 0; c < 4; ++c) item->setForeground(c, QColor(128, 128, 0));
    }
  }
  if (current) mList->scrollToItem(current);
}

}  // namespace lumbra

namespace lumbra {

void frmHistory::MarkPointOfNoReturn(int32_t winnable, int32_t lost) {
  const QString tip = QStringLiteral(
      "The point of no return: before this move the game could still be won, "
      "after it no line wins.");
  QTreeWidgetItem* first = nullptr;
  // Steps are 1-based: winnable 3 and lost 5 shade the rows at indexes 3 and 4, which list steps 4
  // and 5. Winnable equal to lost shades nothing.
  for (int32_t step = winnable + 1; step <= lost; ++step) {
    QTreeWidgetItem* item = mList->topLevelItem(step - 1);  // row k - 1 lists step k
    // A step past the end of the list ends the loop; rows shaded before it stay shaded.
    if (!item) break;
    for (int c = 0; c < mList->columnCount(); ++c) {
      item->setBackground(c, PointOfNoReturnColour());
      item->setToolTip(c, tip);
    }
    if (!first) first = item;
  }
  // Scrolls to the first shaded row, which replaces the earlier scroll to the current step.
  if (first) mList->scrollToItem(first);
}

}  // namespace lumbra
