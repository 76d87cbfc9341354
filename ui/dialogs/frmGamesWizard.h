#pragma once
// The custom-game manager: the custom games with their rules, adding one
// through the creation dialog and deleting one.

#include <QDialog>

#include "DialogContext.h"

class QListWidget;
class QPushButton;

namespace lumbra {

class GameDescriptionView;

class frmGamesWizard : public QDialog {
  Q_OBJECT
 public:
  frmGamesWizard(const DialogContext& ctx, QWidget* parent = nullptr);

  QListWidget* ListView1() const { return mList; }
  GameDescriptionView* Description() const { return mDescription; }
  QPushButton* cmdAdd() const { return mAdd; }
  QPushButton* cmdDelete() const { return mDelete; }
  QPushButton* cmdClose() const { return mClose; }

  void AddGame();
  void DeleteGame();
  void RefreshList();

 private:
  void ItemChosen();

  DialogContext mCtx;
  QListWidget* mList;
  GameDescriptionView* mDescription;
  QPushButton* mAdd;
  QPushButton* mDelete;
  QPushButton* mClose;
};

}  // namespace lumbra
