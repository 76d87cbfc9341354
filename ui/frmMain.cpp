#include "frmMain.h"

#include <QApplication>
#include <cmath>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

#include "CardTable.h"
#include "HelpWindow.h"
#include "SolverControls.h"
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
#include "mGame.h"
#include "mSelect.h"
#include "TimeText.h"

namespace lumbra {

namespace {
constexpr int kToolbarBand = 380;  // twips
constexpr int kTwipsPerPixel = 15;

QAction* Item(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
  QAction* a = menu->addAction(caption);
  if (!key.isEmpty()) a->setShortcut(key);
  return a;
}
}  // namespace

frmMain::frmMain(cData& data, QWidget* parent) : QMainWindow(parent), mData(data) {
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
  mTable = new CardTable(mData, mPicMain);
  BuildMenus();
  BuildToolbar();

  tmrMain.setInterval(100);
  tmrTime.setInterval(500);
  tmrForward.setInterval(500);
  tmrBackward.setInterval(500);
  connect(&tmrMain, &QTimer::timeout, this, &frmMain::UpdateStates);
  connect(&tmrTime, &QTimer::timeout, this, &frmMain::ClockTick);
  connect(&tmrForward, &QTimer::timeout, this, &frmMain::ForwardTick);
  connect(&tmrBackward, &QTimer::timeout, this, &frmMain::BackwardTick);

  StartServices();
  mSolver = std::make_unique<SolverControls>(
      SolverControls::Window{this, mData, *mArray, *mCustom, *mTable,
                             [this](const QString& gName, const DealNumber& number) { return NewGame(gName, number); },
                             [this](int32_t step) { UndoTo(step); }},
      qobject_cast<QMenu*>(mGame(9)->parent()), mToolbar);
  setWindowTitle(mData.ProdName());
  mHelp(4)->setText(QStringLiteral("About ") + mData.ProdName() + QStringLiteral("..."));
  resize(kTableWidth / kTwipsPerPixel + 4,
         menuBar()->sizeHint().height() + kToolbarBand / kTwipsPerPixel + kTableHeight / kTwipsPerPixel +
             mSolver->LineHeight());
  UpdateStates();
  tmrMain.start();
  tmrTime.start();
}

frmMain::~frmMain() { ShutDown(); }

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  mFileItems[1] = Item(file, QStringLiteral("&New Game"), Qt::Key_F2);
  mFileItems[2] = Item(file, QStringLiteral("&Select Game"), Qt::Key_F3);
  mFileItems[3] = file->addSeparator();
  mFileItems[4] = Item(file, QStringLiteral("&Restart Game"), Qt::CTRL | Qt::Key_F2);
  mFileItems[5] = Item(file, QStringLiteral("&Close Game"), Qt::Key_F12);
  mFileItems[6] = file->addSeparator();
  mFileItems[7] = Item(file, QStringLiteral("Select a Number"), Qt::CTRL | Qt::Key_F12);
  mFileItems[8] = file->addSeparator();
  QMenu* recent = file->addMenu(QStringLiteral("Recent Games"));
  mFileItems[9] = recent->menuAction();
  for (int n = 1; n <= 5; ++n) {
    mRecentItems[static_cast<std::size_t>(n)] = recent->addAction(QString());
    mRecentItems[static_cast<std::size_t>(n)]->setVisible(n == 1);
    connect(mRecentItems[static_cast<std::size_t>(n)], &QAction::triggered, this, [this, n] { PlayRecent(n); });
  }
  mFileItems[10] = file->addSeparator();
  mFileItems[11] = Item(file, QStringLiteral("E&xit"));
  connect(mFile(1), &QAction::triggered, this, &frmMain::NewGameCommand);
  connect(mFile(4), &QAction::triggered, this, &frmMain::RestartGame);
  connect(mFile(5), &QAction::triggered, this, &frmMain::CloseGame);
  connect(mFile(11), &QAction::triggered, this, &frmMain::Exit);

