#include "engine/inspector/frame_times.h"

#include <algorithm>

namespace engine {

void FrameTimes::Add(float frameSeconds) {
  const float ms = std::max(frameSeconds, 0.0f) * 1000;
  millis_.push_back(ms);
  totalMillis_ += ms;
  // Drop the oldest while the rest still cover the span (always keep the newest).
  while (millis_.size() > 1 &&
         (millis_.size() > max_ || totalMillis_ - millis_.front() >= seconds_ * 1000)) {
    totalMillis_ -= millis_.front();
    millis_.erase(millis_.begin());
  }
}

float FrameTimes::averageMillis() const {
  return millis_.empty() ? 0 : static_cast<float>(totalMillis_ / double(millis_.size()));
}

float FrameTimes::maxMillis() const {
  return millis_.empty() ? 0 : *std::max_element(millis_.begin(), millis_.end());
}

}  // namespace engine
