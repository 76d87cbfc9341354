#include "frmMain.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

#include "Ask.h"
#include "CardTable.h"
#include "CounterMenuBar.h"
#include "HelpWindow.h"
#include "SolverControls.h"
#include "WindowPlacement.h"
#include "ProductArt.h"
#include "ToolIcons.h"
#include "cSound.h"
#include "cData.h"
#include "cTrans.h"
#include "frmAbout.h"
#include "frmFinish.h"
#include "frmHistory.h"
#include "frmChoose.h"
#include "frmCustomize.h"
#include "frmGameStat.h"
#include "frmGamesWizard.h"
#include "frmHighScore.h"
#include "frmLogStat.h"
#include "frmOrgFav.h"
#include "frmPlayFav.h"
#include "frmPlayers.h"
#include "frmSelect.h"
#include "frmSesStat.h"
#include "cScore.h"
#include "mCounters.h"
#include "mSelect.h"
#include "TimeText.h"

namespace lumbra {

using namespace item;

namespace {
constexpr int kToolbarBand = 380;  // twips
}  // namespace

frmMain::frmMain(Services& services, QWidget* parent)
    : QMainWindow(parent), GameHost(services.data), mServices(services), mData(services.data) {
  DialogPlacer::Install(this);
  setMenuBar(new CounterMenuBar);
  auto* central = new QWidget;
  setCentralWidget(central);
  mToolbar = new QToolBar(central);
  mToolbar->setIconSize(QSize(16, 16));
  mToolbar->setMovable(false);
  // The table area beside a table narrower than the window is dark; the
  // toolbar keeps the light colours of the menu bar above it.
  mPicMain = new QWidget(central);
  mPicMain->setAutoFillBackground(true);
  QPalette pal = mPicMain->palette();
  pal.setColor(QPalette::Window, QColor(24, 32, 26));
  mPicMain->setPalette(pal);
  mCardTable = new CardTable(mData, mPicMain);
  BuildMenus();
  BuildToolbar();

  // Nothing runs at rest: the states are refreshed only after something
  // that can change them, and the clock only while it has a game to time.
  tmrMain.setInterval(100);
  tmrMain.setSingleShot(true);
  tmrTime.setSingleShot(true);
  tmrTime.setTimerType(Qt::PreciseTimer);
  tmrForward.setInterval(500);
  tmrBackward.setInterval(500);
  connect(&tmrMain, &QTimer::timeout, this, [this] {
    const std::optional<StateInputs> before = mShownStates;
    UpdateStates();
    ClockTick();  // the move count follows the moves
    // Cards may still be moving: look again until a refresh finds nothing new.
    if (mShownStates != before) tmrMain.start();
  });
  connect(&tmrTime, &QTimer::timeout, this, &frmMain::ClockTick);
  connect(&tmrForward, &QTimer::timeout, this, &frmMain::ForwardTick);
  connect(&tmrBackward, &QTimer::timeout, this, &frmMain::BackwardTick);

  StartServices();
  mSolver = std::make_unique<SolverControls>(
      SolverControls::Window{this, mData, Table(), mServices.custom, *mCardTable,
                             [this](const QString& gName, const DealNumber& number) { return NewGame(gName, number); },
                             [this](int32_t step) { UndoTo(step); }},
      SolverControls::Items{mGame(kShowVerdict), mGame(kHint), mGame(kUndoToWinnable), Button(kHintButton)});
  setWindowTitle(mData.ProdName());
  mHelp(kAbout)->setText(QStringLiteral("&About ") + mData.ProdName() + QStringLiteral("..."));
  resize(FirstSize());
  UpdateStates();
  qApp->installEventFilter(this);
}

frmMain::~frmMain() { ShutDown(); }

namespace {
// Undo All, Redo All and Replay All: the whole window is painted at every
// step, and a click or a key shows the rest at once.
class LongAnimation {
 public:
  explicit LongAnimation(CardTable& table) : mTable(table) { mTable.BeginLong(); }
  ~LongAnimation() { mTable.EndLong(); }
  LongAnimation(const LongAnimation&) = delete;
  LongAnimation& operator=(const LongAnimation&) = delete;

