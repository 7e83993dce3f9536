#pragma once
// AudioClip: a short sound held in memory as mono samples in [-1, 1] at a sample rate. Clips are
// immutable once made and shared (std::shared_ptr<const AudioClip>) between the sources that
// play them and the backend that uploads them.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return sampleRate_; }  // samples per second
  const std::vector<float>& samples() const { return samples_; }
  // Seconds the clip lasts at pitch 1.
  float length() const;
  // The largest absolute sample and the root mean square of all of them (0 for an empty clip).
  float Peak() const;
  float Rms() const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
