#pragma once
// A small surface that shows a table background as the table would, and
// optionally a card back lying on it: the previews of the options dialog.

#include <QWidget>

#include "cPictures.h"

namespace lumbra {

class cData;

class PreviewSurface : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewSurface(const cData& data, QWidget* parent = nullptr);

  // Background number (picture, custom colour 1000 or named colour), the
  // fade switch and the custom colour as stored.
  void SetBackground(int bgIndex, int fade, int32_t customColor);
  // The card back shown in the middle; 0 shows none.
  void SetDeck(int deckIndex);
  int Deck() const { return mDeck; }
  int BackgroundIndex() const { return mBG; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  cPictures mPictures;
  int mBG = 0;
  int mFade = 0;
  int32_t mCustom = 0;
  int mDeck = 0;
};

}  // namespace lumbra