 private:
  CardTable& mTable;
};

// One row per menu item: its menu, its number there, caption, shortcut and
// the command it runs. A row without a caption is a separator.
struct MenuRow {
  Menu menu;
  int position;
  const char* caption = nullptr;
  QKeyCombination key = Qt::Key_unknown;
  void (frmMain::*command)() = nullptr;
};

const char* const kMenuTitles[kMenus] = {"&File", "&Game", "&Replay", "Fa&vorites", "&Statistics", "&Tools", "&Help"};
}  // namespace

void frmMain::BuildMenus() {
  using F = frmMain;
  static const MenuRow kRows[] = {
      {Menu::File, kNewGame, "&New Game", Qt::Key_F2, &F::NewGameCommand},
      {Menu::File, kSelectGame, "&Select Game", Qt::Key_F3, &F::ShowSelectGame},
      {Menu::File, 3},
      {Menu::File, kRestartGame, "&Restart Game", Qt::CTRL | Qt::Key_F2, &F::RestartGame},
      {Menu::File, kCloseGame, "&Close Game", Qt::Key_F12, &F::CloseGame},
      {Menu::File, 6},
      {Menu::File, kSelectNumber, "Select a N&umber", Qt::CTRL | Qt::Key_F12, &F::ShowSelectNumber},
      {Menu::File, 8},
      {Menu::File, kRecentGames, "Recent &Games"},  // the submenu FillRecent fills
      {Menu::File, 10},
      {Menu::File, kExit, "E&xit", Qt::Key_unknown, &F::Exit},

      {Menu::Game, kUndo, "&Undo", Qt::CTRL | Qt::Key_Z, &F::Undo},
      {Menu::Game, kRedo, "&Redo", Qt::CTRL | Qt::Key_X, &F::Redo},
      {Menu::Game, 3},
      {Menu::Game, kAutoplay, "&Autoplay", Qt::Key_F7, &F::ToggleAutoplay},
      {Menu::Game, 5},
      {Menu::Game, kUndoAll, "U&ndo All", Qt::CTRL | Qt::Key_C, &F::UndoAll},
      {Menu::Game, kRedoAll, "R&edo All", Qt::CTRL | Qt::Key_V, &F::RedoAll},
      {Menu::Game, 8},
      {Menu::Game, kViewToolbar, "View &Toolbar", Qt::Key_unknown, &F::ToggleToolbar},
      {Menu::Game, kShowVerdict, "Show &Verdict", Qt::Key_unknown, &F::ToggleVerdict},
      {Menu::Game, kFullScreen, "&Full Screen", Qt::Key_F11, &F::ToggleFullScreen},
      {Menu::Game, 12},
      {Menu::Game, kDealRow, "&Deal a Row", Qt::Key_D, &F::DealRow},
      {Menu::Game, kHint, "&Hint", Qt::Key_H, &F::Hint},
      {Menu::Game, kUndoToWinnable, "Undo to Last &Winnable Position", Qt::Key_unknown, &F::UndoToWinnable},

      {Menu::Replay, kForward, "&Forward", Qt::SHIFT | Qt::Key_F1, &F::ReplayForward},
      {Menu::Replay, kBack, "&Back", Qt::SHIFT | Qt::Key_F2, &F::ReplayBack},
      {Menu::Replay, 3},
      {Menu::Replay, kReplayAll, "Replay &All", Qt::Key_unknown, &F::ReplayAll},
      {Menu::Replay, 5},
      {Menu::Replay, kStop, "Sto&p", Qt::Key_unknown, &F::StopReplay},

      {Menu::Fav, kAddFavorite, "&Add to Favorites", Qt::CTRL | Qt::Key_A, &F::AddToFavorites},
      {Menu::Fav, kOrganizeFavorites, "&Organize Favorites", Qt::CTRL | Qt::Key_F, &F::ShowOrganizeFavorites},
      {Menu::Fav, 3},
      {Menu::Fav, kPlayFavorite, "&Play from Favorites", Qt::CTRL | Qt::Key_P, &F::ShowPlayFavorites},

      {Menu::Stat, kGameStatistics, "&Game Statistics", Qt::Key_F4, &F::ShowGameStatistics},
      {Menu::Stat, kSessionStatistics, "&Session Statistics", Qt::Key_unknown, &F::ShowSessionStatistics},
      {Menu::Stat, 3},
      {Menu::Stat, kHighScores, "&High Scores", Qt::Key_F9, &F::ShowHighScores},
      {Menu::Stat, 5},
      {Menu::Stat, kLogStatistics, "&Log Statistics", Qt::Key_unknown, &F::ShowLogStatistics},

      {Menu::Tools, kCustomize, "&Customize", Qt::CTRL | Qt::Key_U, &F::ShowCustomize},
      {Menu::Tools, 2},
      {Menu::Tools, kPlayers, "&Players", Qt::CTRL | Qt::Key_L, &F::ShowPlayers},
      {Menu::Tools, 4},
      {Menu::Tools, kHistory, "&History", Qt::CTRL | Qt::Key_H, &F::ShowHistory},
      {Menu::Tools, 6},
      {Menu::Tools, kGameWizard, "&Game Wizard", Qt::CTRL | Qt::Key_G, &F::ShowGameWizard},

      {Menu::Help, kRules, "&Rules", Qt::Key_F1, &F::ShowHelp},
      {Menu::Help, kContents, "&Contents", Qt::Key_unknown, &F::ShowContents},
      {Menu::Help, 3},
      {Menu::Help, kAbout, "About", Qt::Key_unknown, &F::ShowAbout},
  };

  QMenuBar* bar = menuBar();
  std::array<QMenu*, kMenus> menus{};
  for (int m = 0; m < kMenus; ++m)
    menus[static_cast<std::size_t>(m)] = bar->addMenu(QString::fromLatin1(kMenuTitles[m]));
  for (const MenuRow& row : kRows) {
    QMenu* menu = menus[static_cast<std::size_t>(row.menu)];
    QAction*& slot = mItems[static_cast<std::size_t>(row.menu)][static_cast<std::size_t>(row.position)];
    if (!row.caption) {
      slot = menu->addSeparator();
    } else if (!row.command) {
      QMenu* recent = menu->addMenu(QString::fromLatin1(row.caption));
      slot = recent->menuAction();
      for (int n = 1; n <= 5; ++n) {
        QAction* a = recent->addAction(QString());
        a->setVisible(n == 1);
        connect(a, &QAction::triggered, this, [this, n] { PlayRecent(n); });
        mRecentItems[static_cast<std::size_t>(n)] = a;
      }
    } else {
      slot = menu->addAction(QString::fromLatin1(row.caption));
      if (row.key.key() != Qt::Key_unknown) slot->setShortcut(row.key);
      connect(slot, &QAction::triggered, this, row.command);
    }
  }

  mGame(kAutoplay)->setCheckable(true);
  mGame(kViewToolbar)->setCheckable(true);
  mGame(kFullScreen)->setCheckable(true);
  mReplay(kStop)->setEnabled(false);
  // Hidden from the menu, reached by F1 and the toolbar's Help button. A
  // hidden action's own shortcut is switched off, so F1 gets one of its own.
  mHelp(kRules)->setVisible(false);
  connect(new QShortcut(mHelp(kRules)->shortcut(), this), &QShortcut::activated, mHelp(kRules), &QAction::trigger);

  for (auto& gap : mGaps) {
    gap = bar->addAction(QString());
    gap->setEnabled(false);
  }
  for (auto& d : mDisplays) d = bar->addAction(QString());
}

// Every other window is modal over the main window and built afresh.
template <class Make>
void frmMain::OpenModal(Make make) {
  if (Table().Dealing()) return;
  auto dlg = make();
  if (!dlg) return;
  dlg->exec();
  UpdateStates();
}

void frmMain::ShowSelectGame() {
  OpenModal([this]() -> std::unique_ptr<frmSelect> {
    // The selection window start-up shows does not wait: while it is still
    // open, bring it forward instead of opening a second one.
    if (auto* shown = findChild<frmSelect*>(QString(), Qt::FindDirectChildrenOnly); shown && shown->isVisible()) {
      shown->raise();
      shown->activateWindow();
      return nullptr;
    }
    return std::make_unique<frmSelect>(Context(), this);
  });
}

void frmMain::ShowSelectNumber() {
  OpenModal([this] { return std::make_unique<frmChoose>(Context(), this); });
}
void frmMain::ShowOrganizeFavorites() {
  OpenModal([this] { return std::make_unique<frmOrgFav>(Context(), this); });
}
void frmMain::ShowPlayFavorites() {
  OpenModal([this] { return std::make_unique<frmPlayFav>(Context(), this); });
}
void frmMain::ShowGameStatistics() {
  OpenModal([this] { return std::make_unique<frmGameStat>(mData, Score(), this); });
}
void frmMain::ShowSessionStatistics() {
  OpenModal([this] { return std::make_unique<frmSesStat>(mData, Score(), this); });
}
void frmMain::ShowHighScores() {
  OpenModal([this] { return std::make_unique<frmHighScore>(mData, Score(), this); });
}
void frmMain::ShowLogStatistics() {
  OpenModal([this] { return std::make_unique<frmLogStat>(mData, Score(), this); });
}
void frmMain::ShowCustomize() {
  OpenModal([this] { return std::make_unique<frmCustomize>(Context(), this); });
}
void frmMain::ShowPlayers() {
  OpenModal([this] { return std::make_unique<frmPlayers>(Context(), this); });
}
void frmMain::ShowGameWizard() {
  OpenModal([this] { return std::make_unique<frmGamesWizard>(Context(), this); });
}

void frmMain::BuildToolbar() {
  struct Spec {
    const char* key;
    const char* tip;
    QAction* command;
  };
  const Spec specs[19] = {
      {},
      {"New", "New Game", mFile(kNewGame)},
      {"Select", "Select Game", mFile(kSelectGame)},
      {"Restart", "Restart Game", mFile(kRestartGame)},
      {},
      {"Autoplay", "Autoplay", mGame(kAutoplay)},
      {},
      {"Undo", "Undo", mGame(kUndo)},
      {"Redo", "Redo", mGame(kRedo)},
      {},
      {"Back", "Replay Back", mReplay(kBack)},
      {"ReplayStop", "Replay Stop", mReplay(kStop)},
      {"Forward", "Replay Forward", mReplay(kForward)},
      {},
      {"Statistics", "Statistics", mStat(kGameStatistics)},
      {},
      {"Help", "Help", mHelp(kRules)},
      {},
      {"Hint", "Hint (H)", mGame(kHint)},
  };
  for (int n = 1; n <= kHintButton; ++n) {
    const Spec& s = specs[n];
    if (!s.key) {
      mButtons[static_cast<std::size_t>(n)] = mToolbar->addSeparator();
      continue;
    }
    QAction* b = mToolbar->addAction(ToolIcon(QString::fromLatin1(s.key)), QString::fromLatin1(s.tip));
    b->setObjectName(QString::fromLatin1(s.key));
    b->setToolTip(QString::fromLatin1(s.tip));
    QAction* command = s.command;
    connect(b, &QAction::triggered, command, [command] { command->trigger(); });
    mButtons[static_cast<std::size_t>(n)] = b;
  }
  Button(kAutoplayButton)->setCheckable(true);
}

void frmMain::StartServices() {
  mServices.Start();
  mServices.Attach(*mCardTable, *this);
  mCardTable->CreateSprites(Table());
  FillRecent();
  Layout();
  SetBG();
  mSound = std::make_unique<cSound>(mData);
  // A card pressed during a replay takes the game back from it: the
  // player's move is recorded like any other and the replay ends there.
  // Replay All is the exception: a press makes it show its end at once.
  connect(mCardTable, &CardTable::Pressed, this, [this] {
    if (mReplayingAll && tmrForward.isActive())
      FinishReplayAll();
    else
      StopReplay();
  });
  // A long glide keeps the event loop waiting; the clock goes on meanwhile.
  connect(mCardTable, &CardTable::AnimationTick, this, &frmMain::ClockTick);
  mCardTable->setFocus();
}

void frmMain::SetBG() { mCardTable->SetBG(); }

void frmMain::LetEventsRun() {
  StatesMayChange();
  mCardTable->RepaintNow();
  QApplication::processEvents();
}

void frmMain::OnPlaySound(const QString& name) {
  if (mSound) mSound->PlaySound(name);
}

void frmMain::ShutDown() {
  if (mShutDown) return;
  mShutDown = true;
  if (qApp) qApp->removeEventFilter(this);
  tmrMain.stop();
  tmrTime.stop();
  StopReplay();
  if (mHelpWindow) mHelpWindow->close();
  // No answer of the solver may reach a table that is going away.
  mSolver.reset();
  // The services outlive the window: nothing may call back into it.
  mServices.Detach();
  delete mCardTable;
  mCardTable = nullptr;
  mSound.reset();
}

// ---- Layout ---------------------------------------------------------------

QSize frmMain::FirstSize() const {
  const QSize chrome(
      4, menuBar()->sizeHint().height() + kToolbarBand / kTwipsPerPixel + (mSolver ? mSolver->LineHeight() : 0));
  const QSize fixed = CardTable::FixedSize() + chrome;
  const QScreen* where = screen();
  if (!where) return fixed;
  // Room for the window's frame and the desktop's panels around it.
  const QSize room = where->availableGeometry().size() * 0.9;
  if (mData.FitTable() == 0) return fixed.boundedTo(room);
  const qreal scale = CardTable::FitScale(room - chrome, 1.0);
  return CardTable::FixedSize() * scale + chrome;
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
  FitCounters();
}

void frmMain::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (mPainted) return;
  mPainted = true;
  // The clips load once the window is on the screen, well before the first
  // deal's "Start" sound.
  QTimer::singleShot(0, this, [this] {
    if (mSound) mSound->Preload();
  });
}

