#pragma once
// The high score window: the 20 best scores of all games, of one game and
// of one player, and the best won games by score, moves or time. It reads
// the score files once, when it opens.

#include <QDialog>
#include <QVector>

#include "PlayDate.h"

class QComboBox;
class QTabWidget;
class QTreeWidget;

namespace lumbra {

class cData;
class cScore;
struct ScoreRecord;

class frmHighScore : public QDialog {
  Q_OBJECT
 public:
  frmHighScore(cData& data, cScore& score, QWidget* parent = nullptr);
  ~frmHighScore() override;

  QTabWidget* SSTab1() const { return mTabs; }
  QTreeWidget* lvTop() const { return mTop; }
  QTreeWidget* lvGames() const { return mGames; }
  QTreeWidget* lvPlayer() const { return mPlayer; }
  QTreeWidget* lvFin() const { return mFin; }
  QComboBox* imcGames() const { return mGameChoice; }
  QComboBox* imcPlayer() const { return mPlayerChoice; }
  QComboBox* imcFin() const { return mFinChoice; }

 private:
  // What a column of a ranking shows.
  enum class Field { SlotNo, Game, Player, Score, Time, Moves, Status, Date, GameNo };
  struct Ranking {
    QTreeWidget* list;
    QVector<Field> fields;
  };

  QWidget* Page(QComboBox* choice, QTreeWidget* list);
  // Lists slots 1 to 20 of the last ranking that pass `shown`, with the
  // cell of `key` in bold dark red.
  void ListSlots(const Ranking& r, Field key, bool (*shown)(const ScoreRecord&));
  QString Cell(Field f, int slot, const ScoreRecord& rec) const;
  void ListGame();
  void ListPlayer();
  void ListFin();

  cData& mData;
  cScore& mScore;
  PlayDate mDates;
  QTabWidget* mTabs;
  QTreeWidget *mTop, *mGames, *mPlayer, *mFin;
  QComboBox *mGameChoice, *mPlayerChoice, *mFinChoice;
  QVector<Field> mTopFields, mGameFields, mPlayerFields, mFinFields;
};

}  // namespace lumbra
