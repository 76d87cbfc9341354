#pragma once
// The long-lived services of the program, in one place: the settings
// store, the definition, the table model (with its journal), the records,
// the catalogue, the counters and the life of a game. main builds one set
// and hands it to the main window; tests and benchmarks build their own.
// The members are declared in start-up order, so they are released in the
// reverse order by themselves.

#include "GameLifecycle.h"
#include "cArray.h"
#include "cCustom.h"
#include "cData.h"
#include "cGames.h"
#include "cScore.h"
#include "mCounters.h"
#include "mResume.h"

namespace lumbra {

class GameHost;
class SpriteHost;

class Services {
 public:
  // Opens the settings store for the product; nothing else is read yet.
  Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // What the program does once before its first game: the data folder, the
  // list of games (standard and custom), the session's start and a player.
  void Start();

  // The window's sprites and the object that owns play; Detach before
  // either goes away.
  void Attach(SpriteHost& sprites, GameHost& play);
  void Detach();

  cData data;
  cGames games;
  cArray table{games};
  cScore score{data};
  cCustom custom;
  mCounters counters{data, table};
  GameLifecycle life{data, custom, table, score, counters};
  mResume resume{data, custom, table, score, life, counters};
};

}  // namespace lumbra
