// Writes every sound clip of the game as a WAV file into a folder (default out/sounds) and prints
// one line per clip: its name, duration, peak and RMS level, so the clips can be heard and
// measured with ordinary sound tools.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/sounds/sound_bank.h"
#include "engine/audio/wav_file.h"

namespace {

double Decibels(float level) { return level > 0 ? 20 * std::log10(double(level)) : -INFINITY; }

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
  std::printf("%-10s %9s %11s %10s\n", "clip", "seconds", "peak dBFS", "RMS dBFS");
  for (const engine::ClipRef& clip : crowdpull::content::GameSounds()) {
    std::string error;
    const std::filesystem::path file = out / (clip->name() + ".wav");
    if (!engine::WriteWav(file, *clip, &error)) {
      std::fprintf(stderr, "demo_sounds: %s\n", error.c_str());
      return 1;
    }
    std::printf("%-10s %9.3f %11.2f %10.2f\n", clip->name().c_str(), clip->length(),
                Decibels(clip->Peak()), Decibels(clip->Rms()));
  }
  return 0;
}
