#pragma once
// The log window: every recorded game, one per row, filtered by player, by
// game and by how recent it is. It reads the score files once, when it
// opens; a long history is listed through a model that makes a row's texts
// only when the row is drawn.

#include <QAbstractTableModel>
#include <QDialog>
#include <QHash>
#include <vector>

#include "StatsView.h"

class QComboBox;
class QTreeView;

namespace lumbra {

class cData;
class cScore;

// The rows of the log: positions in the record table, in table order.
class LogModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit LogModel(const cScore& score, QObject* parent = nullptr) : QAbstractTableModel(parent), mScore(score) {}

  void SetRows(std::vector<int32_t> rows);
  int32_t RecordAt(int row) const { return mRows[static_cast<size_t>(row)]; }
  // The text of a cell, as the list shows it.
  QString Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // Score, time and moves: right-aligned under a right-aligned caption.
  static bool IsFigure(int column);

  const cScore& mScore;
  std::vector<int32_t> mRows;
  mutable QHash<QDate, QString> mDates;  // short date texts, made once per day
};

class frmLogStat : public QDialog {
  Q_OBJECT
 public:
  frmLogStat(cData& data, cScore& score, QWidget* parent = nullptr, stats::Clock clock = stats::SystemClock());
  ~frmLogStat() override;

  QComboBox* imcPlayer() const { return mPlayerChoice; }
  QComboBox* imcGames() const { return mGameChoice; }
  QComboBox* imcDate() const { return mDateChoice; }
  QTreeView* lvLog() const { return mLog; }
  const LogModel& Rows() const { return mModel; }

  // Whether the period with this key ("t", "3d", "7d", "30d", "3m", "5m",
  // or "" for everything) keeps a game that ended on `day`, seen on
  // `today`. A game dated after today is never kept; one whose date could
  // not be read is kept only when everything is shown.
  static bool Keeps(const QString& key, const QDate& day, const QDate& today);

  // Lists the games the three choices keep.
  void List();

 private:
  void FitColumns();

  cData& mData;
  cScore& mScore;
  stats::Clock mClock;
  LogModel mModel;
  QComboBox *mPlayerChoice, *mGameChoice, *mDateChoice;
  QTreeView* mLog;
};

}  // namespace lumbra
