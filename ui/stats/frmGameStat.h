#pragma once
// The game statistics window: a general summary, every game of the
// catalogue, calendar periods and players, as lists and charts, with the
// clearing and the export of the statistics. It reads the score files once,
// when it opens, and shows that state until it closes.

#include <QDialog>
#include <memory>

#include "StatsView.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace lumbra {

class ChartControl;
class RecordsHost;
class cData;
class cScore;

class frmGameStat : public QDialog {
  Q_OBJECT
 public:
  // Questions, messages and the save dialog go to `host`, or to message
  // boxes and a file dialog when none is given.
  frmGameStat(cData& data, cScore& score, QWidget* parent = nullptr, RecordsHost* host = nullptr,
              stats::Clock clock = stats::SystemClock());
  ~frmGameStat() override;

  QTabWidget* SSTab1() const { return mTabs; }
  QListWidget* lvGeneral() const { return mGeneral; }
  QTreeWidget* lvGames() const { return mGames; }
  QTreeWidget* lvDate() const { return mDate; }
  QTreeWidget* lvPlayer() const { return mPlayer; }
  QComboBox* imcGames() const { return mGameChoice; }
  QComboBox* imcDate() const { return mDateChoice; }
  QComboBox* imcPlayer() const { return mPlayerChoice; }
  ChartControl* chGen() const { return mCharts[0]; }
  ChartControl* chGen1() const { return mCharts[1]; }
  ChartControl* chGames() const { return mCharts[2]; }
  ChartControl* chGames1() const { return mCharts[3]; }
  ChartControl* chDate() const { return mCharts[4]; }
  ChartControl* chDate1() const { return mCharts[5]; }
  ChartControl* chPlayer() const { return mCharts[6]; }
  ChartControl* chPlayer1() const { return mCharts[7]; }
  QPushButton* cmdClear() const { return mClear; }
  QPushButton* cmdExport() const { return mExport; }

  // Games of one kind drawn in the per-game chart, the first in table order.
  static constexpr int kGameChartRows = 50;

 private:
  QWidget* GeneralPage();
  // A list, a choice and two charts; the second chart, of many points for a
  // game, may take more of the width.
  QWidget* ListPage(QComboBox* choice, QTreeWidget* list, ChartControl* chart, ChartControl* chart1, int chart1Stretch);
  QWidget* DatePage();
  void FillGeneral();
  void FillGames();
  void FillDateChoices();
  void FillPlayers();
  void ShowGame();
  void ShowDate();
  void ShowPlayer();

  cData& mData;
  cScore& mScore;
  std::unique_ptr<RecordsHost> mOwnHost;
  RecordsHost* mHost;
  stats::Clock mClock;
  QTabWidget* mTabs;
  QListWidget* mGeneral;
  QTreeWidget *mGames, *mDate, *mPlayer;
  QComboBox *mGameChoice, *mDateChoice, *mPlayerChoice;
  ChartControl* mCharts[8];
  QPushButton *mClear, *mExport;
};

}  // namespace lumbra
