/*
 * Edits the program's options in four tabs, which the constructor builds in order. Status, table,
 * winnable and range choices are written to cData as soon as they are clicked. Background, fade,
 * custom colour and deck are held in pending fields, and speeds and sounds stay in their widgets,
 * until Ok writes them all and calls AppearanceChanged. Cancel therefore drops only those. Both
 * previews draw the pending background, and the picture trees mark their leaves with a number in
 * kNumberRole.
 */
#include "frmCustomize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ArtCatalogue.h"
#include "Ask.h"
#include "DialogLists.h"
#include "DialogIcons.h"
#include "PreviewSurface.h"
#include "DialogRecordsHost.h"
#include "cData.h"
#include "cScore.h"
#include "mGen1.h"
#include "mSelect.h"

namespace lumbra {

namespace {
constexpr int kNumberRole = Qt::UserRole;  // background or card-back number; none on group nodes
// The largest step count a move may take, and so the top of every speed slider.
constexpr int kMaxSteps = keys::kCardSpeed.hi;
// Highest range index; the range chooser lists indexes 1 to kRanges.
constexpr int kRanges = keys::kRangeIndex.hi;

// A plain node with text and an icon, carrying no number.
QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& text, const QIcon& icon) {
  auto* node = new QTreeWidgetItem(parent, {text});
  node->setIcon(0, icon);
  return node;
}

// Only leaves carry a number, which is how FindNumber and the choosers tell them apart from group
// and root nodes.
QTreeWidgetItem* Leaf(QTreeWidgetItem* parent, const QString& text, int number) {
  QTreeWidgetItem* node = Node(parent, text, DialogIcons::Leaf());
  node->setData(0, kNumberRole, number);
  return node;
}

void AddPictureGroups(QTreeWidgetItem* root, const QList<PictureGroup>& groups) {
  for (const PictureGroup& g : groups) {
    QTreeWidgetItem* group = Node(root, QLatin1String(g.name), DialogIcons::Folder());
    // Leaves are numbered from base + 1: a group with base 200 and count 3 gives 201, 202 and 203.
    for (int i = 1; i <= g.count; ++i) Leaf(group, PictureListName(g, i), g.base + i);
  }
}

// Walks the whole tree depth first and returns the first node carrying the number, or null when
// none does.
QTreeWidgetItem* FindNumber(QTreeWidget* tree, int number) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const QVariant v = (*it)->data(0, kNumberRole);
    if (v.isValid() && v.toInt() == number) return *it;
  }
  return nullptr;
}

QTreeWidget* Tree(const char* name) {
  auto* tree = new QTreeWidget;
  tree->setObjectName(QLatin1String(name));
  tree->setHeaderHidden(true);
  tree->setMinimumSize(220, 300);
  return tree;
}

QGroupBox* Frame(const QString& title, QLayout* content) {
  auto* frame = new QGroupBox(title);
  frame->setLayout(content);
  return frame;
}
}  // namespace

frmCustomize::frmCustomize(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Customize"));
  mTabs = new QTabWidget;
  mTabs->setObjectName(QStringLiteral("SSTab1"));
  // The order matters. GeneralTab creates mClearRecent, which is used below, and DecksTab's
  // preview update needs the background preview from BackgroundTab.
  mTabs->addTab(GeneralTab(), QStringLiteral("General"));
  mTabs->addTab(BackgroundTab(), QStringLiteral("Background"));
  mTabs->addTab(DecksTab(), QStringLiteral("Decks"));
  mTabs->addTab(SoundsTab(), QStringLiteral("Animation && Sounds"));
  mTabs->setCurrentIndex(0);

  mOK = new QPushButton(QStringLiteral("OK"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));
  QHBoxLayout* buttons = ButtonRow({}, {mOK, mCancel});
  auto* box = new QVBoxLayout(this);
  box->addWidget(mTabs, 1);
  box->addLayout(buttons);

  connect(mOK, &QPushButton::clicked, this, &frmCustomize::Ok);
  connect(mCancel, &QPushButton::clicked, this, &frmCustomize::reject);
  SetDefaultButton(this, mOK);
  // Clearing is offered only while the recent list has entries.
  mClearRecent->setEnabled(mCtx.Data.RecentCount() > 0);
}

// ---- General ----------------------------------------------------------------

