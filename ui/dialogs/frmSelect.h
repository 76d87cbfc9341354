#pragma once
// The game-selection window: a tree of the standard and custom games, the
// player who plays, and the rules of the chosen game. Play starts the game
// with a random deal number.

#include <QDialog>

#include "DialogContext.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumbra {

class GameDescriptionView;

class frmSelect : public QDialog {
  Q_OBJECT
 public:
  frmSelect(const DialogContext& ctx, QWidget* parent = nullptr);

  QTreeWidget* TreeView1() const { return mTree; }
  QComboBox* imcPlayer() const { return mPlayer; }
  GameDescriptionView* Description() const { return mDescription; }
  QPushButton* cmdPlay() const { return mPlay; }
  QPushButton* cmdCancel() const { return mCancel; }
  QPushButton* cmdCreate() const { return mCreate; }
  // The game the selected node names; "" for a group node or none.
  QString SelectedGame() const;

  void Play();
  void CreateNewGame();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FillTree();
  void NodeChosen();

  DialogContext mCtx;
  QTreeWidget* mTree;
  QComboBox* mPlayer;
  GameDescriptionView* mDescription;
  QPushButton* mPlay;
  QPushButton* mCancel;
  QPushButton* mCreate;
};

}  // namespace lumbra