void frmMain::Layout() {
  if (!mCardTable) return;
  QWidget* inner = centralWidget();
  const int band = kToolbarBand * mData.ShowToolbar();
  const int bandPx = qRound(band / double(kTwipsPerPixel));
  mToolbar->setVisible(mData.ShowToolbar() != 0);
  mToolbar->setGeometry(0, 0, inner->width(), bandPx);
  if (!isMinimized()) mPicMain->setGeometry(0, bandPx, inner->width(), qMax(0, inner->height() - bandPx));
  mCardTable->SetFit(mData.FitTable() != 0);
  if (mCardTable->Fit()) {
    mCardTable->setGeometry(mPicMain->rect());
    return;
  }
  // The fixed table keeps its size, hangs from the top and is centred across.
  const double leftTwips = (mPicMain->width() * double(kTwipsPerPixel) - kTableWidth) / 2 - 20;
  mCardTable->move(qRound(leftTwips / kTwipsPerPixel), 0);
}

// ---- States -----------------------------------------------------------------

void frmMain::UpdateStates() {
  if (mShutDown) return;
  if (mSolver) mSolver->Refresh(mData.GameRunning() && !ReplayRunning() && !mDealing && !Table().Dealing());
  const cTrans& journal = Table().Journal();
  StateInputs now{.running = mData.GameRunning(),
                  .replay = ReplayRunning(),
                  .dealing = mDealing,
                  .undo = journal.UndoPossible(),
                  .redo = journal.RedoPossible(),
                  .stopOffered = mReplay(kStop)->isEnabled(),
                  .disAutoPlay = mServices.games.DisAutoPlay(),
                  .storeRevision = mData.Revision(),
                  .autoplayChecked = mGame(kAutoplay)->isChecked(),
                  .autoplayButtonChecked = Button(kAutoplayButton)->isChecked(),
                  .toolbarChecked = mGame(kViewToolbar)->isChecked()};
  if (mShownStates && now == *mShownStates) return;
  if (!mShownStates || mShownStates->storeRevision != now.storeRevision) {
    mAutoplayOn = mData.Autoplay() != 0;
    mToolbarOn = mData.ShowToolbar() != 0;
    FillRecent();
  }

  const bool running = now.running;
  const bool replay = now.replay;
  mGame(kViewToolbar)->setChecked(mToolbarOn);
  for (QAction* a : {mFile(kRestartGame), mFile(kCloseGame), mFav(kAddFavorite), mTools(kHistory)})
    a->setEnabled(running && !mDealing);
  mGame(kAutoplay)->setChecked(mAutoplayOn);
  mGame(kAutoplay)->setEnabled(~now.disAutoPlay != 0);
  const bool steps = running && !replay && !mDealing;
  mGame(kUndo)->setEnabled(steps && now.undo);
  mGame(kUndoAll)->setEnabled(steps && now.undo);
  mGame(kRedo)->setEnabled(steps && now.redo);
  mGame(kRedoAll)->setEnabled(steps && now.redo);
  mReplay(kForward)->setEnabled(steps && now.redo);
  mReplay(kBack)->setEnabled(steps && now.undo);
  mReplay(kReplayAll)->setEnabled(steps && (now.undo || now.redo));
  mFile(kNewGame)->setEnabled(!mDealing);
  for (int n = 1; n <= 5; ++n) mRecent(n)->setEnabled(!mDealing);

  Button(kNewButton)->setEnabled(mFile(kNewGame)->isEnabled());
  Button(kRestartButton)->setEnabled(mFile(kRestartGame)->isEnabled());
  Button(kUndoButton)->setEnabled(mGame(kUndo)->isEnabled());
  Button(kRedoButton)->setEnabled(mGame(kRedo)->isEnabled());
  Button(kBackButton)->setEnabled(mReplay(kBack)->isEnabled());
  Button(kStopButton)->setEnabled(mReplay(kStop)->isEnabled());
  Button(kForwardButton)->setEnabled(mReplay(kForward)->isEnabled());
  Button(kAutoplayButton)->setEnabled(mGame(kAutoplay)->isEnabled());
  Button(kAutoplayButton)->setChecked(mAutoplayOn);

  // No other game starts and no window opens while the cards are dealt.
  for (QAction* a : {mFile(kSelectGame), mFile(kSelectNumber), mFav(kOrganizeFavorites), mFav(kPlayFavorite),
                     mStat(kGameStatistics), mStat(kSessionStatistics), mStat(kHighScores), mStat(kLogStatistics),
                     mTools(kCustomize), mTools(kPlayers), mTools(kGameWizard)})
    a->setEnabled(!mDealing);
  Button(kSelectButton)->setEnabled(mFile(kSelectGame)->isEnabled());
  Button(kStatisticsButton)->setEnabled(mStat(kGameStatistics)->isEnabled());

  // Taken again after the changes: the check marks now follow the store.
  now.autoplayChecked = mGame(kAutoplay)->isChecked();
  now.autoplayButtonChecked = Button(kAutoplayButton)->isChecked();
  now.toolbarChecked = mGame(kViewToolbar)->isChecked();
  const bool started = !mShownStates || mShownStates->running != now.running;
  mShownStates = now;
  if (started) ClockTick();  // shows or clears the counters, starts or stops the clock
}

