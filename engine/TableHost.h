#pragma once
// What the engine asks of whoever shows the table. The engine keeps the
// truth about every card (address, face, position in twips); the host only
// mirrors it on screen, plays sounds and knows whether a game runs. Tests
// implement it with a recorder, the main window with sprites.

#include <cstdint>
#include <string_view>

namespace lumbra {

enum class MarkerSet { Home, Goal, Stock };

class TableHost {
 public:
  virtual ~TableHost() = default;

  // The card's record has a new Left/Top; put its sprite there.
  virtual void CardMoved(int16_t picId) { (void)picId; }
  // One step of a glide has been placed: repaint the table now.
  virtual void Repaint() {}
  virtual void CardTurned(int16_t picId) { (void)picId; }
  virtual void CardToFront(int16_t picId) { (void)picId; }
  virtual void CardShown(int16_t picId, bool visible) { (void)picId, (void)visible; }
  // The card's identity (suit, rank, face picture) was given anew.
  virtual void CardAssigned(int16_t picId) { (void)picId; }
  virtual void ShowMarker(MarkerSet set, int16_t index, int16_t picture, int x, int y) {
    (void)set, (void)index, (void)picture, (void)x, (void)y;
  }
  virtual void HideMarkers() {}
  // The deal lets pending window events run after each card it places.
  virtual void LetEventsRun() {}
  virtual void PlaySound(std::string_view name) { (void)name; }
  virtual bool GameRunning() const = 0;
  // Every card is on the foundations.
  virtual void GameWon() {}
};

}  // namespace lumbra
