/*
 * Holds a clip's samples, handed over at construction or made by a recipe on first use. The length
 * and level methods read them through samples(), so measuring an unmade clip also makes it.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/error.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw EngineError("AudioClip '" + name_ + "': the sample rate must be > 0");
}

AudioClip::AudioClip(std::string name, int sampleRate, Recipe recipe)
    : AudioClip(std::move(name), sampleRate, std::vector<float>()) {
  recipe_ = std::move(recipe);
  made_.store(!recipe_, std::memory_order_release);
}

void AudioClip::Make() const {
  std::call_once(once_, [this] {
    if (recipe_) samples_ = recipe_();
    recipe_ = nullptr;
    // Stored last, with release: a reader whose acquire load sees true also sees the finished
    // samples_. If the recipe throws, made_ stays false and the next caller tries again.
    made_.store(true, std::memory_order_release);
  });
}

float AudioClip::length() const { return float(samples().size()) / float(sampleRate_); }

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : samples()) peak = std::fmax(peak, std::fabs(s));
  return peak;
}

float AudioClip::Rms() const {
  if (samples().empty()) return 0;
  double sum = 0;
  for (float s : samples()) sum += double(s) * s;
  return float(std::sqrt(sum / double(samples().size())));
}

}  // namespace engine