  QMenu* game = bar->addMenu(QStringLiteral("&Game"));
  mGameItems[1] = Item(game, QStringLiteral("&Undo"), Qt::CTRL | Qt::Key_Z);
  mGameItems[2] = Item(game, QStringLiteral("&Redo"), Qt::CTRL | Qt::Key_X);
  mGameItems[3] = game->addSeparator();
  mGameItems[4] = Item(game, QStringLiteral("Autoplay"), Qt::Key_F7);
  mGameItems[5] = game->addSeparator();
  mGameItems[6] = Item(game, QStringLiteral("U&ndo All"), Qt::CTRL | Qt::Key_C);
  mGameItems[7] = Item(game, QStringLiteral("R&edo All"), Qt::CTRL | Qt::Key_V);
  mGameItems[8] = game->addSeparator();
  mGameItems[9] = Item(game, QStringLiteral("View Toolbar"));
  mGame(4)->setCheckable(true);
  mGame(9)->setCheckable(true);
  connect(mGame(1), &QAction::triggered, this, &frmMain::Undo);
  connect(mGame(2), &QAction::triggered, this, &frmMain::Redo);
  connect(mGame(4), &QAction::triggered, this, &frmMain::ToggleAutoplay);
  connect(mGame(6), &QAction::triggered, this, &frmMain::UndoAll);
  connect(mGame(7), &QAction::triggered, this, &frmMain::RedoAll);
  connect(mGame(9), &QAction::triggered, this, &frmMain::ToggleToolbar);

  QMenu* replay = bar->addMenu(QStringLiteral("&Replay"));
  mReplayItems[1] = Item(replay, QStringLiteral("&Forward"), Qt::SHIFT | Qt::Key_F1);
  mReplayItems[2] = Item(replay, QStringLiteral("&Back"), Qt::SHIFT | Qt::Key_F2);
  mReplayItems[3] = replay->addSeparator();
  mReplayItems[4] = Item(replay, QStringLiteral("Replay &All"));
  mReplayItems[5] = replay->addSeparator();
  mReplayItems[6] = Item(replay, QStringLiteral("Sto&p"));
  mReplay(6)->setEnabled(false);
  connect(mReplay(1), &QAction::triggered, this, &frmMain::ReplayForward);
  connect(mReplay(2), &QAction::triggered, this, &frmMain::ReplayBack);
  connect(mReplay(4), &QAction::triggered, this, &frmMain::ReplayAll);
  connect(mReplay(6), &QAction::triggered, this, &frmMain::StopReplay);

  QMenu* fav = bar->addMenu(QStringLiteral("Favorites"));
  mFavItems[1] = Item(fav, QStringLiteral("&Add to Favorites"), Qt::CTRL | Qt::Key_A);
  mFavItems[2] = Item(fav, QStringLiteral("&Organize Favorites"), Qt::CTRL | Qt::Key_F);
  mFavItems[3] = fav->addSeparator();
  mFavItems[4] = Item(fav, QStringLiteral("&Play from Favorites"), Qt::CTRL | Qt::Key_P);

  QMenu* stat = bar->addMenu(QStringLiteral("Statistics"));
  mStatItems[1] = Item(stat, QStringLiteral("&Game Statistics"), Qt::Key_F4);
  mStatItems[2] = Item(stat, QStringLiteral("&Session Statistics"));
  mStatItems[3] = stat->addSeparator();
  mStatItems[4] = Item(stat, QStringLiteral("&High Scores"), Qt::Key_F9);
  mStatItems[5] = stat->addSeparator();
  mStatItems[6] = Item(stat, QStringLiteral("&Log Statistics"));

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  mToolsItems[1] = Item(tools, QStringLiteral("Customize"), Qt::CTRL | Qt::Key_U);
  mToolsItems[2] = tools->addSeparator();
  mToolsItems[3] = Item(tools, QStringLiteral("&Players"), Qt::CTRL | Qt::Key_L);
  mToolsItems[4] = tools->addSeparator();
  mToolsItems[5] = Item(tools, QStringLiteral("&History"), Qt::CTRL | Qt::Key_H);
  mToolsItems[6] = tools->addSeparator();
  mToolsItems[7] = Item(tools, QStringLiteral("&Game Wizard"), Qt::CTRL | Qt::Key_G);
  connect(mTools(5), &QAction::triggered, this, &frmMain::ShowHistory);
  connect(mFav(1), &QAction::triggered, this, &frmMain::AddToFavorites);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  mHelpItems[1] = Item(help, QStringLiteral("Rules"), Qt::Key_F1);
  mHelpItems[2] = Item(help, QStringLiteral("Contents"));
  mHelpItems[3] = help->addSeparator();
  mHelpItems[4] = Item(help, QStringLiteral("About"));
  // Hidden from the menu, reached by F1 and the toolbar's Help button. A
  // hidden action's own shortcut is switched off, so F1 gets one of its own.
  mHelp(1)->setVisible(false);
  connect(new QShortcut(mHelp(1)->shortcut(), this), &QShortcut::activated, mHelp(1), &QAction::trigger);
  connect(mHelp(1), &QAction::triggered, this, &frmMain::ShowHelp);
  connect(mHelp(2), &QAction::triggered, this, &frmMain::ShowContents);
  connect(mHelp(4), &QAction::triggered, this, &frmMain::ShowAbout);

