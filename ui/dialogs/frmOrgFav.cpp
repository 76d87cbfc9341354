/*
 * Lists every game and, for the one highlighted, the favourite deal numbers read from the score
 * object. Clear Favorites wipes them for all games after asking first. Favourites are opened when
 * the dialog is built and opened again after a clear, and a note above the lists shows FavNote
 * whenever it has text. A 500 ms timer checks FavTop to turn the clear button on or off.
 */
#include "frmOrgFav.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Ask.h"
#include "DialogLists.h"
#include "StatsView.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

namespace {
// Builds a flat list with one column, used for both the games and the deal numbers.
QTreeWidget* Column(const char* name, const QString& heading) {
  auto* list = new QTreeWidget;
  list->setObjectName(QLatin1String(name));
  list->setHeaderLabels({heading});
  list->setRootIsDecorated(false);
  list->setMinimumSize(200, 260);
  return list;
}
}  // namespace

frmOrgFav::frmOrgFav(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Organize Favorites"));
  mGames = Column("lvGames", QStringLiteral("Game"));
  mFav = Column("lvFav", QStringLiteral("Game Number"));
  mClear = new QPushButton(QStringLiteral("Clear Favorites"));
  mClose = new QPushButton(QStringLiteral("Close"));
  // Stays off until the first timer tick finds a favourite.
  mClear->setEnabled(false);

  auto* lists = new QHBoxLayout;
  lists->addWidget(mGames, 1);
  lists->addWidget(mFav, 1);
  QHBoxLayout* buttons = ButtonRow({mClear}, {mClose});
  auto* box = new QVBoxLayout(this);
  box->addLayout(lists, 1);
  box->addLayout(buttons);

  // Must run before FavNote and FavDeals, which read what it loads.
  mCtx.Score.OpenFav();
  mNote = new QLabel(mCtx.Score.FavNote());
  mNote->setWordWrap(true);
  mNote->setVisible(!mNote->text().isEmpty());
  // Index 0 puts the note above the two lists.
  box->insertWidget(0, mNote);
  for (int i = 1; i <= mCtx.Data.TotalGames(); ++i) {
    auto* item = new QTreeWidgetItem(mGames, {mCtx.Data.GetGName(i)});
    item->setIcon(0, stats::GameIcon());
    // Game 1 is chosen first, and a later match with the current game's name replaces it. With no
    // games, nothing becomes current and the deal list stays empty.
    if (i == 1 || item->text(0) == mCtx.Data.CurGName()) mGames->setCurrentItem(item);
  }
  if (mGames->currentItem()) UpdateLVFav(mGames->currentItem()->text(0));

  connect(mGames, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) UpdateLVFav(item->text(0));
  });
  connect(mClear, &QPushButton::clicked, this, &frmOrgFav::ClearFavorites);
  connect(mClose, &QPushButton::clicked, this, &frmOrgFav::accept);
  // Enter and Esc both close.
  SetDefaultButton(this, mClose);
  // The first tick comes half a second after opening, and the button follows FavTop from then on.
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, &frmOrgFav::TimerTick);
  Timer1.start();
  mGames->setFocus();
}

void frmOrgFav::UpdateLVFav(const QString& gName) {
  mFav->clear();
  for (const DealNumber& deal : mCtx.Score.FavDeals(gName))
    new QTreeWidgetItem(mFav, {QString::fromStdString(deal.Text())});
}

void frmOrgFav::ClearFavorites() {
  // The file holds the favourites of every game, not only those shown.
  if (!Ask::YesNo(this, QStringLiteral("Are you sure you want to clear the Favorites of all Games ?"))) return;
  const RecordResult cleared = mCtx.Score.ClearFav();
  // Opened again so the note and the deal list show the file as it is after the clear.
  mCtx.Score.OpenFav();
  mNote->setText(mCtx.Score.FavNote());
  mNote->setVisible(!mNote->text().isEmpty());
  if (mGames->currentItem())
    UpdateLVFav(mGames->currentItem()->text(0));
  else
    mFav->clear();
  // The lists are redrawn before any failure is reported.
  if (!cleared) Ask::Tell(this, cleared.Message, Ask::Icon::Stop);
}

void frmOrgFav::TimerTick() { mClear->setEnabled(mCtx.Score.FavTop() >= 1); }

}  // namespace lumbra
