#pragma once
// SessionRecorder: writes a played session as an input script (see input_script.h) that a
// headless run replays to the same game: every input event as it is queued, whoever queues it
// (the window, a script, the built-in player), and after every frame the frame's time step. The
// first line is a comment naming the seed and screen size to replay with; the last one, written
// when the session ends, the number of frames it ran.

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/input.h"

namespace crowdpull::app {

class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Creates (or replaces) `path` and writes the header; false, with the reason in `error`, when
  // the file cannot be written.
  bool Open(const std::filesystem::path& path, unsigned seed, int width, int height,
            std::string& error);
  bool open() const { return file_ != nullptr; }

  void Event(long frame, const engine::InputEvent& event);
  void Step(long frame, float seconds);
  // Writes the closing comment and closes the file; false, with the reason in `error`, when any
  // line could not be written.
  bool Close(long frames, std::string& error);

 private:
  void Line(const std::string& text);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string replay_;  // the command line that replays the session, less --frames
  bool failed_ = false;
};

// One script line for an input event queued before `frame`.
std::string ScriptLine(long frame, const engine::InputEvent& event);

}  // namespace crowdpull::app
