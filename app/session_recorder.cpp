/*
 * Formats input events and frame time steps as one-line JSON objects and appends them to a file
 * between two "#" comment lines. Event and Step build their text and pass it to Line, which does
 * the writing and enforces the size limit. The first line that does not fit sets cutAt_, and later
 * lines are dropped until Close clears it for the closing comment. Open has to come first: with no
 * open file, Line and Close do nothing.
 */
#include "app/session_recorder.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

namespace crowdpull::app {
namespace {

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

// Key names and typed text may hold anything; the JSON writer escapes it (and replaces invalid
// UTF-8).
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ScriptNumber(float value) {
  // JSON reads "-0" as the integer 0: a negative zero keeps its sign as "-0.0".
  if (value == 0 && std::signbit(value)) return "-0.0";
  char text[32];
  // With no precision given, to_chars picks the shortest text that reads back as the same float,
  // whatever the locale: 0.1f gives 0.1, not 0.100000001. It writes no terminator, so the string
  // is built from the range up to end.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

std::string ScriptLine(long frame, const engine::InputEvent& e) {
  const std::string head = "{\"frame\": " + std::to_string(frame) + ", ";
  switch (e.kind) {
    case engine::InputEvent::Pointer:
      return head + "\"pointer\": \"" + PointerName(e.pointer) + "\", \"x\": " + ScriptNumber(e.x) +
             ", \"y\": " + ScriptNumber(e.y) + "}";
    case engine::InputEvent::Key:
      return head + "\"key\": " + Quoted(e.value) + ", \"action\": \"" +
             (e.keyAction == engine::KeyAction::Down ? "down" : "up") + "\"}";
    case engine::InputEvent::Text:
      break;
  }
  return head + "\"text\": " + Quoted(e.value) + "}";
}

std::string StepLine(long frame, float seconds) {
  return "{\"frame\": " + std::to_string(frame) + ", \"step\": " + ScriptNumber(seconds) + "}";
}

bool SessionRecorder::Open(const std::filesystem::path& path, unsigned seed, int width, int height,
                           std::string replay, std::string& error) {
  std::string why;
  if (!file_.Open(path, /*exclusive=*/true, why)) {
    error = "cannot record to '" + path.string() + "': " + why;
    return false;
  }
  path_ = path;
  replay_ = std::move(replay);
  // Cleared before the header is written, since Line drops everything while a cut is set.
  cutAt_ = -1;
  Line(0, "# crowdpull session, seed " + std::to_string(seed) + ", screen " +
              std::to_string(width) + "x" + std::to_string(height));
  // Line returns nothing, so a failed header write shows only in the file's failure text.
  if (!file_.failure().empty()) {
    error = "cannot record to '" + path.string() + "': " + file_.failure();
    file_.Close(why);
    return false;
  }
  return true;
}

void SessionRecorder::Line(long frame, const std::string& text, bool closing) {
  // After a cut even a shorter line that would still fit is dropped, so the recording never has a
  // gap in the middle.
  if (!file_.open() || cutAt_ >= 0) return;
  // Room is kept for the closing comment, so the whole recording stays within the limit.
  const size_t reserve = closing ? 0 : replay_.size() + 64;
  if (file_.bytesWritten() + text.size() + 1 + reserve > limit_) {
    cutAt_ = frame;
    std::cerr << "crowdpull: the recording '" << path_.string() << "' reached its limit of "
              << limit_ << " bytes at frame " << frame << "; the rest is not recorded\n";
    return;
  }
  file_.WriteLine(text);
}

void SessionRecorder::Event(long frame, const engine::InputEvent& event) {
  Line(frame, ScriptLine(frame, event));
}

void SessionRecorder::Step(long frame, float seconds) { Line(frame, StepLine(frame, seconds)); }

bool SessionRecorder::Close(long frames, std::string& error) {
  if (!file_.open()) return true;
  // A cut recording replays the frames it holds in full.
  const long recorded = cutAt_ >= 0 ? cutAt_ : frames;
  // The cut is kept in a local because cutAt_ must be negative for Line to accept the closing
  // comment.
  const long cut = cutAt_;
  cutAt_ = -1;
  Line(recorded,
       "# " + std::to_string(recorded) + " frames; replay: " + replay_ + " --frames " +
           std::to_string(recorded),
       /*closing=*/true);
  std::string why;
  if (!file_.Close(why)) {
    error = "the recording '" + path_.string() + "' could not be written in full: " + why;
    return false;
  }
  if (cut >= 0) {
    error = "the recording '" + path_.string() + "' reached its limit of " +
            std::to_string(limit_) + " bytes: it holds the first " + std::to_string(recorded) +
            " of " + std::to_string(frames) + " frames";
    return false;
  }
  return true;
}

}  // namespace crowdpull::app