QWidget* frmCustomize::GeneralTab() {
  cData& data = mCtx.Data;
  mClearRecent = new QPushButton(QStringLiteral("Clear"));
  auto* recent = new QHBoxLayout;
  recent->addWidget(mClearRecent);
  // The button and its label read as one line: "Clear" "Recent Games List".
  recent->addWidget(new QLabel(QStringLiteral("Recent Games List")), 1);
  mClearRecent->setAccessibleName(QStringLiteral("Clear Recent Games List"));

  mRange = new QComboBox;
  mRange->setObjectName(QStringLiteral("imcRange"));
  // Entry n shows the top of range n, so box index n - 1 stands for range index n.
  for (int n = 1; n <= kRanges; ++n) mRange->addItem(DialogIcons::Number(), RangeMaxText(static_cast<int16_t>(n)));
  // A stored index outside 1 to kRanges is shown at the nearer end; for example, 0 shows the first
  // entry.
  mRange->setCurrentIndex(std::clamp<int>(data.RangeIndex(), 1, kRanges) - 1);
  auto* range = new QHBoxLayout;
  range->addWidget(new QLabel(QStringLiteral("Random Range Selection between 0 and")));
  range->addWidget(mRange, 1);
  // Random deals may be limited to those the solver proves winnable.
  mWinnable = new QCheckBox(QStringLiteral("Winnable deals only"));
  mWinnable->setObjectName(QStringLiteral("chkWinnable"));
  mWinnable->setToolTip(
      QStringLiteral("New Game and the random game number deal only deals the solver has "
                     "proved winnable. Numbers you type are never changed."));
  mWinnable->setChecked(data.WinnableOnly() != 0);
  auto* random = new QVBoxLayout;
  random->addLayout(range);
  random->addWidget(mWinnable);

  mTime = new QCheckBox(QStringLiteral("Show Time"));
  mScore = new QCheckBox(QStringLiteral("Show Score"));
  mMoves = new QCheckBox(QStringLiteral("Show Moves"));
  mTime->setChecked(data.ShowTime() != 0);
  mMoves->setChecked(data.ShowMoves() != 0);
  mScore->setChecked(data.ShowScore() != 0);
  auto* show = new QHBoxLayout;
  for (QCheckBox* c : {mTime, mScore, mMoves}) show->addWidget(c);
  show->addStretch(1);

  mFitTable = new QCheckBox(QStringLiteral("Fit Table to Window"));
  mMarkTargets = new QCheckBox(QStringLiteral("Mark Where Held Cards Can Go"));
  mKeepUnfinished = new QCheckBox(QStringLiteral("Keep an Unfinished Game"));
  mKeepUnfinished->setToolTip(
      QStringLiteral("Closing the window keeps the game for the next start instead of recording it as lost"));
  mFitTable->setChecked(data.FitTable() != 0);
  mMarkTargets->setChecked(data.MarkTargets() != 0);
  mKeepUnfinished->setChecked(data.KeepUnfinished() != 0);
  auto* table = new QVBoxLayout;
  for (QCheckBox* c : {mFitTable, mMarkTargets, mKeepUnfinished}) table->addWidget(c);

  mExport = new QPushButton(QStringLiteral("Export Statistics"));
  mClearStat = new QPushButton(QStringLiteral("Clear Statistics"));
  auto* stats = new QHBoxLayout;
  stats->addWidget(mExport);
  stats->addWidget(mClearStat);
  stats->addStretch(1);

  auto* page = new QWidget;
  auto* box = new QVBoxLayout(page);
  box->addWidget(Frame(QStringLiteral("Recent List"), recent));
  box->addWidget(Frame(QStringLiteral("Random Range"), random));
  box->addWidget(Frame(QStringLiteral("Status Display"), show));
  box->addWidget(Frame(QStringLiteral("Table"), table));
  box->addWidget(Frame(QStringLiteral("Game Statistics"), stats));
  box->addStretch(1);

  // These take effect at once and stay even when the dialog is cancelled.
  connect(mTime, &QCheckBox::clicked, this, [&data](bool on) { data.SetShowTime(on ? 1 : 0); });
  connect(mScore, &QCheckBox::clicked, this, [&data](bool on) { data.SetShowScore(on ? 1 : 0); });
  connect(mMoves, &QCheckBox::clicked, this, [&data](bool on) { data.SetShowMoves(on ? 1 : 0); });
  connect(mFitTable, &QCheckBox::clicked, this, [&data](bool on) { data.SetFitTable(on ? 1 : 0); });
  connect(mMarkTargets, &QCheckBox::clicked, this, [&data](bool on) { data.SetMarkTargets(on ? 1 : 0); });
  connect(mKeepUnfinished, &QCheckBox::clicked, this, [&data](bool on) { data.SetKeepUnfinished(on ? 1 : 0); });
  connect(mWinnable, &QCheckBox::clicked, this, [&data](bool on) { data.SetWinnableOnly(on ? 1 : 0); });
  // activated fires only on the player's choice, so the setCurrentIndex above stores nothing.
  // Choosing index 0 stores range 1.
  connect(mRange, &QComboBox::activated, this,
          [&data](int index) { data.SetRangeIndex(static_cast<int16_t>(index + 1)); });
  connect(mClearRecent, &QPushButton::clicked, this, &frmCustomize::ClearRecent);
  // Each click gets its own records host, titled with the product name and parented to this
  // dialog.
  connect(mClearStat, &QPushButton::clicked, this, [this] {
    DialogRecordsHost host(mCtx.Data.ProdName(), this);
    mCtx.Score.ClearStat(host);
  });
  connect(mExport, &QPushButton::clicked, this, [this] {
    DialogRecordsHost host(mCtx.Data.ProdName(), this);
    mCtx.Score.ExportStat(host);
  });
  return page;
}

