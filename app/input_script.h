#pragma once
// Input scripts: timed input events, one JSON object per line.
//   {"frame": 30, "pointer": "down", "x": 270, "y": 300}
//   {"frame": 90, "key": "Escape", "action": "down"}
//   {"frame": 95, "text": "Ann"}
//   {"frame": 95, "step": 0.0172}
// Frames count from 0; the events of a frame are applied before that frame runs. A "step" line
// gives that frame's time step in seconds (a recorded session's real frame time); frames without
// one run at the fixed headless frame time. Lines starting with # are comments.
//
// Numbers are read as doubles; a coordinate must round to a finite float.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace crowdpull::app {

// The most a script may hold: far more than any recorded session needs, and /dev/zero or an
// endless FIFO stop here, not at the end of memory.
inline constexpr size_t kMaxScriptBytes = size_t(64) << 20;

struct ScriptEvent {
  enum class Kind { Pointer, Key, Text, Step };
  long frame = 0;
  Kind kind = Kind::Pointer;
  engine::PointerAction pointer = engine::PointerAction::Move;
  engine::KeyAction keyAction = engine::KeyAction::Down;
  float x = 0, y = 0;
  float step = 0;     // seconds, for a Step line
  std::string value;  // key name or text
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // sorted by frame, stable
  std::string error;                // "line N: ..." when the script is malformed
  // "line N: ..." when the last line was cut short (no line end, its JSON unfinished: a
  // recording whose session was killed) and left out; the lines before it play.
  std::string warning;
};

ScriptParse ParseInputScript(std::string_view text);

// Queues the events of `frame` (all events of earlier frames must have been applied).
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Queues the frame's events; returns the frame's time step when the script gives one.
  std::optional<float> Apply(long frame, engine::InputState& input);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace crowdpull::app
