#pragma once
// SessionRecorder: writes a played session as an input script (see input_script.h) that a
// headless run replays to the same game: every input event as it is queued, whoever queues it
// (the window, a script, the built-in player), and after every frame the frame's time step. The
// first line is a comment naming the seed and screen size to replay with; the last one, written
// when the session ends, the command that replays it.
//
// Every line reaches the file as soon as it is made, whole: a session killed at any moment leaves
// a recording that replays up to its last whole line. The file is locked while it is recorded,
// so a second launch recording to the same file is refused instead of mixing its lines in. A
// recording stops growing before it passes the size a script may have (kMaxScriptBytes): the
// rest of the session goes unrecorded and what was recorded still replays.

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/input_script.h"
#include "engine/core/input.h"
#include "engine/storage/output_file.h"

namespace crowdpull::app {

class SessionRecorder {
 public:
  // Creates (or replaces) `path` and writes the header; `replay` is the command line that
  // replays the session, less its --frames. False, with the reason in `error`, when the file
  // cannot be written.
  bool Open(const std::filesystem::path& path, unsigned seed, int width, int height,
            std::string replay, std::string& error);
  bool open() const { return file_.open(); }

  void Event(long frame, const engine::InputEvent& event);
  void Step(long frame, float seconds);
  // Writes the closing comment and closes the file; false, with the reason in `error`, when any
  // line could not be written or the session outgrew the size limit.
  bool Close(long frames, std::string& error);

  // The most a recording may hold (tests make it small).
  void SetLimit(size_t bytes) { limit_ = bytes; }

 private:
  void Line(long frame, const std::string& text, bool closing = false);

  engine::LineFile file_;
  std::filesystem::path path_;
  std::string replay_;
  size_t limit_ = kMaxScriptBytes;
  long cutAt_ = -1;  // the first frame not recorded in full, once the limit was reached
};

// One script line for an input event queued before `frame`.
std::string ScriptLine(long frame, const engine::InputEvent& event);
// The script line giving the time step of `frame`.
std::string StepLine(long frame, float seconds);

// A number as script text: the shortest that reads back as the same float.
std::string ScriptNumber(float value);

}  // namespace crowdpull::app
