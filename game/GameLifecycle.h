#pragma once
// The life of a game: starting and ending, the only two ways a game begins
// or ends.
// Every window that starts a game (selection, game number, favourites,
// recent games, New, Restart) calls NewGame; Close, the end of the program
// and the game-won dialog call EndGame.

#include <QString>

#include <cstdint>

#include "DealNumber.h"

namespace lumbra {

class cArray;
class cCustom;
class cData;
class cScore;
class GameHost;
class mCounters;

enum class GameOutcome {
  Done,       // the game started or ended
  Busy,       // the cards are still being dealt; nothing changed
  NoGame,     // EndGame with no game running; nothing recorded
  NotLoaded,  // the game could not be loaded; the running game goes on
  Stopped,    // the table was cleared or replaced while dealing; no game began
};

// What a lifecycle call did. Message is for a message box: why the game did
// not start, or that the ended game could not be recorded ("" when there is
// nothing to tell).
struct GameAction {
  GameOutcome Outcome = GameOutcome::Done;
  QString Message;

  bool Done() const { return Outcome == GameOutcome::Done; }
};

class GameLifecycle {
 public:
  GameLifecycle(cData& data, cCustom& custom, cArray& table, cScore& score, mCounters& counters)
      : mData(data), mCustom(custom), mTable(table), mScore(score), mClock(counters) {}

  // Who hears that the caption and the recent games changed; nobody until
  // a window or a test attaches.
  void Attach(GameHost* host) { mHost = host; }

  // Ends a running game as lost, then lays out deal gameNo of gName. A game
  // that cannot be loaded is refused before anything changes. A player
  // named (not "") becomes current once the running game has been recorded
  // under the player who played it.
  GameAction NewGame(const QString& gName, const DealNumber& gameNo, const QString& player = {});
  // Records the running game (won 1, otherwise 0) and clears the table.
  GameAction EndGame(int16_t won);

  // The window caption: the product name, and once a game has started its
  // name, player and deal number. It keeps naming an ended game until the
  // next one starts.
  QString Caption() const;
  // "Lumbra [Spider] [Player1] [815]"
  static QString CaptionFor(const QString& prodName, const QString& gName, const QString& player,
                            const DealNumber& gameNo);

  static QString BusyText() { return QStringLiteral("Please wait until the cards are dealt."); }

 private:
  cData& mData;
  cCustom& mCustom;
  cArray& mTable;
  cScore& mScore;
  GameHost* mHost = nullptr;
  mCounters& mClock;
  QString mCaption;
};

}  // namespace lumbra
