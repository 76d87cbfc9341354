#pragma once
// The name dialog of the Players dialog: adds a player, or renames one when
// it opens with a name.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumbra {

class cData;

class dlGInput : public QDialog {
  Q_OBJECT
 public:
  dlGInput(cData& data, QWidget* parent = nullptr);

  // Opens the dialog with a prompt and a name (empty to add a player) and
  // waits for it to close. True when the roster changed.
  static bool ShowNameInput(cData& data, QWidget* parent, const QString& prompt, const QString& text);
  // Fills the dialog as ShowNameInput does, without waiting.
  void Prepare(const QString& prompt, const QString& text);

  QLabel* Label1() const { return mPrompt; }
  QLineEdit* Text1() const { return mText; }
  QPushButton* OKButton() const { return mOK; }
  QPushButton* CancelButton() const { return mCancel; }

  void Ok();

 private:
  cData& mData;
  QString mOldName;
  QLabel* mPrompt;
  QLineEdit* mText;
  QPushButton* mOK;
  QPushButton* mCancel;
};

}  // namespace lumbra
