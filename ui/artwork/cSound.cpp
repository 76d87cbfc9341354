#include "cSound.h"

#include <QSoundEffect>
#include <QUrl>

#include "cData.h"

// The clips live in the artwork library's resources; a static library
// must register them itself.
static void InitArtworkResources() { Q_INIT_RESOURCE(artwork); }

namespace lumbra {

cSound::cSound(const cData& data) : mData(data) { InitArtworkResources(); }

void cSound::Preload() {
  for (const SoundSetting& s : kSounds) Effect(ClipFor(QLatin1String(s.sound)));
}

cSound::~cSound() { qDeleteAll(mEffects); }

QString cSound::ClipFor(const QString& soundName) {
  return soundName == QLatin1String("Redo") ? QStringLiteral("Undo") : soundName;
}

QString cSound::ClipPath(const QString& clip) { return QStringLiteral("qrc:/sounds/%1.wav").arg(clip.toLower()); }

QSoundEffect* cSound::Effect(const QString& clip) {
  const QString key = clip.toLower();
  auto it = mEffects.constFind(key);
  if (it != mEffects.constEnd()) return *it;
  auto* effect = new QSoundEffect;
  effect->setSource(QUrl(ClipPath(clip)));
  effect->setVolume(0.8f);
  mEffects.insert(key, effect);
  return effect;
}

QString cSound::PlaySound(const QString& soundName) {
  if (!mData.SoundOn(soundName)) return {};
  const QString clip = ClipFor(soundName);
  QSoundEffect* effect = Effect(clip);
  if (mPlaying) mPlaying->stop();
  effect->play();  // queued by the effect itself while the clip still loads
  mPlaying = effect;
  return clip;
}

}  // namespace lumbra
