#pragma once
// What the four records windows share: how a recorded game reads in a list,
// the list and choice controls they are built from, their small icons, and
// how a table of figures is handed to a chart.

#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QStringList>
#include <QVector>
#include <functional>

#include "RecordTypes.h"

class QComboBox;
class QLabel;
class QDialog;
class QPushButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumbra {

class ChartControl;

namespace stats {

// The moment the windows measure periods against; tests fix it.
using Clock = std::function<QDateTime()>;
Clock SystemClock();

// The colour of a ranking's key cell and of the game still being played.
inline const QColor kKeyColour(128, 0, 0);
inline const QColor kRunningColour(120, 0, 0);

QString DealText(const DealNumber& no);
// The regional short date of a day; a date that could not be read shows
// the text as it was stored, so the player still sees something.
QString ShortDateText(const QDate& day, const QString& stored);
// "Won : 3", "Lost : 1".
QString WonLabel(int32_t won);
QString LostLabel(int32_t lost);

// A report-style list: one row per item, no tree, whole-row selection.
QTreeWidget* NewList(const QStringList& columns);
// A row with the texts; numbers (texts of digits, a leading minus or a
// time) are right-aligned so the columns read as figures.
QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, const QIcon& icon = {});
void PaintCell(QTreeWidgetItem* item, int column, const QColor& colour, bool bold);
// Gives every column the width of its caption or its widest text, whichever
// is more, measured over the given sample texts per column.
void FitColumns(QTreeView* list, const QVector<QStringList>& samples = {});
// Fits the columns of a filled list to its caption and cells.
void FitColumns(QTreeWidget* list);

// Widens a window, within the screen, so the given lists show all their
// columns; `size` is the window's size when the lists need no more room.
void FitWindow(QWidget* window, const QVector<QTreeView*>& lists, QSize size);

// "Close": the window's default button, so Enter closes the window. The
// windows' other buttons are not auto-default, so Enter never clears or
// exports by surprise.
QPushButton* CloseButton(QDialog* window);

// Says which score files could not be read at all (something other than a
// file in their place) and how many lines of the others could not be read
// (edited by hand, cut short); hidden when everything was read.
QLabel* SkippedNote(int32_t skipped, const QStringList& unread);

// An image choice: entries with an icon, not editable.
QComboBox* NewChoice();

QIcon GameIcon();
QIcon PlayerIcon();
QIcon DateIcon();

// Feeds a chart the whole table at once, then labels its columns in order.
// Row labels name the points along the axis; without them they are numbered.
void FeedChart(ChartControl* chart, const QVector<QVector<double>>& rows, const QStringList& columnLabels,
               const QStringList& rowLabels = {});
// The won/lost pair as one point of two series.
void FeedWonLost(ChartControl* chart, int32_t won, int32_t lost, const QString& rowLabel);
// Score, moves and time (seconds) as one point of three series; a negative
// score shows as 0, a bar below the axis would only confuse the picture.
void FeedTotals(ChartControl* chart, const StatRecord& s, const QString& rowLabel);

}  // namespace stats
}  // namespace lumbra
