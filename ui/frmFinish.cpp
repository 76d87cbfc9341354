/*
 * Shows a won game's figures as a five-line list beside a one-row chart, under a toolbar of next
 * steps. Each step button records a Next value and accepts the dialog, so the caller reads
 * Chosen() after exec returns. Statistics and High Score run handlers the caller passes to
 * SetStatistics and SetHighScore instead, and they stay disabled until a non-empty handler is
 * given.
 */
#include "frmFinish.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ChartControl.h"
#include "ToolIcons.h"

namespace lumbra {

frmFinish::frmFinish(const FinishValues& v, QWidget* parent)
    : QDialog(parent), mFrame(new QGroupBox), mList(new QListWidget), mChart(new ChartControl), mBar(new QToolBar) {
  setWindowTitle(QStringLiteral("Congrats"));
  setWindowIcon(QApplication::windowIcon());
  mFrame->setTitle(v.GameName);
  mList->addItems({QStringLiteral(" Game : ") + v.GameNo, QStringLiteral(" Player : ") + v.Player,
                   QStringLiteral(" Time : ") + v.TimeText, QStringLiteral(" Moves : %1").arg(v.Moves),
                   QStringLiteral(" Score : %1").arg(v.Score)});
  mList->setFixedWidth(220);
  mList->setSelectionMode(QAbstractItemView::NoSelection);
  mList->setFocusPolicy(Qt::NoFocus);  // five lines to read: no focus frame on the first
  // A negative score is charted as zero, so the chart gets one row of three values: score -5, 120
  // moves and 300 seconds give 0, 120 and 300.
  mChart->SetData({{static_cast<double>(std::max<int16_t>(v.Score, 0)), static_cast<double>(v.Moves),
                    static_cast<double>(v.Seconds)}});
  mChart->SetColumnLabel(1, QStringLiteral("Score"));
  mChart->SetColumnLabel(2, QStringLiteral("Moves"));
  mChart->SetColumnLabel(3, QStringLiteral("Time"));
  mChart->SetRowLabels({v.GameName});

  mBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  connect(Button(QStringLiteral("New Game"), QStringLiteral("New")), &QAction::triggered, this,
          [this] { Choose(Next::NewGame); });
  connect(Button(QStringLiteral("Select Game"), QStringLiteral("Select")), &QAction::triggered, this,
          [this] { Choose(Next::SelectGame); });
  connect(Button(QStringLiteral("Restart Game"), QStringLiteral("Restart")), &QAction::triggered, this,
          [this] { Choose(Next::Restart); });
  mStatistics = Button(QStringLiteral("Statistics"), QStringLiteral("Statistics"));
  connect(mStatistics, &QAction::triggered, this, [this] {
    // The stored handler is checked before the call, since an empty std::function would throw
    // bad_function_call.
    if (mOpenStatistics) mOpenStatistics();
  });
  mHighScore = Button(QStringLiteral("High Score"), QStringLiteral("Highscore"));
  connect(mHighScore, &QAction::triggered, this, [this] {
    if (mOpenHighScore) mOpenHighScore();
  });
  connect(Button(QStringLiteral("Close"), QStringLiteral("Close")), &QAction::triggered, this,
          [this] { Choose(Next::Close); });
  mStatistics->setEnabled(false);
  mHighScore->setEnabled(false);

  auto* inner = new QHBoxLayout(mFrame);
  inner->addWidget(mList);
  inner->addWidget(mChart, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mBar);
  layout->addWidget(mFrame);
  resize(640, 360);
}

// The icon comes from ToolIcon(key), and the key is stored as both object name and data, so the
// action can be found by its key.
QAction* frmFinish::Button(const QString& caption, const QString& key) {
  QAction* a = mBar->addAction(ToolIcon(key), caption);
  a->setObjectName(key);
  a->setData(key);
  return a;
}

void frmFinish::SetStatistics(std::function<void()> open) {
  mOpenStatistics = std::move(open);
  // Passing an empty function disables the button again.
  mStatistics->setEnabled(bool(mOpenStatistics));
}

void frmFinish::SetHighScore(std::function<void()> open) {
  mOpenHighScore = std::move(open);
  mHighScore->setEnabled(bool(mOpenHighScore));
}

// mNext stays Close unless a step button ran, so closing the window any other way reports Close.
void frmFinish::Choose(Next n) {
  mNext = n;
  accept();
}

}  // namespace lumbra
