#include "frmSelect.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DialogIcons.h"
#include "StatsView.h"
#include "DialogLists.h"
#include "GameDescriptionView.h"
#include "cCustom.h"
#include "cData.h"
#include "frmGamesWizard.h"
#include "mSelect.h"

namespace lumbra {

namespace {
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

  setTabOrder(mTree, mPlayer);
  setTabOrder(mPlayer, mPlay);
  setTabOrder(mPlay, mCancel);
  setTabOrder(mCancel, mCreate);

  FillPlayerList(mPlayer, mCtx.Data);
  FillTree();
  connect(mTree, &QTreeWidget::currentItemChanged, this, &frmSelect::NodeChosen);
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

  QTreeWidgetItem* spider = nullptr;
  QTreeWidgetItem* last = nullptr;
  const QString lastGame = mCtx.Data.LastGName();
  for (int i = 1; i <= mCtx.Data.TotalGames(); ++i) {
    const QString name = mCtx.Data.GetGName(i);
    const bool isStandard = i <= cCustom::kStandardGames;
    auto* node = new QTreeWidgetItem(isStandard ? standard : custom, {name});
    node->setIcon(0, stats::GameIcon());
    node->setData(0, kKeyRole, QStringLiteral("g%1").arg(i));
    if (i == 1) spider = node;
    // A custom last game is not preselected: the standard games lead.
    if (isStandard && name == lastGame) last = node;
  }
  mTree->expandAll();
  mTree->setCurrentItem(last ? last : spider);
  // Wide enough for the longest custom name, within reason.
  mTree->resizeColumnToContents(0);
  const int wanted = mTree->columnWidth(0) + mTree->frameWidth() * 2 + mTree->verticalScrollBar()->sizeHint().width();
  mTree->setMinimumWidth(std::clamp(wanted, mTree->minimumWidth(), 420));
}

QString frmSelect::SelectedGame() const {
  const QTreeWidgetItem* node = mTree->currentItem();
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
  hide();
  if (mPlayer->currentIndex() >= 0) mCtx.Data.SetCurPlayer(mPlayer->currentText());
  if (mCtx.NewGame) mCtx.NewGame(game, RandomGameNumber(mCtx.Data.RangeIndex()));
  accept();
}

void frmSelect::CreateNewGame() {
  // The window goes before the wizard opens; keep what the wizard needs.
  const DialogContext ctx = mCtx;
  QWidget* owner = parentWidget();
  reject();
  frmGamesWizard wizard(ctx, owner);
  wizard.exec();
}

}  // namespace lumbra
