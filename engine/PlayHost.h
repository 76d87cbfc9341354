#pragma once
// The half of the table host that hears what play announces: whether a
// game runs, the deal letting pending events through, a sound, a won game.
// The one object that owns play implements it (the main window in the
// program, a recorder in the tests); the game layer adds the caption and
// the recent games (GameHost).

#include <string_view>

namespace lumbra {

class PlayHost {
 public:
  virtual ~PlayHost() = default;

  virtual bool GameRunning() const = 0;
  // The deal lets pending window events run after each card it places.
  virtual void LetEventsRun() {}
  virtual void PlaySound(std::string_view name) { (void)name; }
  // Every card is on the foundations.
  virtual void GameWon() {}
};

}  // namespace lumbra
