#pragma once
// Organize Favorites: the favourite deal numbers game by game, and clearing
// them all.

#include <QDialog>
#include <QTimer>

#include "DialogContext.h"

class QPushButton;
class QLabel;
class QTreeWidget;

namespace lumbra {

class frmOrgFav : public QDialog {
  Q_OBJECT
 public:
  frmOrgFav(const DialogContext& ctx, QWidget* parent = nullptr);

  QTreeWidget* lvGames() const { return mGames; }
  QTreeWidget* lvFav() const { return mFav; }
  QPushButton* cmdClear() const { return mClear; }
  QPushButton* cmdClose() const { return mClose; }

  void UpdateLVFav(const QString& gName);
  void ClearFavorites();
  // The timer's work: "Clear Favorites" follows the list.
  void TimerTick();

  QTimer Timer1;

 private:
  DialogContext mCtx;
  QTreeWidget* mGames;
  QTreeWidget* mFav;
  QLabel* mNote;  // what of the favourites file could not be read
  QPushButton* mClear;
  QPushButton* mClose;
};

}  // namespace lumbra
