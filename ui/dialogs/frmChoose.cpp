/*
 * Starts a deal from a typed or offered number. The box opens with a random number in the current
 * range. When the winnable option is on, DrawWinnable asks for a proven winnable number instead
 * and disables Select until it arrives or the player types. Select trims and checks the number,
 * then hides the dialog and passes game, number and player to the main window's NewGame.
 */
#include "frmChoose.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "Ask.h"
#include "DialogLists.h"
#include "cData.h"
#include "mSelect.h"

namespace lumbra {

frmChoose::frmChoose(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Select a Game Number"));
  // The range index sets the top of the range shown, the random number drawn, and the check Select
  // applies.
  const int16_t digits = mCtx.Data.RangeIndex();

  auto* prompt = new QLabel(QStringLiteral("Enter a Game Number between"));
  mRange = new QLabel(QStringLiteral("0 and ") + RangeMaxText(digits));
  mRange->setObjectName(QStringLiteral("lblRange"));
  mNumber = new QLineEdit(QString::fromStdString(RandomGameNumber(digits).Text()));
  mNumber->setObjectName(QStringLiteral("Text1"));
  mNumber->setMinimumWidth(220);
  mGames = new QComboBox;
  mGames->setObjectName(QStringLiteral("imcGames"));
  mPlayer = new QComboBox;
  mPlayer->setObjectName(QStringLiteral("imcPlayer"));

  auto* promptRow = new QHBoxLayout;
  promptRow->addWidget(prompt);
  promptRow->addWidget(mRange);
  promptRow->addStretch(1);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Game &Number :"), mNumber);
  form->addRow(QStringLiteral("&Game :"), mGames);
  form->addRow(QStringLiteral("&Player :"), mPlayer);

  mSelect = new QPushButton(QStringLiteral("Select"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));
  QHBoxLayout* buttons = ButtonRow({}, {mSelect, mCancel});

  auto* box = new QVBoxLayout(this);
  box->addLayout(promptRow);
  box->addLayout(form);
  box->addSpacing(6);
  box->addLayout(buttons);
  box->setSizeConstraint(QLayout::SetFixedSize);

  FillGameList(mGames, mCtx.Data, mCtx.Data.CurGName());
  FillPlayerList(mPlayer, mCtx.Data);
  connect(mSelect, &QPushButton::clicked, this, &frmChoose::Select);
  connect(mCancel, &QPushButton::clicked, this, &frmChoose::reject);
  SetDefaultButton(this, mSelect);
  if (mCtx.WinnableNumber) {
    DrawWinnable();
    // A game change asks again only while the number is still an offered one; a typed number
    // stays.
    connect(mGames, &QComboBox::currentTextChanged, this, [this] {
      if (!mNumber->isModified()) DrawWinnable();
    });
    // A typed number is used as it is, so Select need not wait for the search.
    connect(mNumber, &QLineEdit::textEdited, this, [this] { mSelect->setEnabled(true); });
  }
  mNumber->selectAll();
  mNumber->setFocus();
}

void frmChoose::DrawWinnable() {
  // The random number offered must be one the solver proved winnable; a
  // number the player types is taken as it is.
  mNumber->setText(QString());  // clear() would count as the player's edit
  mNumber->setPlaceholderText(QStringLiteral("finding a winnable deal..."));
  mSelect->setEnabled(false);
  // The answer comes later, so it must find the dialog still alive, the number untouched and the
  // same game chosen. Otherwise it is dropped, for example an answer for the first game arriving
  // after a switch to another game.
  QPointer<frmChoose> self(this);
  const QString game = mGames->currentText();
  mCtx.WinnableNumber(game, [self, game](const DealNumber& number) {
    if (!self || self->mNumber->isModified() || self->mGames->currentText() != game) return;
    self->mNumber->setText(QString::fromStdString(number.Text()));
    self->mNumber->selectAll();
    self->mSelect->setEnabled(true);
  });
}

void frmChoose::Select() {
  const int16_t digits = mCtx.Data.RangeIndex();
  // Blanks around the number are not part of it: they would show in the
  // caption and the records.
  const QString text = mNumber->text().trimmed();
  if (!GameNumberAccepted(text, digits)) {
    Ask::Tell(this, GameNumberMessage(digits));
    // setText clears the modified flag, so a later game change offers a winnable number in place
    // of this 0.
    mNumber->setText(QStringLiteral("0"));
    mNumber->setFocus();
    mNumber->selectAll();
    return;
  }
  const QString game = mGames->currentText();
  // No game means nothing to start, and the dialog stays open.
  if (game.isEmpty()) return;
  // An empty player tells NewGame to keep the current player.
  const QString player = mPlayer->currentIndex() >= 0 ? mPlayer->currentText() : QString();
  // Hidden before the main window ends any running game and starts the new deal.
  hide();
  // The number is used as typed, so records and captions show what was chosen.
  if (mCtx.NewGame) mCtx.NewGame(game, DealNumber::FromText(text.toStdString()), player);
  accept();
}

}  // namespace lumbra
