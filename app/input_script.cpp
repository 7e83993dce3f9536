/*
 * Turns script text into a list of events sorted by frame, then feeds them to the input as the
 * frames come round. ParseInputScript splits and trims the lines, ParseLine checks one object and
 * fills one event, and an error on any line rejects the whole script. ScriptPlayer walks the
 * sorted list with a single forward cursor, so Apply must be called with rising frame numbers.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/json_scan.h"

namespace crowdpull::app {
namespace {

using engine::Excerpt;
using nlohmann::json;

// A coordinate must fit a float: 2.6e144 would silently become infinity. The shortest text of
// the largest float (3.4028235e38) lies above it and rounds down to it, as does anything short
// of the midpoint between it and 2^128.
bool ReadCoordinate(const json& j, const char* name, float& out) {
  if (!j.contains(name) || !j[name].is_number()) return false;
  const double value = j[name].get<double>();
  // FLT_MAX is 2^128 - 2^104, so adding 2^103 gives the midpoint. A value exactly there would
  // round up to infinity, which is why the test below uses >=.
  constexpr double kRoundsToMax = double(FLT_MAX) + 0x1p103;
  if (!std::isfinite(value) || std::fabs(value) >= kRoundsToMax) return false;
  // Values between FLT_MAX and the midpoint are pulled back first, as converting a double outside
  // the float range is undefined.
  out = float(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)));
  return true;
}

// Returns the error text, empty on success. On failure the event may be half filled, and the
// caller drops it.
std::string ParseLine(const json& j, ScriptEvent& e) {
  if (!j.is_object()) return "expected a JSON object";
  // The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence
  // the two range checks. A value such as 30.0 is a float and is refused.
  const auto frame = j.find("frame");
  if (frame == j.end() || !frame->is_number_integer() ||
      (frame->is_number_unsigned() ? frame->get<unsigned long long>() > LONG_MAX
                                   : frame->get<long long>() < 0))
    return "\"frame\" must be a whole number from 0 to " + std::to_string(LONG_MAX);
  e.frame = j["frame"].get<long>();
  // Without this count, a line with both "step" and "pointer" would pass as a step and silently
  // lose its pointer.
  const int kinds = int(j.contains("pointer")) + int(j.contains("key")) + int(j.contains("text")) +
                    int(j.contains("step"));
  if (kinds != 1) return "needs exactly one of \"pointer\", \"key\", \"text\" or \"step\"";
  if (j.contains("step")) {
    e.kind = ScriptEvent::Kind::Step;
    const auto& step = j["step"];
    // A frame's time: more than nothing, and no more than a whole second.
    if (!step.is_number() || !(step.get<double>() > 0) || step.get<double>() > 1)
      return "\"step\" must be a number of seconds above 0 and at most 1";
    e.step = step.get<float>();
  } else if (j.contains("pointer")) {
    e.kind = ScriptEvent::Kind::Pointer;
    const auto& p = j["pointer"];
    if (!p.is_string()) return "\"pointer\" must be \"down\", \"move\" or \"up\"";
    const std::string action = p.get<std::string>();
    if (action == "down")
      e.pointer = engine::PointerAction::Down;
    else if (action == "move")
      e.pointer = engine::PointerAction::Move;
    else if (action == "up")
      e.pointer = engine::PointerAction::Up;
    else
      return "\"pointer\" must be \"down\", \"move\" or \"up\", not \"" + Excerpt(action, 40) +
             "\"";
    if (!ReadCoordinate(j, "x", e.x) || !ReadCoordinate(j, "y", e.y))
      return "a pointer event needs numbers \"x\" and \"y\" within the float range";
  } else if (j.contains("key")) {
    e.kind = ScriptEvent::Kind::Key;
    if (!j["key"].is_string() || j["key"].get<std::string>().empty())
      return "\"key\" must be a key name";
    e.value = j["key"].get<std::string>();
    // A missing action means down. One that is not a string makes this call throw, and
    // ParseInputScript reports that as the line's error.
    const std::string action = j.value("action", std::string("down"));
    if (action == "down")
      e.keyAction = engine::KeyAction::Down;
    else if (action == "up")
      e.keyAction = engine::KeyAction::Up;
    else
      return "\"action\" must be \"down\" or \"up\"";
  } else {
    e.kind = ScriptEvent::Kind::Text;
    if (!j["text"].is_string()) return "\"text\" must be a string";
    e.value = j["text"].get<std::string>();
  }
  return {};
}

}  // namespace

ScriptParse ParseInputScript(std::string_view text) {
  ScriptParse result;
  size_t lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const bool last = end == std::string_view::npos;
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines count too, so the number in a message matches the line in the file.
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    ScriptEvent event;
    std::string error;
    // Checked before parsing, so deep nesting is refused without building the document.
    if (!engine::JsonDepthWithin(line, 8)) {
      error = "not an event: arrays and objects nested deeper than 8";
    } else {
      try {
        error = ParseLine(json::parse(line), event);
      } catch (const json::parse_error& e) {  // malformed, or a number too large (1e999)
        // A last line without its line end whose JSON stops unfinished was cut short.
        if (last && e.byte >= line.size()) {
          // Only the warning is set, so the events read so far still reach the sort below. A
          // mistake in the middle of the last line is an ordinary error.
          result.warning = "line " + std::to_string(lineNumber) +
                           ": cut short (no line end, unfinished JSON); left out";
          break;
        }
        error = "not valid JSON (" + Excerpt(e.what(), 160) + ")";
      } catch (const json::exception& e) {
        error = "not valid JSON (" + Excerpt(e.what(), 160) + ")";
      }
    }
    if (!error.empty()) {
      result.events.clear();
      result.error = "line " + std::to_string(lineNumber) + ": " + error;
      return result;
    }
    result.events.push_back(std::move(event));
  }
  // Lines may come in any frame order. Stability keeps the file's order within a frame, so a down
  // written before an up stays before it.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return result;
}

std::optional<float> ScriptPlayer::Apply(long frame, engine::InputState& input) {
  std::optional<float> step;
  // Events of frames that were skipped are still queued, only late.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::Step:
        // A late step is dropped, since it belonged to a frame already gone. If a frame has
        // several steps, the last one wins; with none the result is empty and the caller picks the
        // time.
        if (e.frame == frame) step = e.step;
        break;
      case ScriptEvent::Kind::Pointer:
        input.QueuePointer(e.pointer, e.x, e.y);
        break;
      case ScriptEvent::Kind::Key:
        input.QueueKey(e.value, e.keyAction);
        break;
      case ScriptEvent::Kind::Text:
        input.QueueText(e.value);
        break;
    }
  }
  return step;
}

}  // namespace crowdpull::app
