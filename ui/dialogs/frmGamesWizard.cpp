/*
 * Manages the custom games, which are the entries numbered after cCustom::kStandardGames in the
 * data's game list. The dialog shows each one's rules, adds one through frmAddGame and deletes one
 * by removing its file. Every add or delete ends in RefreshList, which rebuilds the list from
 * mCtx.Data and hands the rules view to ItemChosen. A delete also re-reads the custom set and
 * syncs the names into Data first, so the rebuilt list matches the files on disk.
 */
#include "frmGamesWizard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

#include "Ask.h"
#include "DialogLists.h"
#include "StatsView.h"
#include "GameDescriptionView.h"
#include "cCustom.h"
#include "cData.h"
#include "frmAddGame.h"
#include "mSelect.h"

namespace lumbra {

frmGamesWizard::frmGamesWizard(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Game Wizard"));

  mList = new QListWidget;
  mList->setObjectName(QStringLiteral("ListView1"));
  mList->setMinimumSize(220, 280);
  auto* listFrame = new QGroupBox(QStringLiteral("Custom Games"));
  auto* listBox = new QVBoxLayout(listFrame);
  listBox->addWidget(mList);

  mDescription = new GameDescriptionView;
  auto* rulesFrame = new QGroupBox(QStringLiteral("Rules"));
  auto* rulesBox = new QVBoxLayout(rulesFrame);
  rulesBox->addWidget(mDescription);
  rulesFrame->setMinimumWidth(360);

  auto* top = new QHBoxLayout;
  top->addWidget(listFrame);
  top->addWidget(rulesFrame, 1);

  mAdd = new QPushButton(QStringLiteral("Add Game"));
  mDelete = new QPushButton(QStringLiteral("Delete Game"));
  mClose = new QPushButton(QStringLiteral("Close"));
  QHBoxLayout* buttons = ButtonRow({mAdd, mDelete}, {mClose});

  auto* box = new QVBoxLayout(this);
  box->addLayout(top, 1);
  box->addLayout(buttons);

  // While RefreshList rebuilds, this signal is blocked, and RefreshList calls ItemChosen once
  // itself when it is done.
  connect(mList, &QListWidget::currentRowChanged, this, &frmGamesWizard::ItemChosen);
  connect(mAdd, &QPushButton::clicked, this, &frmGamesWizard::AddGame);
  connect(mDelete, &QPushButton::clicked, this, &frmGamesWizard::DeleteGame);
  connect(mClose, &QPushButton::clicked, this, &frmGamesWizard::accept);
  SetDefaultButton(this, mClose);
  RefreshList();
  mList->setFocus();
}

void frmGamesWizard::RefreshList() {
  {
    // Blocking signals stops clear() and setCurrentRow() from calling ItemChosen partway through
    // the rebuild.
    const QSignalBlocker quiet(mList);
    mList->clear();
    // Only games after the standard ones are listed: with N standard games, numbers N+1 through
    // TotalGames. If TotalGames is N or less, the list stays empty.
    for (int i = cCustom::kStandardGames + 1; i <= mCtx.Data.TotalGames(); ++i)
      new QListWidgetItem(stats::GameIcon(), mCtx.Data.GetGName(i), mList);
    if (mList->count() > 0) mList->setCurrentRow(0);
  }
  const bool any = mList->count() > 0;
  mDescription->SetLabelsVisible(any);
  // With nothing listed there is nothing to delete.
  mDelete->setEnabled(any);
  // When the list is empty, ItemChosen finds no current item and leaves the description alone, and
  // its labels are already hidden.
  ItemChosen();
}

void frmGamesWizard::ItemChosen() {
  const QListWidgetItem* item = mList->currentItem();
  if (item) mDescription->Show(DescribeGame(mCtx.Custom, item->text()));
}

void frmGamesWizard::AddGame() {
  frmAddGame dlg(mCtx, this);
  dlg.exec();
  // The list is rebuilt however the creation dialog closed.
  RefreshList();
}

void frmGamesWizard::DeleteGame() {
  const QListWidgetItem* item = mList->currentItem();
  if (!item) return;
  const QString name = item->text();
  if (!Ask::YesNo(this, QStringLiteral("Are you sure you want to delete this game ?"))) return;
  std::error_code ec;
  const std::filesystem::path file = mCtx.Custom.FileFor(name.toStdString());
  // A file that is not there is not an error. Only a failed removal is reported, with the system's
  // message.
  if (std::filesystem::exists(file, ec) && !std::filesystem::remove(file, ec)) {
    Ask::Tell(
        this,
        QStringLiteral("The game \"%1\" could not be deleted: %2").arg(name, QString::fromStdString(ec.message())),
        Ask::Icon::Stop);
  }
  // Renumbers the remaining custom games, whether or not the file was there.
  mCtx.Custom.Init();
  // Runs after Init and before RefreshList, because RefreshList reads the names from Data.
  SyncGameNames(mCtx.Data, mCtx.Custom);
  RefreshList();
}

}  // namespace lumbra
