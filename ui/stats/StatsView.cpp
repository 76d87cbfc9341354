/*
 * Builds and sizes the pieces the statistics windows share: report-style QTreeWidget lists, their
 * cell alignment, column widths measured from text, window width derived from those columns,
 * painted icons cached on first use, and chart feeding. FitColumns(QTreeWidget*) collects each
 * column's texts, sets caption alignment, then hands the samples to the QTreeView overload.
 * FitWindow reads header lengths, so it gives the right width only after the columns are fitted.
 * Every Feed function goes through FeedChart, which sets the data before any labels.
 */
#include "StatsView.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

#include "ChartControl.h"

namespace lumbra::stats {

Clock SystemClock() {
  // The time is read each time the Clock is called, not when it is made.
  return [] { return QDateTime::currentDateTime(); };
}

QString DealText(const DealNumber& no) { return QString::fromStdString(no.Text()); }

QString ShortDateText(const QDate& day, const QString& stored) {
  // QLocale() is the default locale, so the short format follows the user's regional settings.
  return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : stored;
}

QString WonLabel(int32_t won) { return QStringLiteral("Won : %1").arg(won); }
QString LostLabel(int32_t lost) { return QStringLiteral("Lost : %1").arg(lost); }

QTreeWidget* NewList(const QStringList& columns) {
  auto* list = new QTreeWidget;
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setHeaderLabels(columns);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns keep their fitted widths: a stretched last column would push
  // its right-aligned figures far from their caption.
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  return list;
}

namespace {

bool LooksNumeric(const QString& text) {
  // A figure must start with a digit or minus and may end in one "%": "12", "-3", "1:05:30" and
  // "66.7%" match; "", ".5", "abc" and "%5" do not.
  static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9:.,]*%?$"));
  return figure.match(text).hasMatch();
}

}  // namespace

QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, const QIcon& icon) {
  auto* item = new QTreeWidgetItem(list, cells);
  // Column 0 is skipped, so a name column stays left-aligned even when a name is all digits.
  for (int c = 1; c < cells.size(); ++c)
    if (LooksNumeric(cells[c])) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  // A null icon leaves the first cell without one.
  if (!icon.isNull()) item->setIcon(0, icon);
  return item;
}

void PaintCell(QTreeWidgetItem* item, int column, const QColor& colour, bool bold) {
  item->setForeground(column, colour);
  if (bold) {
    // Starts from the cell's current font so only the weight changes.
    QFont f = item->font(column);
    f.setBold(true);
    item->setFont(column, f);
  }
}

void FitColumns(QTreeView* list, const QVector<QStringList>& samples) {
  QHeaderView* header = list->header();
  QFont boldFont = list->font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);  // key cells are bold: leave them room
  const QFontMetrics caption(header->font());
  // With a valid icon size of 16 the first column gains 24 pixels; an invalid size falls back to a
  // fixed 24.
  const int iconRoom = list->iconSize().isValid() ? list->iconSize().width() + 8 : 24;
  const int columns = header->count();
  for (int c = 0; c < columns; ++c) {
    const QString title = list->model()->headerData(c, Qt::Horizontal).toString();
    // Example: a caption 40 pixels wide starts at 64; a bold sample 60 pixels wide then raises it
    // to 76, while a 20-pixel sample leaves 64.
    int width = caption.horizontalAdvance(title) + 24;  // room for the sort mark and margins
    // value() yields an empty list for a column with no samples, so that column is sized by its
    // caption alone.
    for (const QString& text : samples.value(c)) width = std::max(width, bold.horizontalAdvance(text) + 16);
    // Only the first column carries icons, as AddRow sets them on column 0.
    if (c == 0) width += iconRoom;
    header->resizeSection(c, width);
  }
}

