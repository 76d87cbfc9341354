#pragma once
// A chart fed with a table of numbers: one row per data point, one column
// per series, each column with its label. Drawn as labelled bars.

#include <QChartView>
#include <QStringList>
#include <QVector>

namespace lumbra {

class ChartControl : public QChartView {
  Q_OBJECT
 public:
  explicit ChartControl(QWidget* parent = nullptr);

  // Replaces everything shown: rows × columns of values.
  void SetData(const QVector<QVector<double>>& rows);
  // Column counted from 1; a column outside the data is ignored.
  void SetColumnLabel(int column, const QString& label);
  // Names the rows along the axis (numbered from 1 when not given).
  void SetRowLabels(const QStringList& labels);

  int Rows() const { return static_cast<int>(mRows.size()); }
  int Columns() const { return static_cast<int>(mLabels.size()); }
  double Value(int row, int column) const { return mRows.value(row).value(column - 1); }
  QString ColumnLabel(int column) const { return mLabels.value(column - 1); }

 private:
  void Rebuild();

  QVector<QVector<double>> mRows;
  QStringList mLabels;
  QStringList mRowLabels;
};

}  // namespace lumbra
