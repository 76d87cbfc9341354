// Synthesises the game's six sound clips and writes them as 16-bit mono
// WAV files:  lumbra_soundgen <folder>
// The clips are committed with the program; run this again only to change
// them. Everything here is deterministic, so the files come out the same.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Clip = std::vector<double>;

class Noise {
 public:
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state = 12345u;
};

// A state-variable band-pass filter, tuned per sample.
class BandPass {
 public:
  double Step(double in, double freq, double q) {
    const double f = 2 * std::sin(kPi * std::min(freq, kRate / 6.0) / kRate);
    low += f * band;
    const double high = in - low - band / q;
    band += f * high;
    return band;
  }

 private:
  double low = 0, band = 0;
};

int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

// Adds a filtered noise burst, the sound of card on card.
void Burst(Clip& clip, double at, double length, double freq, double q, double gain, Noise& noise) {
  BandPass filter;
  const int start = Samples(at), n = Samples(length);
  for (int i = 0; i < n && start + i < static_cast<int>(clip.size()); ++i) {
    const double t = static_cast<double>(i) / n;
    const double env = std::min(1.0, t * 40) * std::exp(-t * 6);
    clip[start + i] += filter.Step(noise.Next(), freq, q) * env * gain;
  }
}

// Adds a bell-like note: a few partials, each dying away at its own pace.
void Bell(Clip& clip, double at, double freq, double length, double gain) {
  const double partials[][3] = {{1.0, 1.0, 3.0}, {2.0, 0.35, 5.0}, {3.0, 0.15, 8.0}, {4.2, 0.06, 12.0}};
  const int start = Samples(at), n = Samples(length);
  for (int i = 0; i < n && start + i < static_cast<int>(clip.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (const auto& p : partials) v += std::sin(2 * kPi * freq * p[0] * t) * p[1] * std::exp(-t * p[2]);
    clip[start + i] += v * attack * gain;
  }
}

// A soft sine blip with a quick rise and an even fall.
void Blip(Clip& clip, double at, double freq, double length, double gain) {
  const int start = Samples(at), n = Samples(length);
  for (int i = 0; i < n && start + i < static_cast<int>(clip.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / 0.005) * std::exp(-t * 30);
    clip[start + i] += (std::sin(2 * kPi * freq * t) + 0.2 * std::sin(4 * kPi * freq * t)) * env * gain;
  }
}

Clip Start() {
  Clip clip(Samples(0.75));
  Noise noise;
  // A riffle: cards falling fast, then slowing as the halves run out.
  double at = 0.02;
  for (int i = 0; i < 30; ++i) {
    Burst(clip, at, 0.018, 2600 + 600 * noise.Next(), 3.0, 0.9, noise);
    const double x = i / 29.0;
    at += 0.012 + 0.018 * x * x;
  }
  Burst(clip, at + 0.02, 0.08, 320, 1.5, 1.6, noise);  // the deck squared up
  return clip;
}

Clip CardUp() {
  Clip clip(Samples(0.08));
  Noise noise;
  Burst(clip, 0.0, 0.05, 3200, 2.0, 1.0, noise);
  Burst(clip, 0.002, 0.06, 700, 1.2, 0.6, noise);
  return clip;
}

Clip CardDown() {
  Clip clip(Samples(0.1));
  Noise noise;
  Burst(clip, 0.0, 0.07, 900, 1.4, 1.0, noise);
  Burst(clip, 0.0, 0.03, 2400, 2.0, 0.4, noise);
  return clip;
}

Clip AutoPlay() {
  Clip clip(Samples(0.3));
  Noise noise;
  BandPass filter;
  for (size_t i = 0; i < clip.size(); ++i) {
    const double t = static_cast<double>(i) / clip.size();
    const double env = std::sin(kPi * t) * std::sin(kPi * t);
    clip[i] = filter.Step(noise.Next(), 600 + 3400 * t, 4.0) * env;
  }
  return clip;
}

Clip Undo() {
  Clip clip(Samples(0.2));
  Blip(clip, 0.0, 660, 0.09, 0.8);
  Blip(clip, 0.07, 495, 0.13, 0.8);
  return clip;
}

Clip Win() {
  Clip clip(Samples(1.8));
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) Bell(clip, i * 0.13, notes[i], 1.2, 0.5);
  for (double f : notes) Bell(clip, 0.6, f, 1.2, 0.3);  // the chord at the end
  return clip;
}

// Scales the clip to a comfortable peak, fades its last milliseconds so it
// ends without a click, and writes it.
bool Write(const std::string& path, Clip clip) {
  double peak = 1e-9;
  for (double v : clip) peak = std::max(peak, std::abs(v));
  const int fade = std::min<int>(Samples(0.01), static_cast<int>(clip.size()));
  for (int i = 0; i < fade; ++i) clip[clip.size() - 1 - i] *= static_cast<double>(i) / fade;
  std::vector<int16_t> pcm(clip.size());
  for (size_t i = 0; i < clip.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(clip[i] / peak * 0.7 * 32767));

  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
  out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
  out.write("data", 4), u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  const struct {
    const char* name;
    Clip (*make)();
  } clips[] = {{"start", Start},       {"cardup", CardUp}, {"carddown", CardDown},
               {"autoplay", AutoPlay}, {"undo", Undo},     {"win", Win}};
  for (const auto& c : clips) {
    const std::string path = dir + "/" + c.name + ".wav";
    if (!Write(path, c.make())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
