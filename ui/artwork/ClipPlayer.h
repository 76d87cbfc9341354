#pragma once
// What plays the sound clips. The playing lives in a module of its own
// (liblumbra_sound.so, ui/sound), opened when the clips are first wanted:
// it brings the sound server's client libraries, a dozen of them, which the
// game need not load before its window is up, nor at all while every sound
// is switched off.

#include <QString>

namespace lumbra {

class ClipPlayer {
 public:
  virtual ~ClipPlayer() = default;
  // Readies the clip at `url` (a qrc: address) so that playing it later
  // does not wait for it.
  virtual void Load(const QString& url) = 0;
  // Plays it at once, cutting off the clip still playing.
  virtual void Play(const QString& url) = 0;
};

// The module's one entry point, looked up by this name.
using NewClipPlayerFn = ClipPlayer* (*)();
inline constexpr char kNewClipPlayer[] = "LumbraNewClipPlayer";

}  // namespace lumbra