// Asks first; No leaves both the list and the button as they are.
void frmCustomize::ClearRecent() {
  if (!Ask::YesNo(this, QStringLiteral("Are you sure you want to clear the Recent Games List ?"))) return;
  mCtx.Data.ClearRecent();
  // Once cleared, nothing is left to clear, so the button stays off for the rest of this dialog.
  mClearRecent->setEnabled(false);
  Ask::Tell(this, QStringLiteral("Recent Games List has been Cleared."));
}

// ---- Background ----------------------------------------------------------

QWidget* frmCustomize::BackgroundTab() {
  // Copied so that the tree, the fade box and the colour chooser can change them until Ok stores
  // them.
  mPendingBG = mCtx.Data.BGIndex();
  mPendingFade = mCtx.Data.Fade();
  mPendingColor = mCtx.Data.CustomColor();

  mBGTree = Tree("tvBGround");
  mBGPreview = new PreviewSurface(mCtx.Data);
  mBGPreview->setObjectName(QStringLiteral("Picture1"));
  mColors = new QPushButton(QStringLiteral("Colors.."));
  mColors->setObjectName(QStringLiteral("cmdCustom"));
  mFade = new QCheckBox(QStringLiteral("Fade Background"));
  mFade->setObjectName(QStringLiteral("chkFade"));
  // Only the stored value 1 counts as fading.
  mFade->setChecked(mPendingFade == 1);

  auto* previewBox = new QVBoxLayout;
  previewBox->addWidget(mBGPreview, 1);
  auto* controls = new QHBoxLayout;
  controls->addWidget(mColors);
  controls->addWidget(mFade);
  controls->addStretch(1);
  previewBox->addLayout(controls);

  auto* page = new QWidget;
  auto* box = new QHBoxLayout(page);
  box->addWidget(mBGTree);
  box->addWidget(Frame(QStringLiteral("Preview"), previewBox), 1);

  // Built before the connection below, so choosing the stored node does not call BackgroundChosen.
  // Its preview update would otherwise reach the deck preview before DecksTab creates it.
  BuildBackgroundTree();
  // The colour button serves only the custom colour. Fading applies to kCustomColorBG and the
  // numbers above it; lower numbers leave it off.
  mColors->setEnabled(mPendingBG == kCustomColorBG);
  mFade->setEnabled(mPendingBG >= kCustomColorBG);
  connect(mBGTree, &QTreeWidget::currentItemChanged, this, &frmCustomize::BackgroundChosen);
  connect(mFade, &QCheckBox::clicked, this, [this](bool on) {
    mPendingFade = on ? 1 : 0;
    ShowPreviews();
  });
  connect(mColors, &QPushButton::clicked, this, &frmCustomize::ChooseColor);
  return page;
}

