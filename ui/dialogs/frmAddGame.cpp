/*
 * Collects a custom game's name and seven rule values and saves them through cCustom. Each rule is
 * a combo box whose items carry numeric codes, and ChosenRules reads those codes back into a
 * GameRules. AddGame checks the name, confirms any overwrite and writes the file. It then
 * registers the game and brings cData's game names in line before closing. A refusal or failure
 * leaves the dialog open.
 */
#include "frmAddGame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <initializer_list>

#include "Ask.h"
#include "DialogLists.h"
#include "Types.h"
#include "cData.h"
#include "mSelect.h"

namespace lumbra {

namespace {
// Builds a combo whose items show text(code) and carry the code as item data. The preselected code
// becomes current: codes {6, 7, 8, 9, 10} with 8 give index 2. A code not in the list leaves the
// first item chosen.
QComboBox* Chooser(const char* name, std::initializer_list<int> codes, QString (*text)(int), int preselected) {
  auto* box = new QComboBox;
  box->setObjectName(QLatin1String(name));
  for (int code : codes) {
    box->addItem(text(code), code);
    if (code == preselected) box->setCurrentIndex(box->count() - 1);
  }
  return box;
}

QString Order(int code) { return QString::fromStdString(OrderText(code)); }
QString Rank(int code) { return QString::fromStdString(RankText(code)); }
QString Suits(int code) { return QString::fromStdString(SuitTypeText(code)); }
QString Plain(int code) { return QString::number(code); }

// Reads back the code stored with the current item rather than parsing the shown text.
int Code(const QComboBox* box) { return box->currentData().toInt(); }
}  // namespace

frmAddGame::frmAddGame(const DialogContext& ctx, QWidget* parent) : QDialog(parent), mCtx(ctx) {
  setWindowTitle(QStringLiteral("Create a New Game"));

  mName = new QLineEdit(QStringLiteral("Spider Game 01"));
  mName->setObjectName(QStringLiteral("txtName"));
  mName->setMaxLength(100);
  auto* nameFrame = new QGroupBox(QStringLiteral("Game Name"));
  auto* nameBox = new QVBoxLayout(nameFrame);
  auto* namePrompt = new QLabel(QStringLiteral("Enter a Name for this New Game"));
  namePrompt->setBuddy(mName);
  nameBox->addWidget(namePrompt);
  nameBox->addWidget(mName);

  // A default-constructed GameRules supplies the starting choice of every control.
  const GameRules defaults;
  mPiles = Chooser("imcHomePiles", {6, 7, 8, 9, 10}, Plain, defaults.Piles);
  mHOrder = Chooser("imcHorder", {3, 4, 5, 6}, Order, defaults.HomeOrder);
  mMultiOrder = Chooser("imcHMultiorder", {3, 4, 5}, Order, defaults.MultiOrder);
  mGOrder = Chooser("imcGOrder", {0, 1, 2}, Order, defaults.GoalOrder);
  // Each code from 0 to 13 is shown through RankText.
  mSpace = Chooser("imcHomeEmpty", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, Rank, defaults.Space);
  mSuit = Chooser("imcSuit", {0, 1, 2}, Suits, defaults.Suits);
  mAk = new QCheckBox(QStringLiteral("Tableau Ace-King Wrapping"));
  mAk->setObjectName(QStringLiteral("chkHomeAK"));
  mAk->setChecked(defaults.Ak == 1);

  auto* rulesFrame = new QGroupBox(QStringLiteral("Rules"));
  auto* form = new QFormLayout(rulesFrame);
  form->addRow(QStringLiteral("Tableau Piles :"), mPiles);
  form->addRow(QStringLiteral("Tableau Card Arranging Order :"), mHOrder);
  form->addRow(QStringLiteral("Multi Card Arranging Order :"), mMultiOrder);
  form->addRow(QStringLiteral("Foundation Card Arranging Order"), mGOrder);
  form->addRow(QStringLiteral("Tableau Space filling card :"), mSpace);
  form->addRow(QStringLiteral("Number of Suits :"), mSuit);
  form->addRow(QString(), mAk);

  mAdd = new QPushButton(QStringLiteral("Add Game"));
  mCancel = new QPushButton(QStringLiteral("Cancel"));
  QHBoxLayout* buttons = ButtonRow({}, {mAdd, mCancel});

  auto* box = new QVBoxLayout(this);
  box->addWidget(nameFrame);
  box->addWidget(rulesFrame);
  box->addLayout(buttons);
  box->setSizeConstraint(QLayout::SetFixedSize);

  connect(mAdd, &QPushButton::clicked, this, &frmAddGame::AddGame);
  connect(mCancel, &QPushButton::clicked, this, &frmAddGame::reject);
  SetDefaultButton(this, mAdd);
  // The sample name starts selected, so typing replaces it.
  mName->selectAll();
  mName->setFocus();
}

GameRules frmAddGame::ChosenRules() const {
  GameRules r;
  r.HomeOrder = Code(mHOrder);
  r.MultiOrder = Code(mMultiOrder);
  r.GoalOrder = Code(mGOrder);
  // Space and Piles are int16_t fields; the codes offered (0 to 13 and 6 to 10) fit.
  r.Space = static_cast<int16_t>(Code(mSpace));
  r.Piles = static_cast<int16_t>(Code(mPiles));
  r.Ak = mAk->isChecked() ? 1 : 0;
  r.Suits = Code(mSuit);
  return r;
}

void frmAddGame::AddGame() {
  const QString name = mName->text();
  // A non-empty problem text means the name is refused, and the player corrects it in place.
  const QString problem = CustomNameProblem(name);
  if (!problem.isEmpty()) {
    Ask::Tell(this, problem, Ask::Icon::Stop);
    mName->setFocus();
    mName->selectAll();
    return;
  }
  const std::string gName = name.toStdString();
  std::error_code ec;
  // With an error code, a check that fails reports false, so the game counts as new and no
  // overwrite question is asked.
  const bool exists = std::filesystem::exists(mCtx.Custom.FileFor(gName), ec);
  if (exists && !Ask::YesNo(this, QStringLiteral("Game Exists. Do you want to Overwrite ?"))) return;
  // This path registers nothing when writing fails, so the catalogue does not gain a game without
  // its file.
  if (!mCtx.Custom.WriteGame(gName, ChosenRules())) {
    Ask::Tell(this,
              QStringLiteral("The game \"%1\" could not be saved in %2. Please check that the folder can be "
                             "written to.")
                  .arg(name, mCtx.Data.AppDir()),
              Ask::Icon::Stop);
    return;
  }
  // A replaced game keeps its place; a new one goes to the end of the list.
  mCtx.Custom.AddGame(gName);
  // Brings cData's game names in line with the catalogue so the new game can be listed.
  SyncGameNames(mCtx.Data, mCtx.Custom);
  Ask::Tell(this, QStringLiteral("Successfully Created New Game ") + name);
  accept();
}

}  // namespace lumbra
