#pragma once
// The game-won dialog: the result of the game, its chart, and the next step.

#include <QDialog>
#include <functional>

class QGroupBox;
class QListWidget;
class QToolBar;

namespace lumbra {

class ChartControl;

struct FinishValues {
  QString GameName;
  QString GameNo;
  QString Player;
  QString TimeText;
  int32_t Seconds = 0;
  int16_t Moves = 0;
  int16_t Score = 0;
};

class frmFinish : public QDialog {
  Q_OBJECT
 public:
  enum class Next { Close, NewGame, SelectGame, Restart };

  frmFinish(const FinishValues& v, QWidget* parent = nullptr);

  // Windows opened over the dialog; a button without a handler is disabled.
  void SetStatistics(std::function<void()> open);
  void SetHighScore(std::function<void()> open);

  Next Chosen() const { return mNext; }
  QListWidget* ListView1() const { return mList; }
  ChartControl* chFin() const { return mChart; }
  QToolBar* Toolbar1() const { return mBar; }
  QGroupBox* Frame1() const { return mFrame; }

 private:
  QAction* Button(const QString& caption, const QString& key);
  void Choose(Next n);

  QGroupBox* mFrame;
  QListWidget* mList;
  ChartControl* mChart;
  QToolBar* mBar;
  QAction* mStatistics = nullptr;
  QAction* mHighScore = nullptr;
  std::function<void()> mOpenStatistics, mOpenHighScore;
  Next mNext = Next::Close;
};

}  // namespace lumbra
