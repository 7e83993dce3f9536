// Writes every sound clip of the game as a WAV file into a folder (default out/sounds) and prints
// one line per clip: its name, duration, peak and RMS level, the RMS of its loudest tenth of a
// second (close to how loud a short sound is heard) and that again at the level the game plays it,
// so the clips can be heard, measured with ordinary sound tools and balanced against each other.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/sounds/sound_bank.h"
#include "engine/audio/wav_file.h"
#include "game/sound/sfx.h"

namespace {

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -INFINITY; }

// The RMS of the loudest 100 ms window, stepped by 25 ms (the whole clip when it is shorter).
double LoudestTenth(const engine::AudioClip& clip) {
  const std::vector<float>& s = clip.samples();
  const size_t window = std::min(s.size(), size_t(clip.frequency() / 10));
  const size_t hop = std::max<size_t>(1, window / 4);
  double best = 0;
  for (size_t start = 0; window > 0 && start + window <= s.size(); start += hop) {
    double squares = 0;
    for (size_t i = start; i < start + window; ++i) squares += double(s[i]) * s[i];
    best = std::max(best, std::sqrt(squares / double(window)));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = "out/sounds";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: demo_sounds [--out DIR]\n");
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "demo_sounds: cannot make '%s': %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("%-10s %9s %11s %10s %13s %7s %13s\n", "clip", "seconds", "peak dBFS", "RMS dBFS",
              "loudest 0.1 s", "level", "heard at dBFS");
  const auto& clips = crowdpull::content::GameSounds();  // in the order of kAllSfx
  for (size_t n = 0; n < clips.size(); ++n) {
    const engine::ClipRef& clip = clips[n];
    const float level = crowdpull::SfxLevel(crowdpull::kAllSfx[n]);
    std::string error;
    const std::filesystem::path file = out / (clip->name() + ".wav");
    if (!engine::WriteWav(file, *clip, &error)) {
      std::fprintf(stderr, "demo_sounds: %s\n", error.c_str());
      return 1;
    }
    const double loudest = LoudestTenth(*clip);
    std::printf("%-10s %9.3f %11.2f %10.2f %13.2f %7.2f %13.2f\n", clip->name().c_str(),
                clip->length(), Decibels(clip->Peak()), Decibels(clip->Rms()), Decibels(loudest),
                level, Decibels(loudest * level));
  }
  return 0;
}