  for (int i = 0; i < 3; ++i) bar->addAction(QString())->setEnabled(false);
  for (auto& d : mDisplays) d = bar->addAction(QString());

  // Every other window is modal over the main window and built afresh.
  const auto opens = [this](QAction* a, auto make) {
    connect(a, &QAction::triggered, this, [this, make] {
      if (mArray && mArray->Dealing()) return;
      auto dlg = make();
      if (!dlg) return;
      dlg->exec();
      UpdateStates();
    });
  };
  opens(mFile(2), [this]() -> std::unique_ptr<frmSelect> {
    // The selection window start-up shows does not wait: while it is still
    // open, bring it forward instead of opening a second one.
    if (auto* shown = findChild<frmSelect*>(QString(), Qt::FindDirectChildrenOnly); shown && shown->isVisible()) {
      shown->raise();
      shown->activateWindow();
      return nullptr;
    }
    return std::make_unique<frmSelect>(Context(), this);
  });
  opens(mFile(7), [this] { return std::make_unique<frmChoose>(Context(), this); });
  opens(mFav(2), [this] { return std::make_unique<frmOrgFav>(Context(), this); });
  opens(mFav(4), [this] { return std::make_unique<frmPlayFav>(Context(), this); });
  opens(mStat(1), [this] { return std::make_unique<frmGameStat>(mData, *mScoreSvc, this); });
  opens(mStat(2), [this] { return std::make_unique<frmSesStat>(mData, *mScoreSvc, this); });
  opens(mStat(4), [this] { return std::make_unique<frmHighScore>(mData, *mScoreSvc, this); });
  opens(mStat(6), [this] { return std::make_unique<frmLogStat>(mData, *mScoreSvc, this); });
  opens(mTools(1), [this] { return std::make_unique<frmCustomize>(Context(), this); });
  opens(mTools(3), [this] { return std::make_unique<frmPlayers>(Context(), this); });
  opens(mTools(7), [this] { return std::make_unique<frmGamesWizard>(Context(), this); });
}

