#pragma once
// Filling the choosers that several dialogs share, and their button rows.

#include <QList>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QWidget;

namespace lumbra {

class cData;

// Every player of the roster in roster order; the current player is chosen
// (the first player when the current one is not in the roster).
void FillPlayerList(QComboBox* box, const cData& data);
// Games 1 to TotalGames; the first is chosen, then the one named `select`.
void FillGameList(QComboBox* box, const cData& data, const QString& select);

// A row of buttons: `left` at the left edge, `right` at the right edge.
QHBoxLayout* ButtonRow(const QList<QWidget*>& left, const QList<QWidget*>& right);

}  // namespace lumbra