void frmMain::FillRecent() {
  static const char* const kPrefix[6] = {"", "&1 ", "&2 ", "&3 ", "&4 ", "&5 "};
  for (int n = 1; n <= 5; ++n) {
    const QString g = mData.GetRecent(n);
    QAction* item = mRecent(n);
    const QString caption = g.isEmpty() ? QString() : QString::fromLatin1(kPrefix[n]) + g;
    if (item->text() != caption) item->setText(caption);
    if (n >= 2) item->setVisible(!g.isEmpty());
  }
}

void frmMain::ClockTick() {
  if (mShutDown) return;
  mCounters = mServices.counters.ClockTick();
  FitCounters();
  SyncClock();
}

void frmMain::FitCounters() {
  // Whole captions while they fit beside the menus; in a narrower window
  // the gap before them goes first, then their names, so the values never
  // go behind the menu bar's overflow button.
  // A text that keeps its room repaints only its own item (the clock's
  // every second); the bar lays itself out only when the room changes.
  auto* bar = static_cast<CounterMenuBar*>(menuBar());
  const int margin = style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                     style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
  const QRect room = bar->rect().adjusted(margin, 0, -margin, 0);
  for (int form = 0; form < 3; ++form) {
    for (QAction* gap : mGaps) gap->setVisible(form == 0);
    const bool named = form < 2;
    bar->SetItemText(mScore(), named ? mCounters.Score : mCounters.ScoreValue);
    bar->SetItemText(mTime(), named ? mCounters.Time : mCounters.TimeValue);
    bar->SetItemText(mMoves(), named ? mCounters.Moves : mCounters.MovesValue);
    if (std::all_of(mDisplays.begin(), mDisplays.end(),
                    [&](QAction* d) { return d->text().isEmpty() || room.contains(bar->actionGeometry(d)); }))
      return;
  }
}

