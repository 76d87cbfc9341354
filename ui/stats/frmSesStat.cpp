/*
 * Shows session statistics on two tabs. Summary holds the session's games plus a painted row for a
 * running game, label frames for the session and the current game, and a won/lost chart. Session
 * Details holds a numbered list and a chart of score, moves and time. The constructor builds both
 * pages, fills them once from cScore's session records and cData's current game, then starts a 500
 * ms timer. On each tick, Tick rewrites the elapsed times and the running game's time and score in
 * place. Refresh Chart replaces the chart's last point with the running game's figures. cData and
 * cScore are only read.
 */
#include "frmSesStat.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ChartControl.h"
#include "PlayDate.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

namespace {

// An invalid time shows as an empty text.
QString Moment(const QDateTime& when) { return when.isValid() ? PlayDate::Text(when) : QString(); }

// Writes the new labels into the caller's array, so `count` must not exceed the array's size; both
// callers pass 7 for their 7-entry arrays.
QGroupBox* Frame(const QString& title, QLabel** labels, int count) {
  auto* frame = new QGroupBox(title);
  auto* layout = new QVBoxLayout(frame);
  for (int i = 0; i < count; ++i) {
    labels[i] = new QLabel;
    labels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(labels[i]);
  }
  layout->addStretch(1);
  return frame;
}

void PaintRow(QTreeWidgetItem* item, int columns) {
  for (int c = 0; c < columns; ++c) stats::PaintCell(item, c, stats::kRunningColour, false);
}

// Session details chart columns, in the order the chart labels them.
QVector<double> ChartPoint(int32_t score, int32_t moves, int32_t seconds) {
  // The order score, moves, seconds must match the labels passed to FeedChart.
  return {static_cast<double>(score), static_cast<double>(moves), static_cast<double>(seconds)};
}

}  // namespace

frmSesStat::frmSesStat(const cData& data, const cScore& score, QWidget* parent, stats::Clock clock)
    : QDialog(parent),
      mData(data),
      mScore(score),
      mClock(std::move(clock)),
      mTabs(new QTabWidget),
      mSession(stats::NewList({QStringLiteral("Game"), QStringLiteral("Game No"), QStringLiteral("Player"),
                               QStringLiteral("Time"), QStringLiteral("Moves"), QStringLiteral("Status"),
                               QStringLiteral("Score")})),
      mSesChart(stats::NewList(
          {QStringLiteral("No."), QStringLiteral("Time"), QStringLiteral("Moves"), QStringLiteral("Score")})),
      mSummaryChart(new ChartControl),
      mChart(new ChartControl),
      mRefresh(new QPushButton(QStringLiteral("Refresh Chart"))) {
  setWindowTitle(QStringLiteral("Session Statistics"));
  setWindowIcon(QApplication::windowIcon());

  // The pages must be built before the Fill calls, because SummaryPage creates the labels that
  // FillSummary and FillGameFrame write.
  mTabs->addTab(SummaryPage(), QStringLiteral("Summary"));
  mTabs->addTab(DetailsPage(), QStringLiteral("Session Details"));
  mTabs->setCurrentIndex(0);
  QPushButton* close = stats::CloseButton(this);
  // Keeps the refresh button from turning into the dialog's default button when it takes focus.
  mRefresh->setAutoDefault(false);
  connect(mRefresh, &QPushButton::clicked, this, &frmSesStat::RefreshChart);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTabs, 1);
  layout->addWidget(close, 0, Qt::AlignRight);

  FillSummary();
  FillDetails();
  FillGameFrame();

  // Every 500 ms Tick refreshes the elapsed times and the running game's figures.
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, &frmSesStat::Tick);
  Timer1.start();
  stats::FitWindow(this, {mSession}, QSize(820, 600));
}

