/*
 * Lists every record in cScore's table, filtered by player, game and a recent period. The rows go
 * through LogModel, a table model that holds only record positions and builds a cell's text when
 * it is asked for. The constructor opens the score files, fills the three choices with "all"
 * entries first, lists the rows, and sizes the columns from sample texts. Any change of a choice
 * re-runs List, which rebuilds the position vector and resets the model. The destructor detaches
 * the model before it closes the files.
 */
#include "frmLogStat.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "TimeText.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

namespace {

// This order drives the header captions, the Text switch and the sample slots in FitColumns;
// kColumns is the column count.
enum Column { kDate, kPlayer, kGame, kScore, kTime, kMoves, kStatus, kGameNo, kColumns };

const char* const kCaptions[kColumns] = {"Date", "Player", "Game", "Score", "Time", "Moves", "Status", "Game Number"};

struct Period {
  const char* text;
  const char* key;
};
// Keeps reads each key: "t" is today, a number followed by d or m is days or months, and "" keeps
// everything. "Show All" is last, and the constructor selects it.
constexpr Period kPeriods[] = {
    {"Show Today", "t"},     {"Last 3 Days", "3d"},   {"Last 7 Days", "7d"}, {"Last 30 Days", "30d"},
    {"Last 3 Months", "3m"}, {"Last 5 Months", "5m"}, {"Show All", ""},
};

}  // namespace

// ---- The model --------------------------------------------------------------

void LogModel::SetRows(std::vector<int32_t> rows) {
  // The reset makes the view drop every index it holds into the old row vector.
  beginResetModel();
  mRows = std::move(rows);
  endResetModel();
}