void frmMain::SyncClock() {
  if (mShutDown || !mData.GameRunning() || !isVisible() || isMinimized()) {
    tmrTime.stop();
    return;
  }
  // Wake just after the game's time turns to its next whole second, so the
  // display never lags and the clock wakes once a second, not more.
  const qint64 ms = mData.GameStartTime().msecsTo(QDateTime::currentDateTime());
  tmrTime.start(ms < 0 ? 1000 : int(1000 - ms % 1000) + 5);
}

void frmMain::StatesMayChange() {
  if (!mShutDown && !tmrMain.isActive()) tmrMain.start();
}

// ---- Lifecycle --------------------------------------------------------------

bool frmMain::MayChangeGame() const { return !mShutDown && !mServices.table.Dealing(); }

void frmMain::Report(const QString& message) {
  if (!message.isEmpty()) QMessageBox::warning(this, mData.ProdName(), message);
}

bool frmMain::NewGame(const QString& gName, const DealNumber& gameNo, const QString& player) {
  if (!MayChangeGame()) return false;
  StopReplay();
  mDealing = true;
  UpdateStates();
  const GameAction a = mServices.life.NewGame(gName, gameNo, player);
  mDealing = false;
  if (mCloseAfterDeal) {
    // The window was closed while the cards were dealt: clearing the table
    // stopped the deal, so that game never began; now close for real.
    close();
    return true;
  }
  UpdateStates();
  if (a.Outcome == GameOutcome::Busy) return false;
  Report(a.Message);
  return true;
}

