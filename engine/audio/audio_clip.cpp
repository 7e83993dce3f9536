/*
 * Rejects a rate of 0 or less at construction, so length() can divide by it unchecked. Peak and
 * Rms scan the samples anew on each call.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/error.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) throw EngineError("AudioClip '" + name_ + "': the sample rate must be > 0");
}

float AudioClip::length() const { return float(samples_.size()) / float(sampleRate_); }

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::fmax(peak, std::fabs(s));
  return peak;
}

float AudioClip::Rms() const {
  if (samples_.empty()) return 0;
  // Summed in double, since adding many small squares in float would lose precision on a long
  // clip.
  double sum = 0;
  for (float s : samples_) sum += double(s) * s;
  return float(std::sqrt(sum / double(samples_.size())));
}

}  // namespace engine