void frmMain::BuildToolbar() {
  struct Spec {
    const char* key;
    const char* tip;
    QAction* command;
  };
  const Spec specs[17] = {
      {},
      {"New", "New Game", mFile(1)},
      {"Select", "Select Game", mFile(2)},
      {"Restart", "Restart Game", mFile(4)},
      {},
      {"Autoplay", "Autoplay", mGame(4)},
      {},
      {"Undo", "Undo", mGame(1)},
      {"Redo", "Redo", mGame(2)},
      {},
      {"Back", "Replay Back", mReplay(2)},
      {"ReplayStop", "Replay Stop", mReplay(6)},
      {"Forward", "Replay Forward", mReplay(1)},
      {},
      {"Statistics", "Statistics", mStat(1)},
      {},
      {"Help", "Help", mHelp(1)},
  };
  for (int n = 1; n <= 16; ++n) {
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
  Button(5)->setCheckable(true);
}

void frmMain::StartServices() {
  mGames = std::make_unique<cGames>();
  mArray = std::make_unique<cArray>(*mGames, *mTable);
  mScoreSvc = std::make_unique<cScore>(mData);
  mCustom = std::make_unique<cCustom>(*mGames, std::filesystem::path(mData.AppDir().toStdString()));
  mCounter = std::make_unique<mCounters>(mData, *mArray);
  mLife = std::make_unique<lumbra::mGame>(mData, *mCustom, *mArray, *mScoreSvc, *mTable, *mCounter);
  QDir().mkpath(mData.AppDir());
  mCustom->Init();
  const auto names = mCustom->AllNames();
  mData.SetTotalGames(static_cast<int16_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i)
    mData.SetGame(static_cast<int>(i + 1), QString::fromStdString(names[i]));
  mData.SetSesStartTime(QDateTime::currentDateTime());
  mTable->CreateSprites(*mArray);
  FillRecent();
  Layout();
  SetBG();
  mData.EnsureFirstPlayer();

  mSound = std::make_unique<cSound>(mData);
  mTable->Sound = [this](const QString& name) { mSound->PlaySound(name); };
  mTable->Won = [this] { GameWon(); };
  mTable->Caption = [this](const QString& caption) { setWindowTitle(caption); };
  mTable->Recent = [this] { FillRecent(); };
  // A card pressed during a replay takes the game back from it: the
  // player's move is recorded like any other and the replay ends there.
  mTable->Pressed = [this] { StopReplay(); };
}

void frmMain::SetBG() { mTable->SetBG(); }

void frmMain::ShutDown() {
  if (mShutDown) return;
  mShutDown = true;
  tmrMain.stop();
  tmrTime.stop();
  StopReplay();
  if (mHelpWindow) mHelpWindow->close();
  // No answer of the solver may reach a table that is going away.
  mSolver.reset();
  // The sprites read the table model's records: they go first.
  delete mTable;
  mTable = nullptr;
  mLife.reset();
  mCounter.reset();
  mCustom.reset();
  mScoreSvc.reset();
  mArray.reset();
  mGames.reset();
  mSound.reset();
}

// ---- Layout ---------------------------------------------------------------

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Layout();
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
  if (!mTable) return;
  QWidget* inner = centralWidget();
  const int band = kToolbarBand * mData.ShowToolbar();
  const int bandPx = qRound(band / double(kTwipsPerPixel));
  mToolbar->setVisible(mData.ShowToolbar() != 0);
  mToolbar->setGeometry(0, 0, inner->width(), bandPx);
  if (!isMinimized()) mPicMain->setGeometry(0, bandPx, inner->width(), qMax(0, inner->height() - bandPx));
  // The table keeps its size, hangs from the top and is centred across.
  const double leftTwips = (mPicMain->width() * double(kTwipsPerPixel) - kTableWidth) / 2 - 20;
  mTable->move(qRound(leftTwips / kTwipsPerPixel), 0);
}

// ---- States -----------------------------------------------------------------

void frmMain::UpdateStates() {
  if (!mArray) return;
  if (mSolver) mSolver->Refresh(mData.GameRunning() && !ReplayRunning() && !mDealing && !mArray->Dealing());
  const cTrans& journal = mArray->Journal();
  StateInputs now{.running = mData.GameRunning(),
                  .replay = ReplayRunning(),
                  .dealing = mDealing,
                  .undo = journal.UndoPossible(),
                  .redo = journal.RedoPossible(),
                  .stopOffered = mReplay(6)->isEnabled(),
                  .disAutoPlay = mGames->DisAutoPlay(),
                  .storeRevision = mData.Revision(),
                  .autoplayChecked = mGame(4)->isChecked(),
                  .autoplayButtonChecked = Button(5)->isChecked(),
                  .toolbarChecked = mGame(9)->isChecked()};
  if (mShownStates && now == *mShownStates) return;
  if (!mShownStates || mShownStates->storeRevision != now.storeRevision) {
    mAutoplayOn = mData.Autoplay() != 0;
    mToolbarOn = mData.ShowToolbar() != 0;
    FillRecent();
  }

  const bool running = now.running;
  const bool replay = now.replay;
  mGame(9)->setChecked(mToolbarOn);
  for (QAction* a : {mFile(4), mFile(5), mFav(1), mTools(5)}) a->setEnabled(running && !mDealing);
  mGame(4)->setChecked(mAutoplayOn);
  mGame(4)->setEnabled(~now.disAutoPlay != 0);
  const bool steps = running && !replay && !mDealing;
  mGame(1)->setEnabled(steps && now.undo);
  mGame(6)->setEnabled(steps && now.undo);
  mGame(2)->setEnabled(steps && now.redo);
  mGame(7)->setEnabled(steps && now.redo);
  mReplay(1)->setEnabled(steps && now.redo);
  mReplay(2)->setEnabled(steps && now.undo);
  mReplay(4)->setEnabled(steps && (now.undo || now.redo));
  mFile(1)->setEnabled(!mDealing);
  for (int n = 1; n <= 5; ++n) mRecent(n)->setEnabled(!mDealing);

  Button(1)->setEnabled(mFile(1)->isEnabled());
  Button(3)->setEnabled(mFile(4)->isEnabled());
  Button(7)->setEnabled(mGame(1)->isEnabled());
  Button(8)->setEnabled(mGame(2)->isEnabled());
  Button(10)->setEnabled(mReplay(2)->isEnabled());
  Button(11)->setEnabled(mReplay(6)->isEnabled());
  Button(12)->setEnabled(mReplay(1)->isEnabled());
  Button(5)->setEnabled(mGame(4)->isEnabled());
  Button(5)->setChecked(mAutoplayOn);

  // No other game starts and no window opens while the cards are dealt.
  for (QAction* a : {mFile(2), mFile(7), mFav(2), mFav(4), mStat(1), mStat(2), mStat(4), mStat(6), mTools(1),
                     mTools(3), mTools(7)})
    a->setEnabled(!mDealing);
  Button(2)->setEnabled(mFile(2)->isEnabled());
  Button(14)->setEnabled(mStat(1)->isEnabled());

  // Taken again after the changes: the check marks now follow the store.
  now.autoplayChecked = mGame(4)->isChecked();
  now.autoplayButtonChecked = Button(5)->isChecked();
  now.toolbarChecked = mGame(9)->isChecked();
  mShownStates = now;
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
  if (!mArray) return;
  const ClockDisplay d = mCounter->ClockTick();
  mScore()->setText(d.Score);
  mTime()->setText(d.Time);
  mMoves()->setText(d.Moves);
}

