/*
 * Manages the player roster held in mCtx.Data. New and Edit go through the dlGInput name dialog,
 * and Delete removes the player from Data and then their score file. Select makes the highlighted
 * player current and closes the dialog. Each change ends in FillPlayerList, which rebuilds the
 * list from Data, highlights the current player and sets the buttons through EntryClicked.
 */
#include "frmPlayers.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Ask.h"
#include "DialogLists.h"
#include "StatsView.h"
#include "cData.h"
#include "cScore.h"
#include "dlGInput.h"

namespace lumbra {

frmPlayers::frmPlayers(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Players"));
  mList = new QListWidget;
  mList->setObjectName(QStringLiteral("lvPlayer"));
  mList->setMinimumSize(240, 300);
  mAdd = new QPushButton(QStringLiteral("New"));
  mEdit = new QPushButton(QStringLiteral("Edit"));
  mDelete = new QPushButton(QStringLiteral("Delete"));
  mSelect = new QPushButton(QStringLiteral("Select"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));

  auto* buttons = new QVBoxLayout;
  // The stretch pushes Select and Cancel to the bottom of the column.
  for (QPushButton* b : {mAdd, mEdit, mDelete}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(mSelect);
  buttons->addWidget(mCancel);
  auto* box = new QHBoxLayout(this);
  box->addWidget(mList, 1);
  box->addLayout(buttons);

  // Connected to both clicks and current-item changes, so moving with the keyboard updates the
  // buttons as well.
  connect(mList, &QListWidget::itemClicked, this, &frmPlayers::EntryClicked);
  connect(mList, &QListWidget::currentItemChanged, this, &frmPlayers::EntryClicked);
  // Activating a row chooses that player, just like Select.
  connect(mList, &QListWidget::itemActivated, this, &frmPlayers::SelectPlayer);
  connect(mAdd, &QPushButton::clicked, this, &frmPlayers::NewPlayer);
  connect(mEdit, &QPushButton::clicked, this, &frmPlayers::EditPlayer);
  connect(mDelete, &QPushButton::clicked, this, &frmPlayers::DeletePlayer);
  connect(mSelect, &QPushButton::clicked, this, &frmPlayers::SelectPlayer);
  connect(mCancel, &QPushButton::clicked, this, &frmPlayers::reject);
  SetDefaultButton(this, mSelect);
  FillPlayerList();
  mList->setFocus();
}

void frmPlayers::FillPlayerList() {
  {
    // Blocks currentItemChanged during the rebuild, and EntryClicked runs once afterwards.
    const QSignalBlocker quiet(mList);
    mList->clear();
    const QString current = mCtx.Data.CurPlayer();
    for (const QString& name : mCtx.Data.Players()) {
      auto* item = new QListWidgetItem(stats::PlayerIcon(), name, mList);
      // If the current player is not in the roster, no row becomes current, and Edit, Delete and
      // Select all turn off.
      if (name == current) mList->setCurrentItem(item);
    }
  }
  EntryClicked();
}

QString frmPlayers::SelectedName() const {
  const QListWidgetItem* item = mList->currentItem();
  return item ? item->text() : QString();
}

void frmPlayers::EntryClicked() {
  // The current player is never deleted: the game in progress is theirs.
  const QString name = SelectedName();
  mDelete->setEnabled(!name.isEmpty() && name != mCtx.Data.CurPlayer());
  mEdit->setEnabled(!name.isEmpty());
  mSelect->setEnabled(!name.isEmpty());
}

void frmPlayers::NewPlayer() {
  // The limit is checked before the name dialog opens, so no name can be entered past it.
  if (mCtx.Data.TotalPlayers() >= cData::kMaxPlayers) {
    Ask::Tell(this, cData::MaxPlayersText());
    return;
  }
  // An empty name means a new player, and Edit passes the existing name instead. The list is
  // rebuilt however the dialog closed.
  dlGInput::ShowNameInput(mCtx.Data, this, QStringLiteral("Add Player"), QString());
  FillPlayerList();
}

void frmPlayers::EditPlayer() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  dlGInput::ShowNameInput(mCtx.Data, this, QStringLiteral("Edit Player"), name);
  FillPlayerList();
}

void frmPlayers::DeletePlayer() {
  const QString name = SelectedName();
  // The button's rule is checked again here because this method is public and can be called
  // directly.
  if (name.isEmpty() || name == mCtx.Data.CurPlayer()) return;
  if (!Ask::YesNo(this, QStringLiteral("Are you sure you want to delete this player"), Ask::Icon::Stop)) return;
  // An empty result means the player was removed, and any other text explains why not.
  const QString problem = mCtx.Data.DeletePlayer(name);
  // Rebuilt before any message, so the list shows the roster as it is after the attempt.
  FillPlayerList();
  // If removal from the roster failed, the score file is left alone.
  if (!problem.isEmpty()) return Ask::Tell(this, problem, Ask::Icon::Stop);
  // The score file is removed only after the player has left the roster.
  const RecordResult removed = mCtx.Score.DeleteScoreFile(name);
  if (!removed) Ask::Tell(this, removed.Message, Ask::Icon::Stop);
}

void frmPlayers::SelectPlayer() {
  const QString name = SelectedName();
  if (name.isEmpty()) return;
  mCtx.Data.SetCurPlayer(name);
  accept();
}

}  // namespace lumbra
