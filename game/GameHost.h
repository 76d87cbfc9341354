#pragma once
// The table host every game is played through. It answers the engine's
// "is a game running?" from the settings service, hands sounds to a hook the
// window fills in, and tells the window when the lifecycle changes what it
// shows (caption, recent-games menu). The window's host derives from it;
// tests derive a recorder.

#include <QString>

#include <string_view>

#include "TableHost.h"

namespace lumbra {

class cData;

class GameHost : public TableHost {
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
