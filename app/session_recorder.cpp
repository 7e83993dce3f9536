/*
 * Turns input events and frame steps into one-line JSON objects and appends them to a file between
 * two comment lines. Open writes the header and prepares the replay command, Event and Step add
 * lines, and Close completes that command with the frame count. Every write goes through Line,
 * which remembers the first failure so that callers need not check each event; Close reports it.
 */
#include "app/session_recorder.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace crowdpull::app {
namespace {

// Nine significant digits carry a float through text and back unchanged.
std::string Number(float value) {
  char text[32];
  // For example, 0.1f is written as 0.100000001, which reads back as the same float. The longest
  // results, such as -1.17549435e-38, fit the buffer easily.
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

const char* PointerName(engine::PointerAction action) {
  switch (action) {
    case engine::PointerAction::Down:
      return "down";
    case engine::PointerAction::Up:
      return "up";
    case engine::PointerAction::Move:
      break;
  }
  return "move";
}

}  // namespace

std::string ScriptLine(long frame, const engine::InputEvent& e) {
  const std::string head = "{\"frame\": " + std::to_string(frame) + ", ";
  switch (e.kind) {
    case engine::InputEvent::Pointer:
      return head + "\"pointer\": \"" + PointerName(e.pointer) + "\", \"x\": " + Number(e.x) +
             ", \"y\": " + Number(e.y) + "}";
    case engine::InputEvent::Key:
      // The JSON writer adds the quotes around the key name and escapes it.
      return head + "\"key\": " + nlohmann::json(e.value).dump() + ", \"action\": \"" +
             (e.keyAction == engine::KeyAction::Down ? "down" : "up") + "\"}";
    case engine::InputEvent::Text:
      break;
  }
  // Typed text may hold anything; the JSON writer escapes it (and replaces invalid UTF-8).
  return head + "\"text\": " +
         nlohmann::json(e.value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         "}";
}

// Closes a file that Close never reached; such a recording lacks the closing comment.
SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::filesystem::path& path, unsigned seed, int width, int height,
                           std::string& error) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing, so a path that
  // does not exist yet goes on to fopen.
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot record to '" + path.string() + "': it is a folder";
    return false;
  }
  file_ = std::fopen(path.string().c_str(), "wb");
  if (!file_) {
    error = "cannot record to '" + path.string() + "': " + std::strerror(errno);
    return false;
  }
  path_ = path;
  // Only the file name goes into the command, so it has to be run from the recording's folder.
  replay_ = "crowdpull --headless --seed " + std::to_string(seed) + " --width " +
            std::to_string(width) + " --height " + std::to_string(height) + " --script " +
            path.filename().string();
  Line("# crowdpull session, seed " + std::to_string(seed) + ", screen " + std::to_string(width) +
       "x" + std::to_string(height));
  if (failed_) {
    error = "cannot write to '" + path.string() + "'";
    return false;
  }
  return true;
}

void SessionRecorder::Line(const std::string& text) {
  // After a failed write nothing more is appended, so later lines cannot follow a gap.
  if (!file_ || failed_) return;
  if (std::fputs((text + "\n").c_str(), file_) < 0) failed_ = true;
}

void SessionRecorder::Event(long frame, const engine::InputEvent& event) {
  Line(ScriptLine(frame, event));
}

void SessionRecorder::Step(long frame, float seconds) {
  Line("{\"frame\": " + std::to_string(frame) + ", \"step\": " + Number(seconds) + "}");
}

bool SessionRecorder::Close(long frames, std::string& error) {
  if (!file_) return true;
  Line("# " + std::to_string(frames) + " frames; replay: " + replay_ + " --frames " +
       std::to_string(frames));
  // Buffered output may fail only here, long after fputs accepted it. Both results are stored
  // before being tested, so the file is closed even when the flush fails.
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  // Keeps the destructor from closing the file again and makes a second Close return true.
  file_ = nullptr;
  if (failed_ || !flushed || !closed) {
    error = "the recording '" + path_.string() + "' could not be written in full";
    return false;
  }
  return true;
}

}  // namespace crowdpull::app