int LogModel::rowCount(const QModelIndex& parent) const {
  // A flat table: valid parents have no children.
  return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int LogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

// A row maps to a record position, and the position maps to the record. A date that cannot be read
// falls back to the raw PlayDate text. Readable dates are formatted once per day and then served
// from mDates.
QString LogModel::Text(int row, int column) const {
  const int32_t index = RecordAt(row);
  const ScoreRecord& r = mScore.Record(index);
  switch (column) {
    case kDate: {
      const QDate day = mScore.PlayDay(index);
      if (!day.isValid()) return r.PlayDate;
      auto it = mDates.find(day);
      if (it == mDates.end()) it = mDates.insert(day, stats::ShortDateText(day, r.PlayDate));
      return it.value();
    }
    case kPlayer: return r.Player;
    case kGame: return r.GameName;
    case kScore: return QString::number(r.Score);
    case kTime: return FormatTime(r.Time);
    case kMoves: return QString::number(r.Moves);
    case kStatus: return ResultText(r.Won);
    case kGameNo: return stats::DealText(r.GameNo);
  }
  return {};
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
  // Rows past the current count get no data, which guards mRows against a stale index.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return Text(index.row(), index.column());
    // Only the date column carries an icon.
    case Qt::DecorationRole: return index.column() == kDate ? QVariant(stats::GameIcon()) : QVariant();
    case Qt::TextAlignmentRole:
      return IsFigure(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default: return {};
  }
}

bool LogModel::IsFigure(int column) { return column == kScore || column == kTime || column == kMoves; }

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections get nothing.
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(kCaptions[section]);
  if (role == Qt::TextAlignmentRole)
    return QVariant((IsFigure(section) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return {};
}

// ---- The window ---------------------------------------------------------------

frmLogStat::frmLogStat(cData& data, cScore& score, QWidget* parent, stats::Clock clock)
    : QDialog(parent),
      mData(data),
      mScore(score),
      mClock(std::move(clock)),
      mModel(score),
      mPlayerChoice(stats::NewChoice()),
      mGameChoice(stats::NewChoice()),
      mDateChoice(stats::NewChoice()),
      mLog(new QTreeView) {
  setWindowTitle(QStringLiteral("Log Statistics"));
  setWindowIcon(QApplication::windowIcon());

  mLog->setRootIsDecorated(false);
  mLog->setUniformRowHeights(true);  // keeps a long list quick to scroll
  mLog->setAllColumnsShowFocus(true);
  mLog->setSelectionMode(QAbstractItemView::SingleSelection);
  mLog->setModel(&mModel);
  mLog->header()->setStretchLastSection(false);

  QPushButton* close = stats::CloseButton(this);
  auto* choices = new QHBoxLayout;
  choices->addWidget(mPlayerChoice);
  choices->addWidget(mGameChoice);
  choices->addWidget(mDateChoice);
  choices->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(mLog, 1);
  layout->addWidget(close, 0, Qt::AlignRight);

  mScore.OpenAllScore();
  // Index 2 puts the note after the choice row and the list, just above the close button.
  layout->insertWidget(2, stats::SkippedNote(mScore.SkippedLines(), mScore.UnreadFiles()));

  mPlayerChoice->addItem(stats::PlayerIcon(), QStringLiteral("All Players"));
  for (const QString& player : mData.Players()) mPlayerChoice->addItem(stats::PlayerIcon(), player);
  mGameChoice->addItem(stats::GameIcon(), QStringLiteral("All Games"));
  for (int g = 1; g <= mData.TotalGames(); ++g) mGameChoice->addItem(stats::GameIcon(), mData.GetGName(g));
  // Each period's key is stored as item data, and List reads it with currentData.
  for (const Period& p : kPeriods)
    mDateChoice->addItem(stats::DateIcon(), QString::fromLatin1(p.text), QString::fromLatin1(p.key));
  mPlayerChoice->setCurrentIndex(0);
  mGameChoice->setCurrentIndex(0);
  // The last period is "Show All", so the log opens unfiltered.
  mDateChoice->setCurrentIndex(mDateChoice->count() - 1);

  List();
  FitColumns();
  stats::FitWindow(this, {mLog}, QSize(860, 560));
  // Connected after the first List, so the setCurrentIndex calls above do not list the log again.
  for (QComboBox* choice : {mPlayerChoice, mGameChoice, mDateChoice})
    connect(choice, &QComboBox::currentIndexChanged, this, &frmLogStat::List);
}

frmLogStat::~frmLogStat() {
  mLog->setModel(nullptr);  // the model reads the table, which goes next
  mScore.CloseScore();
}

// The checks run in order. An unreadable date passes only for "". A future date fails even for "".
// Otherwise "t" needs zero days, and "3d" parses 3 and keeps 0 to 3 days, four calendar days
// counting today. Months count calendar months, not elapsed time: a day near the end of one month,
// seen early in the month after next, counts as 2 months. An unknown suffix keeps nothing.
bool frmLogStat::Keeps(const QString& key, const QDate& day, const QDate& today) {
  if (!day.isValid()) return key.isEmpty();
  const int64_t days = day.daysTo(today);
  if (days < 0) return false;
  const int months = (today.year() - day.year()) * 12 + today.month() - day.month();
  if (key.isEmpty()) return true;
  if (key == QLatin1String("t")) return days == 0;
  const int count = key.left(key.size() - 1).toInt();
  if (key.endsWith(QLatin1Char('d'))) return days <= count;
  if (key.endsWith(QLatin1Char('m'))) return months <= count;
  return false;
}

void frmLogStat::List() {
  // The first entry of the player and game choices means "all".
  const QString player = mPlayerChoice->currentIndex() > 0 ? mPlayerChoice->currentText() : QString();
  const QString game = mGameChoice->currentIndex() > 0 ? mGameChoice->currentText() : QString();
  const QString key = mDateChoice->currentData().toString();
  // The clock is injected, so the period filter can be checked against a fixed day.
  const QDate today = mClock().date();

  std::vector<int32_t> rows;
  // Record positions run from 1 to ScoreTop; the reserve is the size when nothing is filtered out.
  rows.reserve(static_cast<size_t>(mScore.ScoreTop()));
  for (int32_t i = 1; i <= mScore.ScoreTop(); ++i) {
    const ScoreRecord& r = mScore.Record(i);
    if (!player.isEmpty() && r.Player != player) continue;
    if (!game.isEmpty() && r.GameName != game) continue;
    if (!Keeps(key, mScore.PlayDay(i), today)) continue;
    rows.push_back(i);
  }
  mModel.SetRows(std::move(rows));
}

void frmLogStat::FitColumns() {
  // Measuring every row of a long log would take longer than listing it:
  // the widest texts are a date, the longest names and the widest figures.
  QVector<QStringList> samples(kColumns);
  // One date with two-digit day and month stands in for every date's width.
  samples[kDate] << stats::ShortDateText(QDate(2000, 12, 28), QString());
  samples[kPlayer] << mData.Players();
  for (int g = 1; g <= mData.TotalGames(); ++g) samples[kGame] << mData.GetGName(g);
  samples[kScore] << QStringLiteral("-88888");
  // 88:59:59, which is 316799 seconds, as a wide time.
  samples[kTime] << FormatTime(88 * 3600 + 59 * 60 + 59);
  samples[kMoves] << QStringLiteral("88888");
  samples[kStatus] << ResultText(0);
  // Only the first 200 rows are sampled, and only for the columns whose texts vary most.
  const int shown = std::min(mModel.rowCount(), 200);
  for (int row = 0; row < shown; ++row)
    for (int c : {kDate, kGame, kGameNo}) samples[c] << mModel.Text(row, c);
  stats::FitColumns(mLog, samples);
}

}  // namespace lumbra
