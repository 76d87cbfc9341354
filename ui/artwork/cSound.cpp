#include "cSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>

#include "ClipPlayer.h"
#include "cData.h"

// The clips live in the artwork library's resources; a static library
// must register them itself.
static void InitArtworkResources() { Q_INIT_RESOURCE(artwork); }

namespace lumbra {

namespace {
QString& ChosenModuleFolder() {
  static QString folder;
  return folder;
}
}  // namespace

cSound::cSound(const cData& data) : mData(data) { InitArtworkResources(); }

cSound::~cSound() = default;

QString cSound::ModuleFolder() {
  if (!ChosenModuleFolder().isEmpty()) return ChosenModuleFolder();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(LUMBRA_MODULE_RELDIR));
}

void cSound::SetModuleFolder(const QString& folder) { ChosenModuleFolder() = folder; }

ClipPlayer* cSound::Player() {
  if (mTried) return mPlayer.get();
  mTried = true;
  // Never unloaded: the sound server's library keeps handlers of its own,
  // and the player lives as long as the program.
  QLibrary module(ModuleFolder() + QStringLiteral("/lumbra_sound"));
  module.setLoadHints(QLibrary::PreventUnloadHint);
  const auto create = reinterpret_cast<NewClipPlayerFn>(module.resolve(kNewClipPlayer));
  if (!create) {
    qWarning("Lumbra plays no sounds: the sound module cannot be opened (%s)", qPrintable(module.errorString()));
    return nullptr;
  }
  mPlayer.reset(create());
  return mPlayer.get();
}

void cSound::Preload() {
  // Only the clips whose switch is on: a player who switched every sound
  // off does not pay for the module, and a sound switched on later opens
  // it, or loads its clip, when it first plays.
  for (const SoundSetting& s : kSounds) {
    if (!mData.SoundOn(QLatin1String(s.sound))) continue;
    ClipPlayer* player = Player();
    if (!player) return;
    player->Load(ClipPath(ClipFor(QLatin1String(s.sound))));
  }
}

QString cSound::ClipFor(const QString& soundName) {
  return soundName == QLatin1String("Redo") ? QStringLiteral("Undo") : soundName;
}

QString cSound::ClipPath(const QString& clip) { return QStringLiteral("qrc:/sounds/%1.wav").arg(clip.toLower()); }

QString cSound::PlaySound(const QString& soundName) {
  if (!mData.SoundOn(soundName)) return {};
  const QString clip = ClipFor(soundName);
  if (ClipPlayer* player = Player()) player->Play(ClipPath(clip));
  return clip;
}

}  // namespace lumbra
