#include "ChartControl.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace lumbra {

namespace {
// Room the value axis and the margins take from the width of the view.
constexpr int kValueAxisRoom = 70;
// Space kept between two names along the axis.
constexpr int kNameGap = 12;
// Bars of a few points carry their values; more would crowd each other.
constexpr int kMostValueLabels = 3;
constexpr int kSteps = 5;

void RemoveAxes(QChart* c, Qt::Orientations which) {
  for (QAbstractAxis* axis : c->axes(which)) {
    c->removeAxis(axis);
    delete axis;
  }
}
}  // namespace

ChartControl::ChartControl(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setAnimationOptions(QChart::NoAnimation);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  chart()->setMargins(QMargins(4, 4, 4, 4));
  setMinimumSize(240, 180);
}

void ChartControl::SetData(const QVector<QVector<double>>& rows) {
  mRows = rows;
  int columns = 0;
  for (const auto& r : rows) columns = std::max(columns, static_cast<int>(r.size()));
  mLabels.clear();
  for (int c = 1; c <= columns; ++c) mLabels << QStringLiteral("C%1").arg(c);
  mRowLabels.clear();
  Rebuild();
}

void ChartControl::SetColumnLabel(int column, const QString& label) {
  if (column < 1 || column > mLabels.size()) return;
  mLabels[column - 1] = label;
  // Only the legend changes: the bars stay as they are.
  if (mSeries && column <= mSeries->count()) mSeries->barSets().at(column - 1)->setLabel(label);
}

void ChartControl::SetRowLabels(const QStringList& labels) {
  mRowLabels = labels;
  NameRows();
}

ChartControl::Scale ChartControl::WholeScale(double lo, double hi) {
  double step = 1;
  const double raw = (hi - lo) / kSteps;
  if (raw > 1) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
      step = m * power;
      if (step >= raw) break;
    }
  }
  Scale s;
  s.Min = std::floor(lo / step) * step;
  // A step above the highest bar leaves room for its value label.
  s.Max = std::floor(hi / step) * step + step;
  if (step == 1) s.Max = std::max(s.Max, s.Min + kSteps);
  s.Ticks = static_cast<int>(std::lround((s.Max - s.Min) / step)) + 1;
  return s;
}

void ChartControl::Rebuild() {
  QChart* c = chart();
  c->removeAllSeries();
  mSeries = nullptr;
  RemoveAxes(c, Qt::Horizontal | Qt::Vertical);
  auto* series = new QBarSeries;
  double lo = 0, hi = 0;
  for (int col = 0; col < mLabels.size(); ++col) {
    auto* set = new QBarSet(mLabels[col]);
    for (const auto& r : mRows) {
      const double v = r.value(col);
      *set << v;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    series->append(set);
  }
  series->setLabelsVisible(mRows.size() <= kMostValueLabels);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  series->setLabelsPrecision(12);
  c->addSeries(series);
  mSeries = series;

  const Scale scale = WholeScale(lo, hi);
  auto* y = new QValueAxis;
  y->setRange(scale.Min, scale.Max);
  y->setTickCount(scale.Ticks);
  y->setLabelFormat(QStringLiteral("%.0f"));
  c->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  NameRows();
}

QString ChartControl::RowName(int row) const {
  return row < mRowLabels.size() ? mRowLabels[row] : QString::number(row + 1);
}

int ChartControl::FittingStep() const {
  const int rows = Rows();
  if (rows <= 1) return 1;
  const QList<QAbstractAxis*> values = chart()->axes(Qt::Vertical);
  const QFontMetrics fm(values.isEmpty() ? chart()->font() : values.first()->labelsFont());
  int widest = 0;
  for (int r = 0; r < rows; ++r) widest = std::max(widest, fm.horizontalAdvance(RowName(r)));
  const int room = std::max(1, width() - kValueAxisRoom);
  const int fits = std::max(1, room / (widest + kNameGap));
  return (rows + fits - 1) / fits;
}

void ChartControl::NameRows() {
  QChart* c = chart();
  RemoveAxes(c, Qt::Horizontal);
  if (!mSeries) return;
  mNameStep = FittingStep();
  const int rows = Rows();
  if (mNameStep == 1) {
    // Every name fits in its bar's room.
    auto* x = new QBarCategoryAxis;
    QStringList names;
    for (int r = 0; r < rows; ++r) names << RowName(r);
    x->append(names);
    c->addAxis(x, Qt::AlignBottom);
    mSeries->attachAxis(x);
    return;
  }
  // A bar axis gives every point the same room and cuts a longer name down
  // to "...": this axis names every few points in full instead.
  auto* x = new QCategoryAxis;
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  x->setRange(-0.5, rows - 0.5);
  x->setGridLineVisible(false);
  for (int r = 0; r < rows; r += mNameStep) x->append(RowName(r), r);
  c->addAxis(x, Qt::AlignBottom);
  mSeries->attachAxis(x);
}

void ChartControl::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  if (mSeries && FittingStep() != mNameStep) NameRows();
}

}  // namespace lumbra
