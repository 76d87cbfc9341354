#pragma once
// Filling the choosers that several dialogs share, and their button rows.

#include <QList>
#include <QString>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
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

// Makes `button` the one that Enter presses wherever the focus is. No other
// button of the dialog takes Enter over once it has been clicked or tabbed
// to (Space still presses the focused button). Call it once every button is
// in the dialog's layout.
void SetDefaultButton(QDialog* dialog, QPushButton* button);

}  // namespace lumbra
