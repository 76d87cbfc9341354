/*
 * Declares the Players dialog, whose public actions can be called directly as well as from its
 * buttons. New, Edit and Delete each end by rebuilding the list. SelectedName returns an empty
 * string when no row is current, and Edit, Delete and Select then do nothing.
 */
#pragma once
// The Players dialog: the roster, with New, Edit, Delete and Select.

#include <QDialog>

#include "DialogContext.h"

class QListWidget;
class QPushButton;

namespace lumbra {

class frmPlayers : public QDialog {
  Q_OBJECT
 public:
  frmPlayers(const DialogContext& ctx, QWidget* parent = nullptr);

  QListWidget* lvPlayer() const { return mList; }
  QPushButton* cmdAdd() const { return mAdd; }
  QPushButton* cmdEdit() const { return mEdit; }
  QPushButton* cmdDelete() const { return mDelete; }
  QPushButton* cmdSelect() const { return mSelect; }
  QPushButton* cmdCancel() const { return mCancel; }

  void FillPlayerList();
  void NewPlayer();
  void EditPlayer();
  void DeletePlayer();
  void SelectPlayer();

 private:
  QString SelectedName() const;
  void EntryClicked();

  DialogContext mCtx;
  QListWidget* mList;
  QPushButton* mAdd;
  QPushButton* mEdit;
  QPushButton* mDelete;
  QPushButton* mSelect;
  QPushButton* mCancel;
};

}  // namespace lumbra
