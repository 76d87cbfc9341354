// The sound module: the clips played straight through the sound server
// (PulseAudio, or PipeWire's PulseAudio service). Loaded by cSound when
// the clips are first wanted; see ClipPlayer.h.
//
// The clips are short 16-bit PCM WAV files. A thread of the module's own
// writes the clip playing to the server in small pieces, so that a new
// clip can cut it off at once, and closes the connection once nothing has
// played for a moment: at rest the module keeps no stream open and wakes
// no one.

#include <pulse/simple.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QtEndian>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "ClipPlayer.h"

namespace lumbra {
namespace {

struct Clip {
  pa_sample_spec spec{};
  QByteArray pcm;  // interleaved signed 16-bit little-endian samples
};

// The samples of a PCM WAV file, or null for anything else: a clip that
// cannot be read stays silent rather than making noise.
std::shared_ptr<const Clip> ReadWav(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return nullptr;
  auto clip = std::make_shared<Clip>();
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
    const qsizetype body = at + 8;
    if (size > static_cast<quint32>(file.size() - body)) return nullptr;
    if (id == "fmt " && size >= 16) {
      const char* f = file.constData() + body;
      const quint16 format = qFromLittleEndian<quint16>(f);
      const quint16 channels = qFromLittleEndian<quint16>(f + 2);
      const quint32 rate = qFromLittleEndian<quint32>(f + 4);
      const quint16 bits = qFromLittleEndian<quint16>(f + 14);
      if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000) return nullptr;
      clip->spec = pa_sample_spec{PA_SAMPLE_S16LE, rate, static_cast<uint8_t>(channels)};
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      clip->pcm = file.mid(body, static_cast<qsizetype>(size) & ~qsizetype{1});
      // The clips play a little below full loudness, as before.
      auto* s = reinterpret_cast<unsigned char*>(clip->pcm.data());
      for (qsizetype i = 0; i + 1 < clip->pcm.size(); i += 2) {
        const auto v = static_cast<qint16>(qFromLittleEndian<quint16>(s + i));
        qToLittleEndian<quint16>(static_cast<quint16>(static_cast<qint16>(v * 4 / 5)), s + i);
      }
      return clip;
    }
    at = body + static_cast<qsizetype>(size) + (size & 1);
  }
  return nullptr;
}

class PulseClipPlayer final : public ClipPlayer {
 public:
  PulseClipPlayer() : mThread([this] { Run(); }) {}

  ~PulseClipPlayer() override {
    {
      std::lock_guard lock(mMutex);
      mQuit = true;
    }
    mWake.notify_one();
    mThread.join();
  }

  void Load(const QString& url) override { ClipAt(url); }

  void Play(const QString& url) override {
    std::shared_ptr<const Clip> clip = ClipAt(url);
    if (!clip) return;
    {
      std::lock_guard lock(mMutex);
      mNext = std::move(clip);
      ++mRequests;
    }
    mWake.notify_one();
  }

 private:
  // Clips are read on the window's thread only.
  std::shared_ptr<const Clip> ClipAt(const QString& url) {
    auto it = mClips.constFind(url);
    if (it != mClips.constEnd()) return *it;
    // "qrc:/sounds/x.wav" is the resource ":/sounds/x.wav".
    QFile file(url.startsWith(QLatin1String("qrc:")) ? url.mid(3) : url);
    std::shared_ptr<const Clip> clip;
    if (file.open(QIODevice::ReadOnly) && file.size() < (std::int64_t{8} << 20)) clip = ReadWav(file.readAll());
    if (!clip) qWarning("Lumbra cannot play the sound clip %s", qPrintable(url));
    mClips.insert(url, clip);
    return clip;
  }

  void Run() {
    pa_simple* stream = nullptr;
    pa_sample_spec open{};
    std::unique_lock lock(mMutex);
    for (;;) {
      // A second with nothing to play closes the stream: the server then
      // keeps nothing of ours running.
      if (!mWake.wait_for(lock, std::chrono::seconds(1), [&] { return mQuit || mNext; })) {
        if (stream) {
          lock.unlock();
          pa_simple_free(stream);
          stream = nullptr;
          lock.lock();
        }
        mWake.wait(lock, [&] { return mQuit || mNext; });
      }
      if (mQuit) break;
      const std::shared_ptr<const Clip> clip = std::move(mNext);
      mNext.reset();
      const uint64_t request = mRequests;
      lock.unlock();
      if (stream && !pa_sample_spec_equal(&open, &clip->spec)) {
        pa_simple_free(stream);
        stream = nullptr;
      }
      if (!stream) {
        // No server (a machine without sound, a test run): silent.
        // A short buffer: playing starts within 50 ms of the first piece,
        // and the writes below keep pace with the playing, so a new clip
        // finds at most that much still to cut off.
        const auto target = static_cast<uint32_t>(pa_usec_to_bytes(50000, &clip->spec));
        const pa_buffer_attr buffer{static_cast<uint32_t>(-1), target, static_cast<uint32_t>(-1),
                                    static_cast<uint32_t>(-1), static_cast<uint32_t>(-1)};
        stream = pa_simple_new(nullptr, "Lumbra", PA_STREAM_PLAYBACK, nullptr, "Sound effect", &clip->spec, nullptr,
                               &buffer, nullptr);
        open = clip->spec;
      }
      if (stream) {
        // Pieces of about 20 ms, so a new clip cuts this one off quickly;
        // the last 50 ms are drained, which is as long as a new clip waits.
        const std::size_t piece = pa_usec_to_bytes(20000, &clip->spec) & ~std::size_t{3};
        const auto* data = reinterpret_cast<const unsigned char*>(clip->pcm.constData());
        const auto total = static_cast<std::size_t>(clip->pcm.size());
        bool cut = false;
        for (std::size_t at = 0; at < total && !cut; at += piece) {
          if (pa_simple_write(stream, data + at, std::min(piece, total - at), nullptr) < 0) {
            pa_simple_free(stream);
            stream = nullptr;
            break;
          }
          std::lock_guard check(mMutex);
          cut = mQuit || mRequests != request;
        }
        if (stream) {
          if (cut)
            pa_simple_flush(stream, nullptr);
          else
            pa_simple_drain(stream, nullptr);
        }
      }
      lock.lock();
    }
    lock.unlock();
    if (stream) pa_simple_free(stream);
  }

  QHash<QString, std::shared_ptr<const Clip>> mClips;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::shared_ptr<const Clip> mNext;
  uint64_t mRequests = 0;
  bool mQuit = false;
  std::thread mThread;  // last: it starts once everything it uses is there
};

}  // namespace
}  // namespace lumbra

extern "C" Q_DECL_EXPORT lumbra::ClipPlayer* LumbraNewClipPlayer() { return new lumbra::PulseClipPlayer; }
