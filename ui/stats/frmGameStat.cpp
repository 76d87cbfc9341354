/*
 * Shows four tabs of statistics read from cScore, each a list with charts, plus buttons that clear
 * or export through a RecordsHost. The constructor makes the charts, builds the pages, opens all
 * scores, fills every tab, and only then connects the choice boxes, so each Fill function draws
 * its charts by calling its Show function itself. Later choices redraw only the charts (and, for
 * dates, the date list) from the table loaded at opening. The destructor closes the score that the
 * constructor opened, and the injected Clock fixes the moment date periods are measured from.
 */
#include "frmGameStat.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ChartControl.h"
#include "DialogRecordsHost.h"
#include "StatFigures.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

namespace {

// text is what the choice shows, key is what PeriodSeries receives, and caption heads the first
// date column.
struct DateChoice {
  const char* text;
  const char* key;
  const char* caption;  // of the period column
};
// ShowDate indexes this array by the choice's current index, which holds because FillDateChoices
// adds entries in this same order.
constexpr DateChoice kDateChoices[] = {
    {"Last 5 Days", "5d", "Day"},     {"Last 10 Days", "10d", "Day"},     {"Last 30 Days", "30d", "Day"},
    {"Last 5 Months", "5m", "Month"}, {"Last 10 Months", "10m", "Month"}, {"Last 5 Years", "5y", "Year"},
};

const QStringList& TotalsLabels() {
  static const QStringList labels{QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")};
  return labels;
}

// The figures of a game or a player as a list row, the name first.
QStringList TotalsRow(const QString& name, const StatRecord& s, const QString& percent) {
  // Lost is derived as Played minus Won rather than read from the record: 10 played and 4 won show
  // "6". The percent comes in already formatted.
  return {name,
          QString::number(s.Played),
          QString::number(s.Won),
          QString::number(s.Played - s.Won),
          FormatTime(s.Time),
          QString::number(s.Moves),
          QString::number(s.Score),
          percent};
}

QStringList TotalsColumns(const QString& first) {
  // The order must match TotalsRow, cell for cell.
  return {first,
          QStringLiteral("Played"),
          QStringLiteral("Won"),
          QStringLiteral("Lost"),
          QStringLiteral("Time"),
          QStringLiteral("Moves"),
          QStringLiteral("Score"),
          QStringLiteral("Perc")};
}

}  // namespace

frmGameStat::frmGameStat(cData& data, cScore& score, QWidget* parent, RecordsHost* host, stats::Clock clock)
    : QDialog(parent),
      mData(data),
      mScore(score),
      mOwnHost(host ? nullptr : std::make_unique<DialogRecordsHost>(data.ProdName(), this)),
      mHost(host ? host : mOwnHost.get()),
      mClock(std::move(clock)),
      mTabs(new QTabWidget),
      mGeneral(new QListWidget),
      mGames(stats::NewList(TotalsColumns(QStringLiteral("Game")))),
      mDate(stats::NewList({QStringLiteral("Day"), QStringLiteral("Played"), QStringLiteral("Won")})),
      mPlayer(stats::NewList(TotalsColumns(QStringLiteral("Player")))),
      mGameChoice(stats::NewChoice()),
      mDateChoice(stats::NewChoice()),
      mPlayerChoice(stats::NewChoice()),
      mClear(new QPushButton(QStringLiteral("Clear Statistics"))),
      mExport(new QPushButton(QStringLiteral("Export Statistics"))) {
  setWindowTitle(QStringLiteral("Game Statistics"));
  setWindowIcon(QApplication::windowIcon());
  // The charts must exist before the pages are built, since the page builders fetch them through
  // the ch accessors.
  for (ChartControl*& chart : mCharts) chart = new ChartControl;

  mTabs->addTab(GeneralPage(), QStringLiteral("General Summary"));
  // The game page gives its second chart twice the width, the player page equal widths.
  mTabs->addTab(ListPage(mGameChoice, mGames, chGames(), chGames1(), 2), QStringLiteral("Game-wise"));
  mTabs->addTab(DatePage(), QStringLiteral("Date-wise"));
  mTabs->addTab(ListPage(mPlayerChoice, mPlayer, chPlayer(), chPlayer1(), 1), QStringLiteral("Player-wise"));
  mTabs->setCurrentIndex(0);

  QPushButton* close = stats::CloseButton(this);
  mClear->setAutoDefault(false);
  mExport->setAutoDefault(false);
  // Neither button refreshes the window: it keeps showing the files as they
  // were when it opened, and the export leaves the loaded table untouched.
  connect(mClear, &QPushButton::clicked, this, [this] { mScore.ClearStat(*mHost); });
  connect(mExport, &QPushButton::clicked, this, [this] { mScore.ExportStat(*mHost); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(mClear);
  buttons->addWidget(mExport);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTabs, 1);
  layout->addLayout(buttons);

  // The table must be opened before the skipped-line count and the Fill functions read from it.
  mScore.OpenAllScore();
  // Index 1 places the note between the tabs and the button row.
  layout->insertWidget(1, stats::SkippedNote(mScore.SkippedLines(), mScore.UnreadFiles()));
  FillGeneral();
  FillGames();
  FillDateChoices();
  FillPlayers();
  // Connected only after filling, so the items added and the indexes set while filling trigger no
  // extra redraws.
  connect(mGameChoice, &QComboBox::currentIndexChanged, this, &frmGameStat::ShowGame);
  connect(mDateChoice, &QComboBox::currentIndexChanged, this, &frmGameStat::ShowDate);
  connect(mPlayerChoice, &QComboBox::currentIndexChanged, this, &frmGameStat::ShowPlayer);
  // 900 by 620 is the size when the game and player lists need no more width.
  stats::FitWindow(this, {mGames, mPlayer}, QSize(900, 620));
}

// Pairs with the OpenAllScore call in the constructor.
frmGameStat::~frmGameStat() { mScore.CloseScore(); }

// ---- Pages ------------------------------------------------------------------

QWidget* frmGameStat::GeneralPage() {
  auto* page = new QWidget;
  // The summary list is read-only text, so selection is turned off.
  mGeneral->setSelectionMode(QAbstractItemView::NoSelection);
  mGeneral->setMinimumWidth(260);
  mGeneral->setMaximumWidth(340);
  auto* charts = new QVBoxLayout;
  charts->addWidget(chGen(), 1);
  charts->addWidget(chGen1(), 1);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(mGeneral, 1);
  layout->addLayout(charts, 2);
  return page;
}

QWidget* frmGameStat::ListPage(QComboBox* choice, QTreeWidget* list, ChartControl* chart, ChartControl* chart1,
                               int chart1Stretch) {
  auto* page = new QWidget;
  auto* pick = new QHBoxLayout;
  pick->addWidget(choice);
  pick->addStretch(1);
  auto* charts = new QHBoxLayout;
  charts->addWidget(chart, 1);
  charts->addWidget(chart1, chart1Stretch);
  auto* layout = new QVBoxLayout(page);
  // The list gets two parts of the height, the charts three.
  layout->addWidget(list, 2);
  layout->addLayout(pick);
  layout->addLayout(charts, 3);
  return page;
}

QWidget* frmGameStat::DatePage() {
  auto* page = new QWidget;
  auto* left = new QVBoxLayout;
  left->addWidget(mDateChoice);
  left->addWidget(mDate, 1);
  mDate->setMinimumWidth(240);
  mDate->setMaximumWidth(300);
  auto* charts = new QVBoxLayout;
  charts->addWidget(chDate(), 1);
  charts->addWidget(chDate1(), 1);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left, 1);
  layout->addLayout(charts, 3);
  return page;
}

// ---- Filling ----------------------------------------------------------------

void frmGameStat::FillGeneral() {
  namespace F = StatFigures;
  const StatRecord s = mScore.StatAll();
  // Taking int64_t lets every figure, wide or narrow, go through one formatter.
  const auto n = [](int64_t v) { return QString::number(v); };
  mGeneral->addItems({
      QStringLiteral("Games Played : ") + n(s.Played),
      QStringLiteral("Games Won : ") + n(s.Won),
      QStringLiteral("Games Lost : ") + n(s.Lost),
      QStringLiteral("Total Moves : ") + n(s.Moves),
      QStringLiteral("Total Score : ") + n(s.Score),
      QStringLiteral("Total Time : ") + FormatTime(s.Time),
      QStringLiteral("Moves Per Game : ") + n(F::MovesPerGame(s)),
      QStringLiteral("Score Per Game : ") + n(F::ScorePerGame(s)),
      QStringLiteral("Time Per Game : ") + FormatTime(F::TimePerGame(s)),
      QStringLiteral("Games Per Hour : ") + n(F::GamesPerHour(s)),
      QStringLiteral("Moves Per Hour : ") + n(F::MovesPerHour(s)),
      QStringLiteral("Score Per Hour : ") + n(F::ScorePerHour(s)),
      QStringLiteral("Winning Percentage : ") + F::PercentText(F::WinPercent(s)),
  });
  stats::FeedWonLost(chGen(), s.Won, s.Lost, QStringLiteral("All Games"));
  stats::FeedTotals(chGen1(), s, QStringLiteral("All Games"));
}

void frmGameStat::FillGames() {
  // Games are numbered from 1 to TotalGames inclusive.
  for (int g = 1; g <= mData.TotalGames(); ++g) {
    const QString name = mData.GetGName(g);
    const StatRecord s = mScore.StatGame(name);
    stats::AddRow(mGames, TotalsRow(name, s, StatFigures::PercentText(StatFigures::GameWinPercent(s))),
                  stats::GameIcon());
    mGameChoice->addItem(stats::GameIcon(), name);
  }
  stats::FitColumns(mGames);
  const int current = mGameChoice->findText(mData.CurGName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // The current game is preselected when found; otherwise the first. With no games the choice
  // stays empty and ShowGame falls back to a zero record.
  mGameChoice->setCurrentIndex(current >= 0 ? current : 0);
  ShowGame();
}

void frmGameStat::FillDateChoices() {
  for (const DateChoice& c : kDateChoices)
    mDateChoice->addItem(stats::DateIcon(), QString::fromLatin1(c.text), QString::fromLatin1(c.key));
  mDateChoice->setCurrentIndex(0);
  ShowDate();
}

void frmGameStat::FillPlayers() {
  for (const QString& player : mData.Players()) {
    const StatRecord s = mScore.StatPlayer(player);
    const int64_t percent = StatFigures::PlayerWinPercent(s);
    // The player percent is an integer followed by "%", formatted here rather than by PercentText.
    stats::AddRow(mPlayer, TotalsRow(player, s, QString::number(percent) + QLatin1Char('%')), stats::PlayerIcon());
    mPlayerChoice->addItem(stats::PlayerIcon(), player);
  }
  stats::FitColumns(mPlayer);
  mPlayerChoice->setCurrentIndex(
      std::max(0, mPlayerChoice->findText(mData.CurPlayer(), Qt::MatchExactly | Qt::MatchCaseSensitive)));
  ShowPlayer();
}

// ---- Choices ------------------------------------------------------------------

void frmGameStat::ShowGame() {
  const QString name = mGameChoice->currentText();
  // An empty choice gives a zero record, so the chart shows 0 won and 0 lost.
  const StatRecord s = mGameChoice->currentIndex() < 0 ? StatRecord{} : mScore.StatGame(name);
  // The choice above the charts names the game; a long name under a single
  // point would be cut short by the axis anyway.
  stats::FeedWonLost(chGames(), s.Won, s.Played - s.Won, QString());

  // One pass collects the first records of the game; asking for them one by
  // one would walk the table again for every row.
  QVector<QVector<double>> rows;
  // Records run from 1 to ScoreTop; the loop stops at the table's end, at kGameChartRows matches,
  // or at once when no game is chosen.
  for (int32_t i = 1; i <= mScore.ScoreTop() && !name.isEmpty() && rows.size() < kGameChartRows; ++i) {
    const ScoreRecord& r = mScore.Record(i);
    if (r.GameName == name)
      rows.push_back({static_cast<double>(r.Score), static_cast<double>(r.Moves), static_cast<double>(r.Time)});
  }
  stats::FeedChart(chGames1(), rows, TotalsLabels());
}

void frmGameStat::ShowDate() {
  // An empty choice (-1) falls back to the first period.
  const int index = std::max(0, mDateChoice->currentIndex());
  const DateChoice& choice = kDateChoices[index];
  // The clock is read on every redraw, so a fixed test clock gives the same periods each time.
  const QVector<PeriodStat> series = mScore.PeriodSeries(QString::fromLatin1(choice.key), mClock());

  // Old rows go and the first caption switches to Day, Month or Year for the chosen period.
  mDate->clear();
  mDate->headerItem()->setText(0, QString::fromLatin1(choice.caption));
  QVector<QVector<double>> counts, totals;
  QStringList labels;
  for (const PeriodStat& p : series) {
    stats::AddRow(mDate, {p.Label, QString::number(p.Played), QString::number(p.Won)}, stats::DateIcon());
    counts.push_back({static_cast<double>(p.Played), static_cast<double>(p.Won)});
    totals.push_back({static_cast<double>(p.Score), static_cast<double>(p.Moves), static_cast<double>(p.Time)});
    labels << p.Label;
  }
  stats::FitColumns(mDate);
  stats::FeedChart(chDate(), counts, {QStringLiteral("Played"), QStringLiteral("Won")}, labels);
  stats::FeedChart(chDate1(), totals, TotalsLabels(), labels);
}

void frmGameStat::ShowPlayer() {
  const QString name = mPlayerChoice->currentText();
  const StatRecord s = mPlayerChoice->currentIndex() < 0 ? StatRecord{} : mScore.StatPlayer(name);
  // As in the game list, lost is derived from played minus won.
  stats::FeedWonLost(chPlayer(), s.Won, s.Played - s.Won, QString());
  stats::FeedTotals(chPlayer1(), s, QString());
}

}  // namespace lumbra