void FitColumns(QTreeWidget* list) {
  // One sample list per column, filled row by row.
  QVector<QStringList> samples(list->columnCount());
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* item = list->topLevelItem(r);
    for (int c = 0; c < list->columnCount(); ++c) samples[c] << item->text(c);
  }
  // A column of figures has its caption over the figures, on the right.
  for (int c = 1; c < list->columnCount(); ++c) {
    // An empty column stays left-aligned, and column 0's caption is never touched.
    const bool figures = !samples[c].isEmpty() && std::all_of(samples[c].cbegin(), samples[c].cend(), LooksNumeric);
    list->headerItem()->setTextAlignment(c, (figures ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  FitColumns(list, samples);
}

void FitWindow(QWidget* window, const QVector<QTreeView*>& lists, QSize size) {
  // Room around a list: the window's and the tab page's margins, the list's
  // frame and its scroll bar.
  constexpr int kAround = 72;
  int need = 0;
  // The header length is the sum of the fitted section widths; the widest list plus its
  // surroundings sets the need.
  for (const QTreeView* list : lists) need = std::max(need, list->header()->length() + kAround);
  int width = std::max(size.width(), need);
  // Example: a 900 base and lists needing 1100 give 1100, but a screen 1024 wide caps it at 984.
  // Without a screen there is no cap.
  if (const QScreen* screen = window->screen()) width = std::min(width, screen->availableGeometry().width() - 40);
  // Only the width is adjusted; the height is taken from size unchanged.
  window->resize(width, size.height());
}

QPushButton* CloseButton(QDialog* window) {
  auto* close = new QPushButton(QStringLiteral("Close"), window);
  close->setDefault(true);
  // accept() closes the dialog with an Accepted result.
  QObject::connect(close, &QPushButton::clicked, window, &QDialog::accept);
  return close;
}

QLabel* SkippedNote(int32_t skipped, const QStringList& unread) {
  // Unreadable file names come first, one per line, then the sentence about skipped lines.
  QStringList text = unread;
  if (skipped == 1)
    text << QStringLiteral(
        "1 line of the score files could not be read; it stays in its file but is not "
        "counted here.");
  else if (skipped > 1)
    text << QStringLiteral(
                "%1 lines of the score files could not be read; they stay in their files but are "
                "not counted here.")
                .arg(skipped);
  auto* note = new QLabel(text.join(QLatin1Char('\n')));
  note->setWordWrap(true);
  // Shown only when some file was unread or at least one line was skipped.
  note->setVisible(!text.isEmpty());
  return note;
}

QComboBox* NewChoice() {
  auto* choice = new QComboBox;
  choice->setEditable(false);
  choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  choice->setMinimumWidth(160);
  return choice;
}

namespace {

// Icons are drawn at twice the size they show at, so they stay crisp on
// HiDPI screens too.
QIcon Painted(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(32, 32);
  // The transparent fill keeps everything outside the drawn shapes see-through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return QIcon(pixmap);
}

}  // namespace

QIcon GameIcon() {
  // The static is painted on the first call and reused by every later one.
  static const QIcon icon = Painted([](QPainter& p) {
    // Two overlapping cards, the front one with a red diamond.
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(200, 215, 240));
    p.drawRoundedRect(QRectF(3, 2, 17, 24), 3, 3);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 6, 18, 24), 3, 3);
    QPainterPath diamond;
    // The diamond's points, top (20,11), right (25,18), bottom (20,25) and left (15,18), lie
    // inside the front card, which spans 11 to 29 across.
    diamond.moveTo(20, 11);
    diamond.lineTo(25, 18);
    diamond.lineTo(20, 25);
    diamond.lineTo(15, 18);
    diamond.closeSubpath();
    p.fillPath(diamond, QColor(200, 30, 30));
  });
  return icon;
}

QIcon PlayerIcon() {
  static const QIcon icon = Painted([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    // The head is a circle centred at (16,9); the body below is a curve closed along the bottom
    // edge from x 4 to 28.
    p.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath body;
    body.moveTo(4, 30);
    body.cubicTo(4, 16, 28, 16, 28, 30);
    body.closeSubpath();
    p.drawPath(body);
  });
  return icon;
}

QIcon DateIcon() {
  static const QIcon icon = Painted([](QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 5, 26, 24), 3, 3);
    p.fillRect(QRectF(4, 6, 24, 6), QColor(190, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 4; ++col) p.drawRect(QRectF(7 + col * 5.5, 16 + row * 6, 3, 3));
  });
  return icon;
}

void FeedChart(ChartControl* chart, const QVector<QVector<double>>& rows, const QStringList& columnLabels,
               const QStringList& rowLabels) {
  // A table without rows still names its series, so the legend says what
  // the empty chart would show.
  QVector<QVector<double>> table = rows;
  QStringList names = rowLabels;
  if (table.isEmpty()) {
    // The placeholder row has one zero per column label and an empty row label.
    table.push_back(QVector<double>(columnLabels.size(), 0.0));
    names = QStringList{QString()};
  }
  chart->SetData(table);
  // Column labels are set at indices counted from 1, so the first label goes to column 1.
  for (int c = 0; c < columnLabels.size(); ++c) chart->SetColumnLabel(c + 1, columnLabels[c]);
  chart->SetRowLabels(names);
}

void FeedWonLost(ChartControl* chart, int32_t won, int32_t lost, const QString& rowLabel) {
  // One row of two columns, each captioned with its own count.
  FeedChart(chart, {{static_cast<double>(won), static_cast<double>(lost)}}, {WonLabel(won), LostLabel(lost)},
            {rowLabel});
}

void FeedTotals(ChartControl* chart, const StatRecord& s, const QString& rowLabel) {
  FeedChart(chart,
            {{static_cast<double>(std::max(s.Score, 0)), static_cast<double>(s.Moves), static_cast<double>(s.Time)}},
            {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}, {rowLabel});
}

}  // namespace lumbra::stats