void frmMain::EndGame(int won) {
  if (!MayChangeGame()) return;
  StopReplay();
  const GameAction a = mServices.life.EndGame(static_cast<int16_t>(won));
  Report(a.Message);
}

// ---- Commands ---------------------------------------------------------------

void frmMain::NewGameCommand() {
  if (mSolver && !Table().Dealing() && mSolver->NewWinnableGame(mData.LastGName())) return;
  NewGame(mData.LastGName(), RandomGameNumber(mData.RangeIndex()));
}

void frmMain::RestartGame() {
  if (mData.GameRunning()) NewGame(mData.CurGName(), mData.CurGNo());
}

void frmMain::CloseGame() {
  if (MayChangeGame() && mData.GameRunning()) EndGame(0);
  UpdateStates();
}

void frmMain::PlayRecent(int n) {
  const QString g = mData.GetRecent(n);
  if (!g.isEmpty()) NewGame(g, RandomGameNumber(mData.RangeIndex()));
}

void frmMain::Undo() {
  if (!mGame(kUndo)->isEnabled()) return;
  int16_t speed = mData.UndoSpeed();
  Table().Journal().Undo(speed);
  UpdateStates();
}

void frmMain::Redo() {
  if (!mGame(kRedo)->isEnabled()) return;
  int16_t speed = mData.UndoSpeed();
  Table().Journal().Redo(speed);
  UpdateStates();
}

