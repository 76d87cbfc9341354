/*
 * Declares the options dialog, whose constructor fills four tab pages through the private builder
 * methods and stores every control in a pointer field that a public accessor returns. The four
 * pending values hold what is picked on the appearance pages until it is applied, and
 * BackgroundNode and DeckNode find the tree entry for a given number. A copy of the dialog context
 * travels with the dialog for reading and writing settings.
 */
#pragma once
// The options dialog: background, card back, animation speeds, sounds, the
// status display, the random range, the recent list and the statistics.
// The status display, the range and the clearing take effect at once; the
// appearance, the speeds and the sounds wait for "OK".

#include <QDialog>

#include <array>

#include "DialogContext.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumbra {

class PreviewSurface;

class frmCustomize : public QDialog {
  Q_OBJECT
 public:
  frmCustomize(const DialogContext& ctx, QWidget* parent = nullptr);

  QTabWidget* SSTab1() const { return mTabs; }
  QPushButton* cmdOK() const { return mOK; }
  QPushButton* cmdCancel() const { return mCancel; }
  QPushButton* cmdClearRecent() const { return mClearRecent; }
  QComboBox* imcRange() const { return mRange; }
  QCheckBox* chkTime() const { return mTime; }
  QCheckBox* chkScore() const { return mScore; }
  QCheckBox* chkMoves() const { return mMoves; }
  QCheckBox* chkFitTable() const { return mFitTable; }
  QCheckBox* chkMarkTargets() const { return mMarkTargets; }
  QCheckBox* chkKeepUnfinished() const { return mKeepUnfinished; }
  QCheckBox* chkWinnable() const { return mWinnable; }
  QPushButton* cmdExportStat() const { return mExport; }
  QPushButton* cmdClearStat() const { return mClearStat; }
  QTreeWidget* tvBGround() const { return mBGTree; }
  PreviewSurface* Picture1() const { return mBGPreview; }
  QPushButton* cmdCustom() const { return mColors; }
  QCheckBox* chkFade() const { return mFade; }
  QTreeWidget* tvDeck() const { return mDeckTree; }
  PreviewSurface* picDeckBack() const { return mDeckPreview; }
  // Slider numbers start at 1: Slider(1) returns mSliders[0] and Slider(4) returns mSliders[3], so
  // n must lie between 1 and 4.
  QSlider* Slider(int n) const { return mSliders[static_cast<std::size_t>(n - 1)]; }
  QTreeWidget* lvSound() const { return mSounds; }

  // These report the background, fade, colour and deck chosen in the dialog but not yet applied;
  // each one reads 0 until something sets it.
  int PendingBG() const { return mPendingBG; }
  int PendingFade() const { return mPendingFade; }
  int32_t PendingColor() const { return mPendingColor; }
  int PendingDeck() const { return mPendingDeck; }

  // The tree entry carrying a background or card-back number, if listed.
  QTreeWidgetItem* BackgroundNode(int bgIndex) const;
  QTreeWidgetItem* DeckNode(int deckIndex) const;

  void Ok();
  void ClearRecent();
  void ChooseColor();

 private:
  // Each builder returns one finished tab page and stores the controls it makes in the fields
  // below.
  QWidget* GeneralTab();
  QWidget* BackgroundTab();
  QWidget* DecksTab();
  QWidget* SoundsTab();
  void BuildBackgroundTree();
  void BuildDeckTree();
  void ShowPreviews();
  void BackgroundChosen(QTreeWidgetItem* node);
  void DeckChosen(QTreeWidgetItem* node);

  // Held by value, so the dialog keeps its own copy of the context it was given.
  DialogContext mCtx;
  int mPendingBG = 0;
  int mPendingFade = 0;
  int32_t mPendingColor = 0;
  int mPendingDeck = 0;

  // Every widget pointer stays null until the page that owns it has been built.
  QTabWidget* mTabs = nullptr;
  QPushButton* mOK = nullptr;
  QPushButton* mCancel = nullptr;
  QPushButton* mClearRecent = nullptr;
  QComboBox* mRange = nullptr;
  QCheckBox* mTime = nullptr;
  QCheckBox* mScore = nullptr;
  QCheckBox* mMoves = nullptr;
  QCheckBox* mFitTable = nullptr;
  QCheckBox* mMarkTargets = nullptr;
  QCheckBox* mKeepUnfinished = nullptr;
  QCheckBox* mWinnable = nullptr;
  QPushButton* mExport = nullptr;
  QPushButton* mClearStat = nullptr;
  QTreeWidget* mBGTree = nullptr;
  PreviewSurface* mBGPreview = nullptr;
  QPushButton* mColors = nullptr;
  QCheckBox* mFade = nullptr;
  QTreeWidget* mDeckTree = nullptr;
  PreviewSurface* mDeckPreview = nullptr;
  // Value-initialised, so all four slots start null.
  std::array<QSlider*, 4> mSliders{};
  QTreeWidget* mSounds = nullptr;
};

}  // namespace lumbra
