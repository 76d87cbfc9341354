#pragma once
// The play-events half of the table host as the game layer sees it: what
// the engine announces (PlayHost), and what starting a game changes (the
// caption, the recent games). It answers "is a game running?" from the
// settings service and hands sounds on as text. The main window, which owns
// play, derives from it; tests derive a recorder.

#include <QString>

#include <string_view>

#include "PlayHost.h"

namespace lumbra {

class cData;

class GameHost : public PlayHost {
 public:
  explicit GameHost(const cData& data) : mData(data) {}

  bool GameRunning() const override;
  // Every sound the engine asks for goes to OnPlaySound; whether its switch
  // lets it play is decided by the sound player.
  void PlaySound(std::string_view name) final;

  // A game has started: its name went to the recent games.
  virtual void RecentGamesChanged() {}
  // The window caption names the new game.
  virtual void CaptionChanged(const QString& caption) { (void)caption; }

 protected:
  virtual void OnPlaySound(const QString& name) { (void)name; }

 private:
  const cData& mData;
};

}  // namespace lumbra
