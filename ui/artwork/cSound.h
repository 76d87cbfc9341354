#pragma once
// The seven sound effects. A sound plays when its switch is on; playing
// never waits for the clip, and a new sound cuts off the one still
// playing. Where the machine has no audio output the sounds are silent
// and nothing fails; so are they, with one warning, where the sound module
// (see ClipPlayer.h) cannot be opened.

#include <QString>
#include <memory>

namespace lumbra {

class cData;
class ClipPlayer;

class cSound {
 public:
  // Cheap: the sound module is not opened and no clip is loaded yet.
  explicit cSound(const cData& data);
  ~cSound();
  cSound(const cSound&) = delete;
  cSound& operator=(const cSound&) = delete;

  // Plays `soundName` ("Start", "CardUp", "CardDown", "AutoPlay", "Undo",
  // "Redo", "Win"; exact case) when its switch is on. Returns the clip it
  // started, "" when it stayed silent by its switch.
  QString PlaySound(const QString& soundName);

  // Opens the sound module and loads the clips switched on, so that the
  // first sound of a game is not late. Called once the window is up: the
  // module brings the sound server's libraries, and neither they nor
  // reading the clips should hold back the first picture. A sound played
  // before this opens the module itself. With every sound switched off it
  // opens nothing.
  void Preload();
  // Whether the module is open and playing (false before the first sound
  // or Preload, and where it could not be opened).
  bool Playing() const { return mPlayer != nullptr; }

  // The clip a sound plays: its own, except that "Redo" plays "Undo".
  static QString ClipFor(const QString& soundName);
  // Resource path of a clip; clip names are matched without regard to case.
  static QString ClipPath(const QString& clip);

  // The folder the sound module is looked for in: the installed layout's,
  // beside the program. A test program, built elsewhere, names its own.
  static QString ModuleFolder();
  static void SetModuleFolder(const QString& folder);

 private:
  ClipPlayer* Player();

  const cData& mData;
  std::unique_ptr<ClipPlayer> mPlayer;
  bool mTried = false;  // the module was looked for already
};

}  // namespace lumbra