void frmCustomize::BuildBackgroundTree() {
  auto* root = new QTreeWidgetItem(mBGTree, {QStringLiteral("Backgrounds")});
  root->setIcon(0, DialogIcons::Root());
  QTreeWidgetItem* colors = Node(root, QStringLiteral("Colors"), DialogIcons::Folder());
  Leaf(colors, QStringLiteral("Custom Color"), kCustomColorBG);
  for (int n = kFirstNamedColor; n < kFirstNamedColor + kOfferedNamedColors; ++n) {
    // Numbers with no named colour are skipped.
    if (const auto named = NamedColorOf(n)) Leaf(colors, named->name, n);
  }
  AddPictureGroups(root, BackgroundGroups());
  root->setExpanded(true);
  // A stored number that names no background is drawn as the default one:
  // the dialog shows that one chosen.
  if (!BackgroundNode(mPendingBG)) mPendingBG = keys::kBGIndex.fallback;
  // Still null when even the default number has no node, and then no item is chosen.
  if (QTreeWidgetItem* chosen = BackgroundNode(mPendingBG)) {
    mBGTree->setCurrentItem(chosen);
    mBGTree->scrollToItem(chosen);
  }
}

QTreeWidgetItem* frmCustomize::BackgroundNode(int bgIndex) const { return FindNumber(mBGTree, bgIndex); }

void frmCustomize::BackgroundChosen(QTreeWidgetItem* node) {
  // Both start off, so choosing a root or group node, which carries no number, leaves them
  // disabled and the pending background unchanged.
  mColors->setEnabled(false);
  mFade->setEnabled(false);
  if (!node) return;
  const QVariant number = node->data(0, kNumberRole);
  if (!number.isValid()) return;
  // Saved before the preview update so the redraw uses the new number.
  mPendingBG = number.toInt();
  ShowPreviews();
  mColors->setEnabled(mPendingBG == kCustomColorBG);
  mFade->setEnabled(mPendingBG >= kCustomColorBG);
}

void frmCustomize::ChooseColor() {
  // The colour is held packed in an int32_t; it is unpacked for the chooser and packed back on a
  // choice.
  const QColor current = UnpackColor(mPendingColor);
  // A cancelled chooser keeps the colour the player had.
  const auto chosen = Ask::ChooseColor(this, current);
  if (!chosen) return;
  mPendingColor = PackColor(*chosen);
  ShowPreviews();
}

// Both previews draw the same pending background; the deck preview adds its back on top.
void frmCustomize::ShowPreviews() {
  mBGPreview->SetBackground(mPendingBG, mPendingFade, mPendingColor);
  mDeckPreview->SetBackground(mPendingBG, mPendingFade, mPendingColor);
}

// ---- Decks -------------------------------------------------------------------

QWidget* frmCustomize::DecksTab() {
  mPendingDeck = mCtx.Data.DeckIndex();
  mDeckTree = Tree("tvDeck");
  mDeckPreview = new PreviewSurface(mCtx.Data);
  mDeckPreview->setObjectName(QStringLiteral("picDeckBack"));
  auto* previewBox = new QVBoxLayout;
  previewBox->addWidget(mDeckPreview, 1);

  auto* page = new QWidget;
  auto* box = new QHBoxLayout(page);
  box->addWidget(mDeckTree);
  box->addWidget(Frame(QStringLiteral("Preview"), previewBox), 1);

  // Both previews exist only from here on, so this is the first time either draws the pending
  // background.
  ShowPreviews();
  mDeckPreview->SetDeck(mPendingDeck);
  // Built before the connection, so BuildDeckTree shows the stored deck by calling DeckChosen
  // directly.
  BuildDeckTree();
  connect(mDeckTree, &QTreeWidget::currentItemChanged, this, &frmCustomize::DeckChosen);
  return page;
}

void frmCustomize::BuildDeckTree() {
  auto* root = new QTreeWidgetItem(mDeckTree, {QStringLiteral("Decks")});
  root->setIcon(0, DialogIcons::Root());
  AddPictureGroups(root, DeckGroups());
  root->setExpanded(true);
  if (!DeckNode(mPendingDeck)) mPendingDeck = keys::kDeckIndex.fallback;  // drawn as the default back
  if (QTreeWidgetItem* chosen = DeckNode(mPendingDeck)) {
    mDeckTree->setCurrentItem(chosen);
    mDeckTree->scrollToItem(chosen);
    DeckChosen(chosen);
  }
}

