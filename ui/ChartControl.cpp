#include "ChartControl.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>

namespace lumbra {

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
  Rebuild();
}

void ChartControl::SetColumnLabel(int column, const QString& label) {
  if (column < 1 || column > mLabels.size()) return;
  mLabels[column - 1] = label;
  Rebuild();
}

void ChartControl::SetRowLabels(const QStringList& labels) {
  mRowLabels = labels;
  Rebuild();
}

void ChartControl::Rebuild() {
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    delete axis;
  }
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
  series->setLabelsVisible(mRows.size() <= 3);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  c->addSeries(series);

  QStringList categories;
  for (int r = 0; r < mRows.size(); ++r)
    categories << (r < mRowLabels.size() ? mRowLabels[r] : QString::number(r + 1));
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  c->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);
  auto* y = new QValueAxis;
  y->setRange(lo, hi > lo ? hi * 1.1 : lo + 1);
  y->applyNiceNumbers();
  y->setLabelFormat(QStringLiteral("%.0f"));
  c->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
}

}  // namespace lumbra
