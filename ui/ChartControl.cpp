#include "ChartControl.h"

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

}  // namespace

ChartControl::ChartControl(QWidget* parent) : QChartView(parent), mNames(new QCategoryAxis), mValues(new QValueAxis) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setAnimationOptions(QChart::NoAnimation);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  chart()->setMargins(QMargins(4, 4, 4, 4));
  // Names sit under their bars; a name may be wider than its bar's room.
  mNames->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  mNames->setGridLineVisible(false);
  mValues->setLabelFormat(QStringLiteral("%.0f"));
  chart()->addAxis(mNames, Qt::AlignBottom);
  chart()->addAxis(mValues, Qt::AlignLeft);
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
  auto* series = new QBarSeries;
  double lo = 0, hi = 0;
  for (int col = 0; col < mLabels.size(); ++col) {
    auto* set = new QBarSet(mLabels[col]);
    // Values stand above their bars, on the chart's light background.
    set->setLabelColor(palette().color(QPalette::WindowText));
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
  series->attachAxis(mNames);
  series->attachAxis(mValues);
  mSeries = series;

  const Scale scale = WholeScale(lo, hi);
  mValues->setRange(scale.Min, scale.Max);
  mValues->setTickCount(scale.Ticks);
  NameRows();
}

QString ChartControl::RowName(int row) const {
  return row < mRowLabels.size() ? mRowLabels[row] : QString::number(row + 1);
}

int ChartControl::FittingStep() const {
  const int rows = Rows();
  if (rows <= 1) return 1;
  const QFontMetrics fm(mNames->labelsFont());
  int widest = 0;
  for (int r = 0; r < rows; ++r) widest = std::max(widest, fm.horizontalAdvance(RowName(r)));
  const int room = std::max(1, width() - kValueAxisRoom);
  const int fits = std::max(1, room / (widest + kNameGap));
  return (rows + fits - 1) / fits;
}

void ChartControl::NameRows() {
  // Every name that fits shows in full: all of them when there is room,
  // otherwise every few, never one cut down to "...".
  for (const QString& label : mNames->categoriesLabels()) mNames->remove(label);
  mNameStep = FittingStep();
  const int rows = Rows();
  mNames->setRange(-0.5, std::max(rows, 1) - 0.5);
  for (int r = 0; r < rows; r += mNameStep) {
    const QString name = RowName(r);
    // The axis holds each name once; a repeated one stays unnamed.
    if (!mNames->categoriesLabels().contains(name)) mNames->append(name, r);
  }
}

void ChartControl::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  if (mSeries && FittingStep() != mNameStep) NameRows();
}

}  // namespace lumbra
