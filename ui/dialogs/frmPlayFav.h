#pragma once
// Play from Favorites: a game, one of its favourite deal numbers, and Play.

#include <QDialog>

#include "DialogContext.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace lumbra {

class frmPlayFav : public QDialog {
  Q_OBJECT
 public:
  frmPlayFav(const DialogContext& ctx, QWidget* parent = nullptr);

  QComboBox* imcGames() const { return mGames; }
  QListWidget* lvFav() const { return mFav; }
  QPushButton* cmdPlay() const { return mPlay; }
  QPushButton* cmdCancel() const { return mCancel; }

  void UpdateLVFav(const QString& gName);
  void Play();

 private:
  DialogContext mCtx;
  QComboBox* mGames;
  QListWidget* mFav;
  QPushButton* mPlay;
  QPushButton* mCancel;
  QVector<DealNumber> mDeals;  // the deal of each row of lvFav
};

}  // namespace lumbra
