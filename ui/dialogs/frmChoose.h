#pragma once
// The game-number dialog: a game, a player and a deal number typed by hand.

#include <QDialog>

#include "DialogContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumbra {

class frmChoose : public QDialog {
  Q_OBJECT
 public:
  frmChoose(const DialogContext& ctx, QWidget* parent = nullptr);

  QLineEdit* Text1() const { return mNumber; }
  QLabel* lblRange() const { return mRange; }
  QComboBox* imcGames() const { return mGames; }
  QComboBox* imcPlayer() const { return mPlayer; }
  QPushButton* cmdSelect() const { return mSelect; }
  QPushButton* cmdCancel() const { return mCancel; }

  // Starts the game when the number is in range; otherwise says so and
  // leaves the dialog open with 0 in the box.
  void Select();

 private:
  void DrawWinnable();

 private:
  DialogContext mCtx;
  QLineEdit* mNumber;
  QLabel* mRange;
  QComboBox* mGames;
  QComboBox* mPlayer;
  QPushButton* mSelect;
  QPushButton* mCancel;
};

}  // namespace lumbra