QWidget* frmSesStat::SummaryPage() {
  auto* page = new QWidget;
  auto* lower = new QHBoxLayout;
  lower->addWidget(Frame(QStringLiteral("This Session"), mSesLabels, 7));
  lower->addWidget(Frame(QStringLiteral("This Game"), mGameLabels, 7));
  lower->addWidget(mSummaryChart, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(mSession, 1);
  layout->addLayout(lower, 1);
  return page;
}

QWidget* frmSesStat::DetailsPage() {
  auto* page = new QWidget;
  auto* left = new QVBoxLayout;
  left->addWidget(mRefresh, 0, Qt::AlignLeft);
  left->addWidget(mSesChart, 1);
  mSesChart->setMinimumWidth(260);
  mSesChart->setMaximumWidth(320);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(mChart, 1);
  return page;
}

QString frmSesStat::Elapsed() const {
  const QDateTime start = mData.SesStartTime();
  // An invalid session start shows as FormatTime(0).
  return FormatTime(start.isValid() ? start.secsTo(mClock()) : 0);
}

void frmSesStat::FillSummary() {
  const StatRecord s = mScore.StatSession();
  const QString texts[7] = {
      QStringLiteral("Started : ") + Moment(mData.SesStartTime()),
      QStringLiteral("Games Played : %1").arg(mScore.SesTop()),
      QStringLiteral("Games Won : %1").arg(s.Won),
      QStringLiteral("Games Lost : %1").arg(s.Lost),
      QStringLiteral("Total Score : %1").arg(s.Score),
      QStringLiteral("Total Moves : %1").arg(s.Moves),
      QStringLiteral("Time Elapsed : ") + Elapsed(),
  };
  for (int i = 0; i < 7; ++i) mSesLabels[i]->setText(texts[i]);

  // Session games are numbered from 1 to SesTop.
  for (int16_t i = 1; i <= mScore.SesTop(); ++i) {
    const ScoreRecord r = mScore.GetSesGame(i);
    stats::AddRow(mSession,
                  {r.GameName, stats::DealText(r.GameNo), r.Player, FormatTime(r.Time), QString::number(r.Moves),
                   ResultText(r.Won), QString::number(r.Score)},
                  stats::GameIcon());
  }
  stats::FeedWonLost(mSummaryChart, s.Won, s.Lost, QStringLiteral("Session"));

  // The running game's row follows the finished games and is kept so Tick can update it; it exists
  // only if a game was running when the window opened.
  if (mData.GameRunning()) {
    mRunningRow = stats::AddRow(
        mSession,
        {mData.CurGName(), stats::DealText(mData.CurGNo()), mData.CurPlayer(), FormatTime(mData.CurTime()),
         QString::number(mData.CurMoves()), QStringLiteral("Running"), QString::number(mData.CurScore())},
        stats::GameIcon());
    PaintRow(mRunningRow, mSession->columnCount());
  }
  // The time column of a running game grows; leave it room for hours.
  stats::FitColumns(mSession);
}

// The chart gets one point per finished game plus a trailing one for the running game. With 3
// games played there are 4 points; the 4th stays zero unless a game runs, and its list row is
// numbered SesTop + 1 = 4.
void frmSesStat::FillDetails() {
  QVector<QVector<double>> rows;
  for (int16_t i = 1; i <= mScore.SesTop(); ++i) {
    const ScoreRecord r = mScore.GetSesGame(i);
    stats::AddRow(mSesChart,
                  {QString::number(i), FormatTime(r.Time), QString::number(r.Moves), QString::number(r.Score)});
    rows.push_back(ChartPoint(r.Score, r.Moves, r.Time));
  }
  // The last point belongs to the game in progress; it stays empty when none is.
  rows.push_back(ChartPoint(0, 0, 0));
  if (mData.GameRunning()) {
    mRunningChartRow = stats::AddRow(mSesChart, {QString::number(mScore.SesTop() + 1), FormatTime(mData.CurTime()),
                                                 QString::number(mData.CurMoves()), QString::number(mData.CurScore())});
    PaintRow(mRunningChartRow, mSesChart->columnCount());
    // Replaces the zero placeholder with the running game's figures.
    rows.back() = ChartPoint(mData.CurScore(), mData.CurMoves(), mData.CurTime());
  }
  stats::FitColumns(mSesChart);
  stats::FeedChart(mChart, rows, {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")});
}

// Reads the current game whether or not one is running.
void frmSesStat::FillGameFrame() {
  const QString texts[7] = {
      QStringLiteral("Game Started : ") + Moment(mData.GameStartTime()),
      QStringLiteral("Game : ") + mData.CurGName(),
      QStringLiteral("Game Number : ") + stats::DealText(mData.CurGNo()),
      QStringLiteral("Score : %1").arg(mData.CurScore()),
      QStringLiteral("Moves : %1").arg(mData.CurMoves()),
      QStringLiteral("Time Elapsed : ") + FormatTime(mData.CurTime()),
      QStringLiteral("Player Name : ") + mData.CurPlayer(),
  };
  for (int i = 0; i < 7; ++i) mGameLabels[i]->setText(texts[i]);
}

// Column numbers must match the captions: time is 3 and score 6 in the session list, while time is
// 1 and score 3 in the chart list. Moves are not refreshed. If a game starts after the window
// opens, there is no running row, and only the labels change.
void frmSesStat::Tick() {
  mSesLabels[6]->setText(QStringLiteral("Time Elapsed : ") + Elapsed());
  if (!mData.GameRunning()) return;
  const QString time = FormatTime(mData.CurTime());
  const QString score = QString::number(mData.CurScore());
  if (mRunningRow) {
    mRunningRow->setText(3, time);
    mRunningRow->setText(6, score);
  }
  if (mRunningChartRow) {
    mRunningChartRow->setText(1, time);
    mRunningChartRow->setText(3, score);
  }
  mGameLabels[3]->setText(QStringLiteral("Score : ") + score);
  mGameLabels[5]->setText(QStringLiteral("Time Elapsed : ") + time);
}

// Copies columns 1 to 3 of each chart row and then overwrites the last row with the running game's
// figures. An empty chart first gets a blank row to hold that point.
void frmSesStat::RefreshChart() {
  if (!mData.GameRunning()) return;
  QVector<QVector<double>> rows;
  for (int r = 0; r < mChart->Rows(); ++r)
    rows.push_back({mChart->Value(r, 1), mChart->Value(r, 2), mChart->Value(r, 3)});
  if (rows.isEmpty()) rows.push_back({});
  rows.back() = ChartPoint(mData.CurScore(), mData.CurMoves(), mData.CurTime());
  stats::FeedChart(mChart, rows, {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")});
}

}  // namespace lumbra