void frmMain::UndoAll() {
  if (!mGame(kUndoAll)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  const LongAnimation whole(*mCardTable);
  Table().Journal().UndoAll(speed);
  UpdateStates();
}

void frmMain::UndoTo(int32_t step) {
  if (!mGame(kUndoAll)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  cTrans& journal = Table().Journal();
  const uint64_t epoch = Table().Epoch();
  while (journal.GetTransID() > step && Table().Epoch() == epoch && journal.Undo(speed)) {
  }
  UpdateStates();
}

void frmMain::Hint() {
  if (mSolver) mSolver->Hint();
}

void frmMain::ToggleVerdict() {
  if (mSolver) mSolver->ToggleVerdict();
}

void frmMain::UndoToWinnable() {
  if (mSolver) mSolver->UndoToWinnable();
}

void frmMain::RedoAll() {
  if (!mGame(kRedoAll)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  const LongAnimation whole(*mCardTable);
  Table().Journal().RedoAll(speed);
  UpdateStates();
}

void frmMain::ToggleAutoplay() {
  if (mData.Autoplay() == 1) {
    mData.SetAutoplay(0);
  } else {
    mData.SetAutoplay(1);
    if (mData.GameRunning() && !mDealing) Table().AfterMove();
  }
  UpdateStates();
}

void frmMain::ToggleFullScreen() {
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  mGame(kFullScreen)->setChecked(windowState().testFlag(Qt::WindowFullScreen));
}

void frmMain::DealRow() {
  if (!MayChangeGame()) return;
  mCardTable->DealRow();
  UpdateStates();
}

void frmMain::ToggleToolbar() {
  mData.SetShowToolbar(mData.ShowToolbar() == 1 ? 0 : 1);
  Layout();
  UpdateStates();
}

void frmMain::ReplayForward() {
  if (!mReplay(kForward)->isEnabled()) return;
  StartReplay(tmrForward);
}

void frmMain::ReplayBack() {
  if (!mReplay(kBack)->isEnabled()) return;
  StartReplay(tmrBackward);
}

void frmMain::ReplayAll() {
  if (!mReplay(kReplayAll)->isEnabled()) return;
  int16_t speed = kReplayAllSteps;
  {
    const LongAnimation whole(*mCardTable);
    Table().Journal().UndoAll(speed);
    if (mCardTable->Hurried()) {
      // A click while the moves were taken back: the replay ends at once.
      Table().Journal().RedoAll(speed);
      UpdateStates();
      return;
    }
  }
  StartReplay(tmrForward);
  mReplayingAll = true;
}

void frmMain::FinishReplayAll() {
  StopReplay();
  const LongAnimation whole(*mCardTable);
  mCardTable->Hurry();
  int16_t speed = mData.ReplaySpeed();
  Table().Journal().RedoAll(speed);
  UpdateStates();
}

void frmMain::StartReplay(QTimer& timer) {
  timer.start();
  // The first step comes half a second later; Stop is offered at once.
  mReplay(kStop)->setEnabled(true);
  UpdateStates();
}

void frmMain::StopReplay() {
  mReplayingAll = false;
  mReplay(kStop)->setEnabled(false);
  tmrForward.stop();
  tmrBackward.stop();
}

void frmMain::ForwardTick() {
  tmrBackward.stop();
  mReplay(kStop)->setEnabled(true);
  int16_t speed = mData.ReplaySpeed();
  if (!mData.GameRunning() || !Table().Journal().Redo(speed)) StopReplay();
  UpdateStates();
}

void frmMain::BackwardTick() {
  tmrForward.stop();
  mReplay(kStop)->setEnabled(true);
  int16_t speed = mData.ReplaySpeed();
  if (!mData.GameRunning() || !Table().Journal().Undo(speed)) StopReplay();
  UpdateStates();
}

void frmMain::AddToFavorites() {
  if (!mData.GameRunning()) return;
  const RecordResult r = mServices.score.AddFav(mData.CurGName(), mData.CurGNo());
  if (!r) return Report(r.Message);
  QMessageBox::information(this, mData.ProdName(),
                           QStringLiteral("Game <%1> Successfully Added to Favorites Under <%2> Folder")
                               .arg(QString::fromStdString(mData.CurGNo().Text()), mData.CurGName()));
}

DialogContext frmMain::Context() {
  return DialogContext{mData,
                       mServices.custom,
                       mServices.score,
                       [this](const QString& gName, const DealNumber& gameNo, const QString& player) {
                         return NewGame(gName, gameNo, player);
                       },
                       [this] {
                         mCardTable->ApplyDeck();
                         SetBG();
                         Layout();
                       },
                       mSolver ? mSolver->WinnableDraw() : nullptr};
}

void frmMain::KeepOrEndGame() {
  if (mData.KeepUnfinished() != 0) {
    const GameAction kept = mServices.resume.Suspend();
    if (kept.Done()) return;
    Report(kept.Message);  // not kept: it is recorded as lost, as always
  }
  EndGame(0);
}

void frmMain::ShowStart() {
  if (mServices.resume.Waiting()) {
    const QString what = mServices.resume.Describe();
    mDealing = true;
    GameAction a;
    if (what.isEmpty())
      a = mServices.resume.Continue();  // refused, with the reason
    else if (Ask::YesNo(this, QStringLiteral("Your last game was kept unfinished:\n\n%1\n\nContinue it? "
                                             "(No records it as lost.)")
                                  .arg(what)))
      a = mServices.resume.Continue();
    else
      a = mServices.resume.Abandon();
    mDealing = false;
    UpdateStates();
    ClockTick();
    if (!a.Message.isEmpty()) Ask::Tell(this, a.Message, Ask::Icon::Stop);
    if (mData.GameRunning()) return;
  }
  ShowSelection();
}

void frmMain::ShowSelection() {
  // Shown without waiting: the player may also start from the menus.
  auto* dlg = new frmSelect(Context(), this);
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->show();
}

void frmMain::ShowHistory() {
  if (!mData.GameRunning()) return;
  frmHistory dlg(Table().Journal(), this);
  if (const auto turn = mSolver ? mSolver->PointOfNoReturn() : std::nullopt)
    dlg.MarkPointOfNoReturn(turn->winnable, turn->lost);
  dlg.exec();
}

void frmMain::ShowAbout() {
  frmAbout dlg(mData.ProdName(), AboutPicture(devicePixelRatioF()), this);
  dlg.exec();
}

void frmMain::ShowContents() {
  if (!mHelpWindow) mHelpWindow = new HelpWindow(this);
  mHelpWindow->ShowContents();
}

void frmMain::ShowHelp() {
  if (!mData.GameRunning()) return ShowContents();
  if (!mHelpWindow) mHelpWindow = new HelpWindow(this);
  const QString g = mData.CurGName();
  // A custom game's file may have gone since the game began: its rules
  // cannot be shown then, and the rules last read are another game's.
  if (mServices.custom.InitGame(g.toStdString()) != LoadResult::Ok) return ShowContents();
  mHelpWindow->ShowRules(mData.GetGameID(g), g, mServices.custom.Rules());
}

void frmMain::GameWon() {
  if (mWonOpen) return;
  mWonOpen = true;
  StopReplay();
  // The game is recorded first, and the dialog shows the very figures the
  // record took: ending the game brings the counters up to this moment
  // once, and with no game running the clock leaves them alone.
  PlaySound("Win");
  EndGame(1);
  FinishValues v;
  v.GameName = mData.CurGName();
  v.GameNo = QString::fromStdString(mData.CurGNo().Text());
  v.Player = mData.CurPlayer();
  v.Seconds = mData.CurTime();
  v.TimeText = FormatTime(mData.CurTime());
  v.Moves = mData.CurMoves();
  v.Score = mData.CurScore();
  frmFinish dlg(v, this);
  dlg.SetStatistics([this, &dlg] { frmGameStat(mData, mServices.score, &dlg).exec(); });
  dlg.SetHighScore([this, &dlg] { frmHighScore(mData, mServices.score, &dlg).exec(); });
  dlg.exec();
  mWonOpen = false;
  switch (dlg.Chosen()) {
    case frmFinish::Next::NewGame: NewGameCommand(); break;
    case frmFinish::Next::Restart: NewGame(v.GameName, mData.CurGNo()); break;
    case frmFinish::Next::SelectGame: mFile(kSelectGame)->trigger(); break;
    case frmFinish::Next::Close: break;
  }
  UpdateStates();
}

void frmMain::Exit() {
  mExiting = true;
  if (Table().Dealing()) Table().ClearTable();  // stops the deal in progress
  QApplication::exit(0);
}

bool frmMain::event(QEvent* event) {
  // Whatever modal window opens over the table (a dialog, a message box)
  // stops a replay: cards must not go on moving behind it, where the window
  // may be showing the game as it was when it opened.
  if (event->type() == QEvent::WindowBlocked) StopReplay();
  return QMainWindow::event(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // Input anywhere in the program (the table, a menu, a dialog) is what
  // changes the states; hovering does not.
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
      // A command is about to be looked up (a shortcut, a button, a menu):
      // bring the states up to date first, so a quick Ctrl+Z straight after
      // a drop is not turned away by an Undo the refresh has not yet enabled.
      UpdateStates();
      StatesMayChange();
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: StatesMayChange(); break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimised, the clock stops; restored, it shows the right time at once.
  if (event->type() == QEvent::WindowStateChange) ClockTick();
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  ClockTick();
}

void frmMain::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  tmrTime.stop();
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (Table().Dealing()) {
    // The deal is still on the stack: stop it, and close once it has returned.
    mCloseAfterDeal = true;
    Table().ClearTable();
    event->ignore();
    return;
  }
  if (!mExiting && mData.GameRunning()) KeepOrEndGame();
  ShutDown();
  event->accept();
  QApplication::closeAllWindows();
}

}  // namespace lumbra
