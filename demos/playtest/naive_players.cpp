#include "demos/playtest/naive_players.h"

#include <cmath>
#include <memory>

namespace crowdpull::demos {

using namespace engine;

namespace {

constexpr long kFirstPress = 10;  // frames: the scene is up and the start menu shown

// Taps the middle of the screen every `period` frames, releasing on the next frame.
FramePlayer Tapper(long period) {
  auto frame = std::make_shared<long>(0);
  return [frame, period](World& world, InputState& input) {
    const long f = (*frame)++;
    if (f < kFirstPress) return;
    const float x = float(world.screenWidth()) * 0.5f, y = float(world.screenHeight()) * 0.5f;
    const long phase = (f - kFirstPress) % period;
    if (phase == 0) input.QueuePointer(PointerAction::Down, x, y);
    if (phase == 1) input.QueuePointer(PointerAction::Up, x, y);
  };
}

}  // namespace

FramePlayer NaivePlayer(const std::string& kind) {
  if (kind == "idle") {
    auto frame = std::make_shared<long>(0);
    return [frame](World& world, InputState& input) {
      const long f = (*frame)++;
      const float x = float(world.screenWidth()) * 0.5f, y = float(world.screenHeight()) * 0.5f;
      if (f == kFirstPress) input.QueuePointer(PointerAction::Down, x, y);
      if (f == kFirstPress + 1) input.QueuePointer(PointerAction::Up, x, y);
    };
  }
  if (kind == "drag") {
    auto frame = std::make_shared<long>(0);
    return [frame](World& world, InputState& input) {
      const long f = (*frame)++;
      const float w = float(world.screenWidth()), y = float(world.screenHeight()) * 0.5f;
      if (f < kFirstPress) return;
      if (f == kFirstPress) {
        input.QueuePointer(PointerAction::Down, w * 0.5f, y);
        return;
      }
      // One sweep across the middle half of the screen every three seconds.
      const float t = float(f - kFirstPress) / 60.0f;
      input.QueuePointer(PointerAction::Move, w * (0.5f + 0.25f * std::sin(t * 2.0944f)), y);
    };
  }
  if (kind == "blind") return Tapper(30);
  if (kind == "mash") return Tapper(4);
  return {};
}

}  // namespace crowdpull::demos