// ---- Lifecycle --------------------------------------------------------------

bool frmMain::MayChangeGame() const { return mLife && !mArray->Dealing(); }

void frmMain::Report(const QString& message) {
  if (!message.isEmpty()) QMessageBox::warning(this, mData.ProdName(), message);
}

bool frmMain::NewGame(const QString& gName, const DealNumber& gameNo, const QString& player) {
  if (!MayChangeGame()) return false;
  StopReplay();
  mDealing = true;
  UpdateStates();
  const GameAction a = mLife->NewGame(gName, gameNo, player);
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
  const GameAction a = mLife->EndGame(static_cast<int16_t>(won));
  Report(a.Message);
}

// ---- Commands ---------------------------------------------------------------

void frmMain::NewGameCommand() {
  if (mSolver && MayChangeGame() && mSolver->NewWinnableGame(mData.LastGName())) return;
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
  if (!mGame(1)->isEnabled()) return;
  int16_t speed = mData.UndoSpeed();
  mArray->Journal().Undo(speed);
  UpdateStates();
}

void frmMain::Redo() {
  if (!mGame(2)->isEnabled()) return;
  int16_t speed = mData.UndoSpeed();
  mArray->Journal().Redo(speed);
  UpdateStates();
}

void frmMain::UndoAll() {
  if (!mGame(6)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  mArray->Journal().UndoAll(speed);
  UpdateStates();
}

void frmMain::UndoTo(int32_t step) {
  if (!mGame(6)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  cTrans& journal = mArray->Journal();
  const uint64_t epoch = mArray->Epoch();
  while (journal.GetTransID() > step && mArray->Epoch() == epoch && journal.Undo(speed)) {
  }
  UpdateStates();
}

void frmMain::RedoAll() {
  if (!mGame(7)->isEnabled()) return;
  int16_t speed = mData.UndoallSpeed();
  mArray->Journal().RedoAll(speed);
  UpdateStates();
}

void frmMain::ToggleAutoplay() {
  if (mData.Autoplay() == 1) {
    mData.SetAutoplay(0);
  } else {
    mData.SetAutoplay(1);
    if (mData.GameRunning() && !mDealing) mArray->AfterMove();
  }
  UpdateStates();
}

void frmMain::ToggleToolbar() {
  mData.SetShowToolbar(mData.ShowToolbar() == 1 ? 0 : 1);
  Layout();
  UpdateStates();
}

void frmMain::ReplayForward() {
  if (!mReplay(1)->isEnabled()) return;
  StartReplay(tmrForward);
}

void frmMain::ReplayBack() {
  if (!mReplay(2)->isEnabled()) return;
  StartReplay(tmrBackward);
}

void frmMain::ReplayAll() {
  if (!mReplay(4)->isEnabled()) return;
  int16_t speed = 1;
  mArray->Journal().UndoAll(speed);
  StartReplay(tmrForward);
}

void frmMain::StartReplay(QTimer& timer) {
  timer.start();
  // The first step comes half a second later; Stop is offered at once.
  mReplay(6)->setEnabled(true);
  UpdateStates();
}

void frmMain::StopReplay() {
  mReplay(6)->setEnabled(false);
  tmrForward.stop();
  tmrBackward.stop();
}

void frmMain::ForwardTick() {
  tmrBackward.stop();
  mReplay(6)->setEnabled(true);
  int16_t speed = mData.ReplaySpeed();
  if (!mData.GameRunning() || !mArray->Journal().Redo(speed)) StopReplay();
  UpdateStates();
}

void frmMain::BackwardTick() {
  tmrForward.stop();
  mReplay(6)->setEnabled(true);
  int16_t speed = mData.ReplaySpeed();
  if (!mData.GameRunning() || !mArray->Journal().Undo(speed)) StopReplay();
  UpdateStates();
}

void frmMain::AddToFavorites() {
  if (!mData.GameRunning()) return;
  const RecordResult r = mScoreSvc->AddFav(mData.CurGName(), mData.CurGNo());
  if (!r) return Report(r.Message);
  QMessageBox::information(this, mData.ProdName(),
                           QStringLiteral("Game <%1> Successfully Added to Favorites Under <%2> Folder")
                               .arg(QString::fromStdString(mData.CurGNo().Text()), mData.CurGName()));
}

DialogContext frmMain::Context() {
  return DialogContext{mData, *mCustom, *mScoreSvc,
                       [this](const QString& gName, const DealNumber& gameNo, const QString& player) {
                         return NewGame(gName, gameNo, player);
                       },
                       [this] {
                         mTable->ApplyDeck();
                         SetBG();
                         Layout();
                       },
                       mSolver ? mSolver->WinnableDraw() : nullptr};
}

void frmMain::ShowSelection() {
  // Shown without waiting: the player may also start from the menus.
  auto* dlg = new frmSelect(Context(), this);
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->show();
}

void frmMain::ShowHistory() {
  if (!mData.GameRunning()) return;
  frmHistory dlg(mArray->Journal(), this);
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
  if (mCustom->InitGame(g.toStdString()) != LoadResult::Ok) return ShowContents();
  mHelpWindow->ShowRules(mData.GetGameID(g), g, mCustom->Rules());
}

void frmMain::GameWon() {
  if (mWonOpen) return;
  mWonOpen = true;
  StopReplay();
  // The game is recorded first, and the dialog shows the very figures the
  // record took: ending the game brings the counters up to this moment
  // once, and with no game running the clock leaves them alone.
  mTable->PlaySound("Win");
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
  dlg.SetStatistics([this, &dlg] { frmGameStat(mData, *mScoreSvc, &dlg).exec(); });
  dlg.SetHighScore([this, &dlg] { frmHighScore(mData, *mScoreSvc, &dlg).exec(); });
  dlg.exec();
  mWonOpen = false;
  switch (dlg.Chosen()) {
    case frmFinish::Next::NewGame: NewGameCommand(); break;
    case frmFinish::Next::Restart: NewGame(v.GameName, mData.CurGNo()); break;
    case frmFinish::Next::SelectGame: mFile(2)->trigger(); break;
    case frmFinish::Next::Close: break;
  }
  UpdateStates();
}

void frmMain::Exit() {
  mExiting = true;
  if (mArray && mArray->Dealing()) mArray->ClearTable();  // stops the deal in progress
  QApplication::exit(0);
}

bool frmMain::event(QEvent* event) {
  // Whatever modal window opens over the table (a dialog, a message box)
  // stops a replay: cards must not go on moving behind it, where the window
  // may be showing the game as it was when it opened.
  if (event->type() == QEvent::WindowBlocked) StopReplay();
  return QMainWindow::event(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (mArray && mArray->Dealing()) {
    // The deal is still on the stack: stop it, and close once it has returned.
    mCloseAfterDeal = true;
    mArray->ClearTable();
    event->ignore();
    return;
  }
  if (!mExiting && mData.GameRunning()) EndGame(0);
  ShutDown();
  event->accept();
  QApplication::closeAllWindows();
}

}  // namespace lumbra
