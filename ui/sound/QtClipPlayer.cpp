// The sound module: the clips played with QSoundEffect. Loaded by cSound
// when the clips are first wanted; see ClipPlayer.h.

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "ClipPlayer.h"

namespace lumbra {
namespace {

class QtClipPlayer final : public ClipPlayer {
 public:
  ~QtClipPlayer() override { qDeleteAll(mEffects); }

  void Load(const QString& url) override { Effect(url); }

  void Play(const QString& url) override {
    QSoundEffect* effect = Effect(url);
    if (mPlaying) mPlaying->stop();
    effect->play();  // queued by the effect itself while the clip still loads
    mPlaying = effect;
  }

 private:
  QSoundEffect* Effect(const QString& url) {
    auto it = mEffects.constFind(url);
    if (it != mEffects.constEnd()) return *it;
    auto* effect = new QSoundEffect;
    effect->setSource(QUrl(url));
    effect->setVolume(0.8f);
    mEffects.insert(url, effect);
    return effect;
  }

  QHash<QString, QSoundEffect*> mEffects;
  QSoundEffect* mPlaying = nullptr;
};

}  // namespace
}  // namespace lumbra

extern "C" Q_DECL_EXPORT lumbra::ClipPlayer* LumbraNewClipPlayer() { return new lumbra::QtClipPlayer; }
