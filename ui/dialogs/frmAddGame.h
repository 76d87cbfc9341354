#pragma once
// The creation dialog of the wizard: a name and the seven rule values of a
// new custom game, written to its file on "Add Game".

#include <QDialog>

#include "DialogContext.h"
#include "cCustom.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumbra {

class frmAddGame : public QDialog {
  Q_OBJECT
 public:
  frmAddGame(const DialogContext& ctx, QWidget* parent = nullptr);

  QLineEdit* txtName() const { return mName; }
  QComboBox* imcHomePiles() const { return mPiles; }
  QComboBox* imcHorder() const { return mHOrder; }
  QComboBox* imcHMultiorder() const { return mMultiOrder; }
  QComboBox* imcGOrder() const { return mGOrder; }
  QComboBox* imcHomeEmpty() const { return mSpace; }
  QComboBox* imcSuit() const { return mSuit; }
  QCheckBox* chkHomeAK() const { return mAk; }
  QPushButton* cmdAdd() const { return mAdd; }
  QPushButton* cmdCancel() const { return mCancel; }

  // The rules the controls show.
  GameRules ChosenRules() const;
  // Checks the name, asks before replacing a game, writes the file and adds
  // the game to the catalogue. Stays open when anything stops it.
  void AddGame();

 private:
  DialogContext mCtx;
  QLineEdit* mName;
  QComboBox* mPiles;
  QComboBox* mHOrder;
  QComboBox* mMultiOrder;
  QComboBox* mGOrder;
  QComboBox* mSpace;
  QComboBox* mSuit;
  QCheckBox* mAk;
  QPushButton* mAdd;
  QPushButton* mCancel;
};

}  // namespace lumbra
