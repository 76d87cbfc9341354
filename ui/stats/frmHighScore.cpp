/*
 * Builds a four-tab ranking dialog: the best scores over all games, over one chosen game, over one
 * chosen player, and finished games ranked by score, moves or time. Each tab pairs its list with a
 * Field vector that fixes its columns, and the two travel together as a Ranking. A list is
 * refilled in two steps: first cScore is asked to sort (Sort or FinSort), then ListSlots reads the
 * slots that sort produced through GetTopScore. Every refill therefore relies on the sort made
 * just before it. The score files are opened in the constructor and closed in the destructor.
 */
#include "frmHighScore.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "StatsView.h"
#include "TimeText.h"
#include "cData.h"
#include "cScore.h"

namespace lumbra {

namespace {

QString Caption(int field) {
  // Indexed by the numeric value of Field, so the nine captions must stay in the enum's order;
  // there is no bounds check.
  static const char* const kCaptions[] = {"S No.", "Game",   "Player", "Score",   "Time",
                                          "Moves", "Status", "Date",   "Game No."};
  return QString::fromLatin1(kCaptions[field]);
}

// Score rankings hide slots whose record scored zero or less, which also covers empty slots.
bool HasScore(const ScoreRecord& r) { return r.Score > 0; }
// A finished-games slot is filled when it holds a dated record; rankings
// by moves or time may hold won games that scored nothing.
bool IsFilled(const ScoreRecord& r) { return !r.PlayDate.isEmpty(); }

}  // namespace

frmHighScore::frmHighScore(cData& data, cScore& score, QWidget* parent)
    : QDialog(parent), mData(data), mScore(score), mTabs(new QTabWidget) {
  setWindowTitle(QStringLiteral("High Score"));
  setWindowIcon(QApplication::windowIcon());

  using F = Field;
  // Each vector sets both the column captions and the cell order in Cell; each tab drops one
  // column, such as Game on the game-wise tab, where every row is the chosen game.
  mTopFields = {F::Game, F::Player, F::Score, F::Time, F::Moves, F::Status, F::Date, F::GameNo};
  mGameFields = {F::SlotNo, F::Player, F::Score, F::Time, F::Moves, F::Status, F::Date, F::GameNo};
  mPlayerFields = {F::SlotNo, F::Game, F::Score, F::Time, F::Moves, F::Status, F::Date, F::GameNo};
  mFinFields = {F::SlotNo, F::Game, F::Player, F::Score, F::Time, F::Moves, F::Date, F::GameNo};
  auto list = [](const QVector<Field>& fields) {
    QStringList captions;
    for (Field f : fields) captions << Caption(static_cast<int>(f));
    return stats::NewList(captions);
  };
  mTop = list(mTopFields);
  mGames = list(mGameFields);
  mPlayer = list(mPlayerFields);
  mFin = list(mFinFields);
  mGameChoice = stats::NewChoice();
  mPlayerChoice = stats::NewChoice();
  mFinChoice = stats::NewChoice();

  // The top tab has no choice, so Page adds no row above its list.
  mTabs->addTab(Page(nullptr, mTop), QStringLiteral("Top Score"));
  mTabs->addTab(Page(mGameChoice, mGames), QStringLiteral("Game-wise"));
  mTabs->addTab(Page(mPlayerChoice, mPlayer), QStringLiteral("Player-wise"));
  mTabs->addTab(Page(mFinChoice, mFin), QStringLiteral("Finished Games"));
  mTabs->setCurrentIndex(0);

  QPushButton* close = stats::CloseButton(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mTabs);
  layout->addWidget(close, 0, Qt::AlignRight);

  // The score files must be open before SkippedLines and UnreadFiles are read for the note; index
  // 1 places the note between the tabs and the close button.
  mScore.OpenAllScore();
  layout->insertWidget(1, stats::SkippedNote(mScore.SkippedLines(), mScore.UnreadFiles()));

  // An empty game and player with mode 0 ranks every game; the game and player tabs use the same
  // mode with one name set, and ListFin's score case uses mode 1.
  mScore.Sort(QString(), QString(), 0);
  ListSlots({mTop, mTopFields}, Field::Score, HasScore);

  for (int g = 1; g <= mData.TotalGames(); ++g) mGameChoice->addItem(stats::GameIcon(), mData.GetGName(g));
  // If the current game is not in the list, the first game is chosen; with no games the index
  // stays -1 and ListGame clears its list.
  const int current = mGameChoice->findText(mData.CurGName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  mGameChoice->setCurrentIndex(current >= 0 ? current : 0);
  ListGame();

  for (const QString& player : mData.Players()) mPlayerChoice->addItem(stats::PlayerIcon(), player);
  mPlayerChoice->setCurrentIndex(
      std::max(0, mPlayerChoice->findText(mData.CurPlayer(), Qt::MatchExactly | Qt::MatchCaseSensitive)));
  ListPlayer();

  // The entry order must match ListFin's switch: 0 is Score, 1 Moves, 2 Time.
  for (const char* key : {"Score", "Moves", "Time"}) mFinChoice->addItem(stats::GameIcon(), QString::fromLatin1(key));
  mFinChoice->setCurrentIndex(0);
  ListFin();

  // Connected only after the first fill, so adding and selecting the entries above does not start
  // extra sorts.
  connect(mGameChoice, &QComboBox::currentIndexChanged, this, &frmHighScore::ListGame);
  connect(mPlayerChoice, &QComboBox::currentIndexChanged, this, &frmHighScore::ListPlayer);
  connect(mFinChoice, &QComboBox::currentIndexChanged, this, &frmHighScore::ListFin);
  stats::FitWindow(this, {mTop, mGames, mPlayer, mFin}, QSize(820, 500));
}

// Closes the score files that the constructor opened.
frmHighScore::~frmHighScore() { mScore.CloseScore(); }

QWidget* frmHighScore::Page(QComboBox* choice, QTreeWidget* list) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  if (choice) {
    auto* row = new QHBoxLayout;
    row->addWidget(choice);
    row->addStretch(1);
    layout->addLayout(row);
  }
  layout->addWidget(list, 1);
  return page;
}

// The slot number is used only for the SlotNo column; the date cell is given both the parsed date
// and the raw PlayDate text.
QString frmHighScore::Cell(Field f, int slot, const ScoreRecord& rec) const {
  switch (f) {
    case Field::SlotNo: return QString::number(slot);
    case Field::Game: return rec.GameName;
    case Field::Player: return rec.Player;
    case Field::Score: return QString::number(rec.Score);
    case Field::Time: return FormatTime(rec.Time);
    case Field::Moves: return QString::number(rec.Moves);
    case Field::Status: return ResultText(rec.Won);
    case Field::Date: return stats::ShortDateText(mDates.Read(rec.PlayDate).date(), rec.PlayDate);
    case Field::GameNo: return stats::DealText(rec.GameNo);
  }
  return {};
}

// The key column is found by its position in this ranking's fields; in mFinFields, for example,
// Moves is at index 5. If the key is absent, indexOf gives -1 and no cell is painted.
void frmHighScore::ListSlots(const Ranking& r, Field key, bool (*shown)(const ScoreRecord&)) {
  r.list->clear();
  const int keyColumn = static_cast<int>(r.fields.indexOf(key));
  // Rows show their slot number rather than a row count, so a hidden slot leaves a gap: if slot 3
  // fails `shown`, the S No. column reads 1, 2, 4.
  for (int slot = 1; slot <= cScore::kTopSlots; ++slot) {
    const ScoreRecord rec = mScore.GetTopScore(static_cast<int16_t>(slot));
    if (!shown(rec)) continue;
    QStringList cells;
    for (Field f : r.fields) cells << Cell(f, slot, rec);
    QTreeWidgetItem* item = stats::AddRow(r.list, cells, stats::GameIcon());
    if (keyColumn >= 0) stats::PaintCell(item, keyColumn, stats::kKeyColour, true);
  }
  stats::FitColumns(r.list);
}

void frmHighScore::ListGame() {
  // An empty name would rank every game: with no game to choose, list none.
  if (mGameChoice->currentIndex() < 0) return mGames->clear();
  mScore.Sort(mGameChoice->currentText(), QString(), 0);
  ListSlots({mGames, mGameFields}, Field::Score, HasScore);
}

void frmHighScore::ListPlayer() {
  if (mPlayerChoice->currentIndex() < 0) return mPlayer->clear();
  mScore.Sort(QString(), mPlayerChoice->currentText(), 0);
  ListSlots({mPlayer, mPlayerFields}, Field::Score, HasScore);
}

void frmHighScore::ListFin() {
  // Moves and time rank through FinSort with different argument pairs; score ranks through Sort
  // with mode 1. All three list only dated slots, because a won game can score nothing.
  switch (mFinChoice->currentIndex()) {
    case 1:
      mScore.FinSort(0, -1);
      ListSlots({mFin, mFinFields}, Field::Moves, IsFilled);
      break;
    case 2:
      mScore.FinSort(-1, 0);
      ListSlots({mFin, mFinFields}, Field::Time, IsFilled);
      break;
    default:
      mScore.Sort(QString(), QString(), 1);
      ListSlots({mFin, mFinFields}, Field::Score, IsFilled);
      break;
  }
}

}  // namespace lumbra
