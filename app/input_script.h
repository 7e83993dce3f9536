#pragma once
// Input scripts: timed input events, one JSON object per line.
//   {"frame": 30, "pointer": "down", "x": 270, "y": 300}
//   {"frame": 90, "key": "Escape", "action": "down"}
//   {"frame": 95, "text": "Ann"}
// Frames count from 0; the events of a frame are applied before that frame runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace crowdpull::app {

struct ScriptEvent {
  enum class Kind { Pointer, Key, Text };
  long frame = 0;
  Kind kind = Kind::Pointer;
  engine::PointerAction pointer = engine::PointerAction::Move;
  engine::KeyAction keyAction = engine::KeyAction::Down;
  float x = 0, y = 0;
  std::string value;  // key name or text
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // sorted by frame, stable
  std::string error;                // "line N: ..." when the script is malformed
};

ScriptParse ParseInputScript(std::string_view text);

// Queues the events of `frame` (all events of earlier frames must have been applied).
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  void Apply(long frame, engine::InputState& input);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace crowdpull::app
