#pragma once
// The half of the table host that shows what a move does: the engine keeps
// the truth about every card (address, face, position in twips) and tells
// this host when a sprite must follow. The card table implements it; tests
// that look at positions implement it with a recorder. Every call defaults
// to showing nothing, so a headless table needs no host at all.

#include <cstdint>

namespace lumbra {

enum class MarkerSet { Home, Goal, Stock };

// Marker pictures: a rank's own marker is its rank (0 to 12); these follow.
constexpr int16_t kGoalMarker = 13;
constexpr int16_t kAnyCardMarker = 14;
constexpr int16_t kStockMarkers = 14;  // plus the game's stock picture number

class SpriteHost {
 public:
  virtual ~SpriteHost() = default;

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
};

}  // namespace lumbra
