#pragma once
// The seven sound effects. A sound plays when its switch is on; playing
// never waits for the clip, and a new sound cuts off the one still
// playing. Where the machine has no audio output the sounds are silent
// and nothing fails.

#include <QHash>
#include <QString>

class QSoundEffect;

namespace lumbra {

class cData;

class cSound {
 public:
  // Cheap: no clip is loaded and the audio output is not opened yet.
  explicit cSound(const cData& data);
  ~cSound();
  cSound(const cSound&) = delete;
  cSound& operator=(const cSound&) = delete;

  // Plays `soundName` ("Start", "CardUp", "CardDown", "AutoPlay", "Undo",
  // "Redo", "Win"; exact case) when its switch is on. Returns the clip it
  // started, "" when it stayed silent.
  QString PlaySound(const QString& soundName);

  // Loads every clip, so that the first sound of a game is not late. Called
  // once the window is up: loading opens the audio output, which can take a
  // while and should not hold back the first picture. A sound played before
  // this loads its own clip.
  void Preload();

  // The clip a sound plays: its own, except that "Redo" plays "Undo".
  static QString ClipFor(const QString& soundName);
  // Resource path of a clip; clip names are matched without regard to case.
  static QString ClipPath(const QString& clip);

 private:
  QSoundEffect* Effect(const QString& clip);

  const cData& mData;
  QHash<QString, QSoundEffect*> mEffects;  // by lower-case clip name
  QSoundEffect* mPlaying = nullptr;
};

}  // namespace lumbra
