#pragma once
// The session statistics window: the games ended since the program started,
// the session's totals and the game in progress, whose time and score
// follow the clock while the window is open.

#include <QDialog>
#include <QTimer>

#include "StatsView.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumbra {

class ChartControl;
class cData;
class cScore;

class frmSesStat : public QDialog {
  Q_OBJECT
 public:
  frmSesStat(const cData& data, const cScore& score, QWidget* parent = nullptr,
             stats::Clock clock = stats::SystemClock());

  QTabWidget* SSTab1() const { return mTabs; }
  QTreeWidget* lvSession() const { return mSession; }
  QTreeWidget* lvSesChart() const { return mSesChart; }
  ChartControl* chSummary() const { return mSummaryChart; }
  ChartControl* chChart() const { return mChart; }
  QPushButton* cmdRefresh() const { return mRefresh; }
  QLabel* lblSesElapsedTime() const { return mSesLabels[6]; }
  QLabel* lblGameScore() const { return mGameLabels[3]; }
  QLabel* lblGameTime() const { return mGameLabels[5]; }
  // The session labels in their order (started, played, won, lost, score,
  // moves, elapsed time) and the game frame's (started, game, number,
  // score, moves, time, player).
  QLabel* SessionLabel(int n) const { return mSesLabels[n]; }
  QLabel* GameLabel(int n) const { return mGameLabels[n]; }

  QTimer Timer1;

  // The half-second refresh of the session time and the running game.
  void Tick();
  // "Refresh Chart": the running game's latest figures into the chart.
  void RefreshChart();

 private:
  QWidget* SummaryPage();
  QWidget* DetailsPage();
  void FillSummary();
  void FillDetails();
  void FillGameFrame();
  QString Elapsed() const;

  const cData& mData;
  const cScore& mScore;
  stats::Clock mClock;
  QTabWidget* mTabs;
  QTreeWidget *mSession, *mSesChart;
  ChartControl *mSummaryChart, *mChart;
  QPushButton* mRefresh;
  QLabel* mSesLabels[7];
  QLabel* mGameLabels[7];
  // The running game's rows; null when no game is running.
  QTreeWidgetItem* mRunningRow = nullptr;
  QTreeWidgetItem* mRunningChartRow = nullptr;
};

}  // namespace lumbra
