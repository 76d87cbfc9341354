#pragma once
// A chart fed with a table of numbers: one row per data point, one column
// per series, each column with its label. Drawn as labelled bars.
//
// The chart keeps itself readable whatever it is fed: a crowded axis names
// every few points in full rather than cutting every name short, and the
// value scale runs in whole steps, so a few games never read "0, 0, 1, 1".

#include <QChartView>
#include <QStringList>
#include <QVector>

class QAbstractBarSeries;
class QCategoryAxis;
class QValueAxis;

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
  // Every how many points the axis names one: 1 when all names fit.
  int NameStep() const { return mNameStep; }

  // A value scale of whole steps covering lo to hi with room above hi:
  // at least five steps of 1 for small counts, otherwise about five steps of
  // 1, 2 or 5 times a power of ten.
  struct Scale {
    double Min = 0;
    double Max = 0;
    int Ticks = 0;
  };
  static Scale WholeScale(double lo, double hi);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rebuild();
  void NameRows();
  QString RowName(int row) const;
  int FittingStep() const;

  QVector<QVector<double>> mRows;
  QStringList mLabels;
  QStringList mRowLabels;
  QAbstractBarSeries* mSeries = nullptr;
  // Kept for the chart's life: axes taken away and put back while the view
  // is shown leave their old drawing behind.
  QCategoryAxis* mNames;
  QValueAxis* mValues;
  int mNameStep = 1;
};

}  // namespace lumbra
