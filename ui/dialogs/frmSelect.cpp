/*
 * The game chooser. Standard and custom games sit under two group nodes in a tree, beside a player
 * combo box and a rules panel. Play starts a deal of the chosen game, numbered by
 * RandomGameNumber, for the chosen player through mCtx.NewGame. Create a New Game closes this
 * window and opens the games wizard with the same context. Only nodes that have a parent name a
 * game: SelectedGame returns their text, and NodeChosen uses it to turn Play on or off and fill
 * the rules. changeEvent refreshes the player list each time the window becomes active again.
 */
#include "frmSelect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Ask.h"
#include "DialogIcons.h"
#include "StatsView.h"
#include "DialogLists.h"
#include "GameDescriptionView.h"
#include "cCustom.h"
#include "cData.h"
#include "frmGamesWizard.h"
#include "GameLifecycle.h"
#include "mSelect.h"

namespace lumbra {

namespace {
// Each node carries a key under Qt::UserRole: "s" and "c" mark the two groups, and a game gets "g"
// plus its number, for example "g3".
constexpr int kKeyRole = Qt::UserRole;
const QString kStandardKey = QStringLiteral("s");
const QString kCustomKey = QStringLiteral("c");
}  // namespace

frmSelect::frmSelect(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(mCtx.Data.ProdName());

  mTree = new QTreeWidget;
  mTree->setObjectName(QStringLiteral("TreeView1"));
  mTree->setHeaderHidden(true);
  mTree->setMinimumSize(230, 300);
  mPlayer = new QComboBox;
  mPlayer->setObjectName(QStringLiteral("imcPlayer"));
  auto* playerLabel = new QLabel(QStringLiteral("&Player :"));
  playerLabel->setBuddy(mPlayer);

  auto* left = new QVBoxLayout;
  left->addWidget(mTree, 1);
  auto* playerRow = new QHBoxLayout;
  playerRow->addWidget(playerLabel);
  playerRow->addWidget(mPlayer, 1);
  left->addLayout(playerRow);

  mDescription = new GameDescriptionView;
  auto* rules = new QGroupBox(QStringLiteral("Rules"));
  auto* rulesBox = new QVBoxLayout(rules);
  rulesBox->addWidget(mDescription);
  rules->setMinimumWidth(360);

  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(rules, 1);

  mPlay = new QPushButton(QStringLiteral("Play"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));
  mCreate = new QPushButton(QStringLiteral("Create a New Game"));
  QHBoxLayout* buttons = ButtonRow({mCreate}, {mPlay, mCancel});

  auto* box = new QVBoxLayout(this);
  box->addLayout(top, 1);
  box->addLayout(buttons);

  // Tab order runs tree, player, Play, Cancel, and only then Create, even though Create sits at
  // the left of the button row.
  setTabOrder(mTree, mPlayer);
  setTabOrder(mPlayer, mPlay);
  setTabOrder(mPlay, mCancel);
  setTabOrder(mCancel, mCreate);

  FillPlayerList(mPlayer, mCtx.Data);
  // Filled before currentItemChanged is connected, so its setCurrentItem does not call NodeChosen.
  // The constructor calls it once, after the connections are made.
  FillTree();
  connect(mTree, &QTreeWidget::currentItemChanged, this, &frmSelect::NodeChosen);
  // Activating a group node does nothing, and activating a game plays it.
  connect(mTree, &QTreeWidget::itemActivated, this, [this] {
    if (!SelectedGame().isEmpty()) Play();
  });
  connect(mPlay, &QPushButton::clicked, this, &frmSelect::Play);
  connect(mCancel, &QPushButton::clicked, this, &frmSelect::reject);
  connect(mCreate, &QPushButton::clicked, this, &frmSelect::CreateNewGame);
  SetDefaultButton(this, mPlay);
  NodeChosen();
  mTree->setFocus();
}

void frmSelect::FillTree() {
  auto* standard = new QTreeWidgetItem(mTree, {QStringLiteral("Standard Games")});
  standard->setData(0, kKeyRole, kStandardKey);
  auto* custom = new QTreeWidgetItem(mTree, {QStringLiteral("Custom Games")});
  custom->setData(0, kKeyRole, kCustomKey);
  for (QTreeWidgetItem* group : {standard, custom}) group->setIcon(0, DialogIcons::Folder());

  // Game 1's node, kept as the fallback selection.
  QTreeWidgetItem* spider = nullptr;
  QTreeWidgetItem* last = nullptr;
  const QString lastGame = mCtx.Data.LastGName();
  for (int i = 1; i <= mCtx.Data.TotalGames(); ++i) {
    const QString name = mCtx.Data.GetGName(i);
    const bool isStandard = i <= cCustom::kStandardGames;
    // Numbers 1 to kStandardGames go under the standard group, and the rest go under the custom
    // group.
    auto* node = new QTreeWidgetItem(isStandard ? standard : custom, {name});
    node->setIcon(0, stats::GameIcon());
    node->setData(0, kKeyRole, QStringLiteral("g%1").arg(i));
    if (i == 1) spider = node;
    // A custom last game is not preselected: the standard games lead.
    if (isStandard && name == lastGame) last = node;
  }
  mTree->expandAll();
  // With no games both pointers are null, nothing is current, and Play stays off.
  mTree->setCurrentItem(last ? last : spider);
  // Wide enough for the longest custom name, within reason.
  mTree->resizeColumnToContents(0);
  // Column width plus a frame on each side plus room for a scroll bar. For example, a column of
  // 300 with a frame of 1 and a 17-wide bar gives 320. That is kept, since it lies between the 230
  // minimum and 420.
  const int wanted = mTree->columnWidth(0) + mTree->frameWidth() * 2 + mTree->verticalScrollBar()->sizeHint().width();
  mTree->setMinimumWidth(std::clamp(wanted, mTree->minimumWidth(), 420));
}

QString frmSelect::SelectedGame() const {
  const QTreeWidgetItem* node = mTree->currentItem();
  // Returns empty when nothing is current or when the current node is a group.
  if (!node || !node->parent()) return {};
  return node->text(0);
}

void frmSelect::NodeChosen() {
  const QString game = SelectedGame();
  // A group node names no game: Play waits for one.
  mPlay->setEnabled(!game.isEmpty());
  if (!game.isEmpty()) mDescription->Show(DescribeGame(mCtx.Custom, game));
}

void frmSelect::Play() {
  const QString game = SelectedGame();
  if (game.isEmpty()) return;
  // Index -1 means the combo box is empty, so no player name is passed.
  const QString player = mPlayer->currentIndex() >= 0 ? mPlayer->currentText() : QString();
  // Start-up shows this window without waiting, so the Players window may
  // have renamed or deleted the chosen player meanwhile.
  if (!player.isEmpty() && !mCtx.Data.Players().contains(player)) {
    // The combo box is refilled and the dialog stays open, so a player can be chosen again.
    FillPlayerList(mPlayer, mCtx.Data);
    Ask::Tell(this,
              QStringLiteral("The player \"%1\" is no longer in the list of players. Please choose a player again.")
                  .arg(player),
              Ask::Icon::Stop);
    return;
  }
  // Hidden while NewGame runs. If NewGame is not set, the dialog is accepted straight away.
  hide();
  // A false result from NewGame means the game was not started, so the window comes back with the
  // busy message.
  if (mCtx.NewGame && !mCtx.NewGame(game, RandomGameNumber(mCtx.Data.RangeIndex()), player)) {
    // Another deal is on the table: nothing changed, the player included.
    show();
    Ask::Tell(this, GameLifecycle::BusyText());
    return;
  }
  accept();
}

void frmSelect::changeEvent(QEvent* event) {
  // The base class handles the event first.
  QDialog::changeEvent(event);
  // Coming back to this window after another one changed the roster: show
  // the roster as it is now, keeping the choice when it is still there.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  const QStringList roster = mCtx.Data.Players();
  QStringList shown;
  for (int i = 0; i < mPlayer->count(); ++i) shown << mPlayer->itemText(i);
  // The lists are compared in order, so the same names in the same order mean nothing to do.
  if (shown == roster) return;
  const QString chosen = mPlayer->currentText();
  FillPlayerList(mPlayer, mCtx.Data);
  // Only an exact, case-sensitive match is restored. Otherwise the selection FillPlayerList made
  // stands.
  const int keep = mPlayer->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (keep >= 0) mPlayer->setCurrentIndex(keep);
}

void frmSelect::CreateNewGame() {
  // The window goes before the wizard opens; keep what the wizard needs.
  const DialogContext ctx = mCtx;
  // Taken before reject, so the wizard gets this dialog's parent as its owner.
  QWidget* owner = parentWidget();
  reject();
  // Runs modally after this dialog has been rejected, so Cancel or Play never follow a wizard
  // session.
  frmGamesWizard wizard(ctx, owner);
  wizard.exec();
}

}  // namespace lumbra