QTreeWidgetItem* frmCustomize::DeckNode(int deckIndex) const { return FindNumber(mDeckTree, deckIndex); }

void frmCustomize::DeckChosen(QTreeWidgetItem* node) {
  if (!node) return;
  const QVariant number = node->data(0, kNumberRole);
  // Root and group nodes carry no number and leave the chosen deck as it was.
  if (!number.isValid()) return;
  mPendingDeck = number.toInt();
  mDeckPreview->SetDeck(mPendingDeck);
}

// ---- Animation and sounds ---------------------------------------------------

QWidget* frmCustomize::SoundsTab() {
  const cData& data = mCtx.Data;
  static const char* const kFrames[4] = {"Card Moving Speed", "Undo/Redo Speed", "Undoall/Redoall Speed",
                                         "Replay Speed"};
  // Stored step counts in kFrames' order: card, undo, undo-all and replay. The sliders and Ok keep
  // this order too.
  const int16_t steps[4] = {data.CardSpeed(), data.UndoSpeed(), data.UndoallSpeed(), data.ReplaySpeed()};
  auto* speeds = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("Slider%1").arg(i + 1));
    // The slider value is kMaxSteps minus the stored count, so a count of 2 sits two steps from
    // the right end. Counts outside 0 to kMaxSteps are first clamped to the nearer end.
    slider->setRange(0, kMaxSteps);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(5);
    slider->setMinimumWidth(220);
    // Fewer steps glide faster, so the right end is the fast one.
    slider->setValue(kMaxSteps - std::clamp<int>(steps[i], 0, kMaxSteps));
    mSliders[static_cast<std::size_t>(i)] = slider;
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Slow")));
    row->addWidget(slider, 1);
    row->addWidget(new QLabel(QStringLiteral("Fast")));
    speeds->addWidget(Frame(QLatin1String(kFrames[i]), row));
  }
  speeds->addStretch(1);

  mSounds = new QTreeWidget;
  mSounds->setObjectName(QStringLiteral("lvSound"));
  mSounds->setHeaderLabels({QStringLiteral("Select Sound")});
  mSounds->setRootIsDecorated(false);
  mSounds->setMinimumWidth(180);
  // One checkable row per kSounds entry, in kSounds order; Ok matches rows to settings by that
  // position.
  for (const SoundSetting& s : kSounds) {
    auto* item = new QTreeWidgetItem(mSounds, {QLatin1String(s.label)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Any nonzero stored value shows as checked.
    item->setCheckState(0, data.ReadDataInt(s.setting) != 0 ? Qt::Checked : Qt::Unchecked);
  }

  auto* page = new QWidget;
  auto* box = new QHBoxLayout(page);
  box->addLayout(speeds, 1);
  box->addWidget(mSounds);
  return page;
}

// ---- OK ----------------------------------------------------------------------

void frmCustomize::Ok() {
  cData& data = mCtx.Data;
  // Turns a slider position back into a step count, the inverse of the setup: the right end gives
  // a count of 0.
  const auto steps = [this](int n) { return static_cast<int16_t>(kMaxSteps - Slider(n)->value()); };
  data.SetCardSpeed(steps(1));
  data.SetUndoSpeed(steps(2));
  data.SetUndoallSpeed(steps(3));
  data.SetReplaySpeed(steps(4));
  // Stops at the shorter of the row list and kSounds, so every row written has a setting.
  for (int i = 0; i < mSounds->topLevelItemCount() && i < int(kSounds.size()); ++i) {
    const bool on = mSounds->topLevelItem(i)->checkState(0) == Qt::Checked;
    // Written as cData's kTrue or kFalse rather than as the bool itself.
    data.WriteDataInt(kSounds[static_cast<std::size_t>(i)].setting, on ? cData::kTrue : cData::kFalse);
  }
  // The pending picture choices are stored only here, so Cancel leaves them as they were.
  data.SetBGIndex(static_cast<int16_t>(mPendingBG));
  data.SetFade(static_cast<int16_t>(mPendingFade));
  data.SetCustomColor(mPendingColor);
  data.SetDeckIndex(static_cast<int16_t>(mPendingDeck));
  // Lets the main window redraw the table and the card backs with the values just stored.
  if (mCtx.AppearanceChanged) mCtx.AppearanceChanged();
  accept();
}

}  // namespace lumbra
