/*
 * Asks for a player name in a fixed-size modal box and hands it to cData. Prepare fills the prompt
 * and the name and remembers the opening name. Ok then adds a player when that name was empty, or
 * renames it otherwise, and closes only when the roster accepts.
 */
#include "dlGInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Ask.h"
#include "DialogLists.h"
#include "cData.h"

namespace lumbra {

dlGInput::dlGInput(cData& data, QWidget* parent) : QDialog(parent), mData(data) {
  setWindowTitle(mData.ProdName());
  mPrompt = new QLabel;
  mPrompt->setObjectName(QStringLiteral("Label1"));
  mText = new QLineEdit;
  mText->setObjectName(QStringLiteral("Text1"));
  mText->setMaxLength(cData::kMaxNameLength);
  mText->setMinimumWidth(260);
  mPrompt->setBuddy(mText);
  mOK = new QPushButton(QStringLiteral("OK"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));

  QHBoxLayout* buttons = ButtonRow({}, {mOK, mCancel});
  auto* box = new QVBoxLayout(this);
  box->addWidget(mPrompt);
  box->addWidget(mText);
  box->addSpacing(6);
  box->addLayout(buttons);
  box->setSizeConstraint(QLayout::SetFixedSize);

  connect(mOK, &QPushButton::clicked, this, &dlGInput::Ok);
  connect(mCancel, &QPushButton::clicked, this, &dlGInput::reject);
  SetDefaultButton(this, mOK);
}

void dlGInput::Prepare(const QString& prompt, const QString& text) {
  mPrompt->setText(prompt);
  mText->setText(text);
  mText->selectAll();
  mText->setFocus();
  // Kept so Ok can choose between adding and renaming: opened with "Red", a confirmed "Blue"
  // renames Red to Blue.
  mOldName = text;
}

bool dlGInput::ShowNameInput(cData& data, QWidget* parent, const QString& prompt, const QString& text) {
  dlGInput dlg(data, parent);
  dlg.Prepare(prompt, text);
  return dlg.exec() == QDialog::Accepted;
}

void dlGInput::Ok() {
  const QString name = mText->text();
  // The roster refuses an empty, unsafe or taken name (an unchanged name in
  // an edit included) and says why.
  const QString problem = mOldName.isEmpty() ? mData.AddPlayer(name) : mData.RenamePlayer(mOldName, name);
  // On refusal the reason is shown and the text is reselected so the player can retype at once;
  // the dialog stays open.
  if (!problem.isEmpty()) {
    Ask::Tell(this, problem, Ask::Icon::Stop);
    mText->setFocus();
    mText->selectAll();
    return;
  }
  accept();
}

}  // namespace lumbra
