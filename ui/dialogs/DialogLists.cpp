/*
 * Fills the shared game and player combo boxes from cData, and builds and wires dialog button
 * rows. Each fill clears the box, picks the first entry, then moves to an exact, case-sensitive
 * match if one exists.
 */
#include "DialogLists.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "StatsView.h"
#include "cData.h"

namespace lumbra {

void FillPlayerList(QComboBox* box, const cData& data) {
  box->clear();
  for (const QString& name : data.Players()) box->addItem(stats::PlayerIcon(), name);
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  const int current = box->findText(data.CurPlayer(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (current >= 0) box->setCurrentIndex(current);
}

void FillGameList(QComboBox* box, const cData& data, const QString& select) {
  box->clear();
  for (int i = 1; i <= data.TotalGames(); ++i) box->addItem(stats::GameIcon(), data.GetGName(i));
  box->setCurrentIndex(box->count() > 0 ? 0 : -1);
  const int chosen = box->findText(select, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (chosen >= 0) box->setCurrentIndex(chosen);
}

QHBoxLayout* ButtonRow(const QList<QWidget*>& left, const QList<QWidget*>& right) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : left) row->addWidget(w);
  row->addStretch(1);
  for (QWidget* w : right) row->addWidget(w);
  return row;
}

void SetDefaultButton(QDialog* dialog, QPushButton* button) {
  // Turning autoDefault off on every child button stops a focused button from taking Enter.
  // Buttons not yet parented to the dialog are not found here.
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) b->setAutoDefault(false);
  button->setDefault(true);
}

}  // namespace lumbra
