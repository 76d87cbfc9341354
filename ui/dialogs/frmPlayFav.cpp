/*
 * Plays a favourite deal. The dialog picks a game in the combo box, which starts on the current
 * game, lists that game's favourite deals, and on Play passes the chosen deal to mCtx.NewGame and
 * closes. mDeals holds the DealNumber behind each row, in row order, so the current row indexes
 * straight into it.
 */
#include "frmPlayFav.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogLists.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

frmPlayFav::frmPlayFav(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Play from Favorites"));
  mGames = new QComboBox;
  mGames->setObjectName(QStringLiteral("imcGames"));
  mFav = new QListWidget;
  mFav->setObjectName(QStringLiteral("lvFav"));
  mFav->setMinimumSize(260, 220);
  mPlay = new QPushButton(QStringLiteral("Play"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));
  // Stays off until UpdateLVFav finds at least one deal.
  mPlay->setEnabled(false);

  auto* gameLabel = new QLabel(QStringLiteral("&Game :"));
  gameLabel->setBuddy(mGames);
  auto* numberLabel = new QLabel(QStringLiteral("Game &Numbers :"));
  numberLabel->setBuddy(mFav);
  QHBoxLayout* buttons = ButtonRow({}, {mPlay, mCancel});
  auto* box = new QVBoxLayout(this);
  box->addWidget(gameLabel);
  box->addWidget(mGames);
  box->addWidget(numberLabel);
  box->addWidget(mFav, 1);
  box->addLayout(buttons);

  // Must run before FavNote and FavDeals below.
  mCtx.Score.OpenFav();
  auto* note = new QLabel(mCtx.Score.FavNote());
  note->setWordWrap(true);
  note->setVisible(!note->text().isEmpty());
  box->insertWidget(0, note);
  FillGameList(mGames, mCtx.Data, mCtx.Data.CurGName());
  // The first fill is called directly. The signal is connected afterwards, so filling the combo
  // box cannot set off an extra update.
  UpdateLVFav(mGames->currentText());
  connect(mGames, &QComboBox::currentTextChanged, this, &frmPlayFav::UpdateLVFav);
  // Double-click or Enter on a deal plays it, just like the button.
  connect(mFav, &QListWidget::itemActivated, this, &frmPlayFav::Play);
  connect(mPlay, &QPushButton::clicked, this, &frmPlayFav::Play);
  connect(mCancel, &QPushButton::clicked, this, &frmPlayFav::reject);
  SetDefaultButton(this, mPlay);
  mGames->setFocus();
}

void frmPlayFav::UpdateLVFav(const QString& gName) {
  // Play is turned off first, so a game with no favourites leaves it off.
  mPlay->setEnabled(false);
  mFav->clear();
  mDeals = mCtx.Score.FavDeals(gName);
  for (const DealNumber& deal : mDeals) mFav->addItem(QString::fromStdString(deal.Text()));
  // The game's last favourite in file order is the one offered.
  if (!mDeals.isEmpty()) {
    // For example, with three favourites row 2 becomes current.
    mFav->setCurrentRow(mFav->count() - 1);
    mPlay->setEnabled(true);
  }
}

void frmPlayFav::Play() {
  const int row = mFav->currentRow();
  // Guards against row -1 when the list is empty or nothing is current.
  if (row < 0 || row >= mDeals.size()) return;
  const QString game = mGames->currentText();
  // Started from the list's text, the deal keeps that form: the score file
  // and the favourites write it as text, as it was chosen.
  const DealNumber deal = DealNumber::FromText(mDeals[row].Text());
  // Hidden before the new game starts and accepted afterwards. No player name is passed.
  hide();
  if (mCtx.NewGame) mCtx.NewGame(game, deal, QString());
  accept();
}

}  // namespace lumbra
