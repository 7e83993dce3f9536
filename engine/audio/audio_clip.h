#pragma once
// AudioClip: a short sound held in memory as mono samples in [-1, 1] at a sample rate. Clips are
// immutable once made and shared (std::shared_ptr<const AudioClip>) between the sources that
// play them and the backend that uploads them.
//
// A clip may be given a recipe instead of its samples: they are then made the first time anyone
// asks for them (or for its length or levels), once, whichever thread asks. A world that never
// plays a sound on a device (a headless run) never makes them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  using Recipe = std::function<std::vector<float>()>;

  AudioClip(std::string name, int sampleRate, std::vector<float> samples);
  AudioClip(std::string name, int sampleRate, Recipe recipe);

  const std::string& name() const { return name_; }
  int frequency() const { return sampleRate_; }  // samples per second
  const std::vector<float>& samples() const {
    if (!made_.load(std::memory_order_acquire)) Make();
    return samples_;
  }
  // Whether the samples exist yet (always for a clip made from samples).
  bool made() const { return made_.load(std::memory_order_acquire); }
  // Seconds the clip lasts at pitch 1.
  float length() const;
  // The largest absolute sample and the root mean square of all of them (0 for an empty clip).
  float Peak() const;
  float Rms() const;

 private:
  std::string name_;
  int sampleRate_;
  void Make() const;

  mutable std::vector<float> samples_;
  mutable Recipe recipe_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{true};
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
