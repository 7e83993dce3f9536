#pragma once
// FrameTimes: the lengths of the last frames, as many as cover the last few seconds, for the
// inspector's frame-time graph.

#include <cstddef>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  explicit FrameTimes(float seconds = 5, std::size_t maxSamples = 1200)
      : seconds_(seconds), max_(maxSamples) {}

  // Adds one frame's length in seconds (negative lengths count as 0).
  void Add(float frameSeconds);
  // Oldest first, in milliseconds.
  const std::vector<float>& millis() const { return millis_; }
  float averageMillis() const;
  float maxMillis() const;

 private:
  float seconds_;
  std::size_t max_;
  std::vector<float> millis_;
  double totalMillis_ = 0;
};

}  // namespace engine
