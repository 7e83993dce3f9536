// The recording format, writer to reader: events drawn from the input are written as a
// recording's lines and read back as a script. Properties: every line reads, each event comes
// back as it was written (coordinates and steps bit for bit, names and texts as they were when
// they are UTF-8), and the recording cut at any byte still reads, as its events up to its last
// whole line.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/session_recorder.h"
#include "engine/core/utf8.h"
#include "fuzz/fuzz_check.h"

namespace {

using crowdpull::app::ScriptEvent;

// Reads the input front to back; past its end every read gives zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  float Float() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  std::string Text() {
    std::string text;
    for (size_t n = Byte() % 24; n > 0 && !empty(); --n) text += char(Byte());
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_, at_ = 0;
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  std::vector<ScriptEvent> written;
  std::string recording = "# crowdpull session, seed 0, screen 540x960\n";
  long frame = 0;
  while (!in.empty()) {
    frame += in.Byte() % 3;
    ScriptEvent e;
    e.frame = frame;
    engine::InputEvent event;
    switch (in.Byte() % 4) {
      case 0:
        e.kind = ScriptEvent::Kind::Pointer;
        e.pointer = engine::PointerAction(in.Byte() % 3);
        e.x = in.Float();
        e.y = in.Float();
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) continue;  // no window gives those
        event = {engine::InputEvent::Pointer, e.pointer, {}, e.x, e.y, {}};
        break;
      case 1:
        e.kind = ScriptEvent::Kind::Key;
        e.keyAction = in.Byte() % 2 ? engine::KeyAction::Up : engine::KeyAction::Down;
        e.value = in.Text();
        if (e.value.empty()) continue;  // every key has a name
        event = {engine::InputEvent::Key, {}, e.keyAction, 0, 0, e.value};
        break;
      case 2:
        e.kind = ScriptEvent::Kind::Text;
        e.value = in.Text();
        event = {engine::InputEvent::Text, {}, {}, 0, 0, e.value};
        break;
      default:
        e.kind = ScriptEvent::Kind::Step;
        e.step = std::fabs(in.Float());
        if (!(e.step > 0 && e.step <= 1)) continue;  // the world's steps lie there
        recording += crowdpull::app::StepLine(frame, e.step) + "\n";
        written.push_back(e);
        continue;
    }
    recording += crowdpull::app::ScriptLine(frame, event) + "\n";
    written.push_back(e);
  }

  const auto read = crowdpull::app::ParseInputScript(recording);
  FUZZ_CHECK(read.error.empty());
  FUZZ_CHECK(read.warning.empty());
  FUZZ_CHECK(read.events.size() == written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const ScriptEvent &w = written[i], &r = read.events[i];
    FUZZ_CHECK(r.frame == w.frame && r.kind == w.kind);
    switch (w.kind) {
      case ScriptEvent::Kind::Pointer:
        FUZZ_CHECK(r.pointer == w.pointer && SameBits(r.x, w.x) && SameBits(r.y, w.y));
        break;
      case ScriptEvent::Kind::Key:
        FUZZ_CHECK(r.keyAction == w.keyAction);
        [[fallthrough]];
      case ScriptEvent::Kind::Text:
        if (engine::IsValidUtf8(w.value)) FUZZ_CHECK(r.value == w.value);
        break;
      case ScriptEvent::Kind::Step:
        FUZZ_CHECK(SameBits(r.step, w.step));
        break;
    }
  }

  // Cut where the input's first bytes say: the whole lines before the cut are what plays.
  const size_t cut =
      size > 0 ? (size_t(data[0]) << 8 | (size > 1 ? data[1] : 0)) % (recording.size() + 1) : 0;
  const std::string cutShort = recording.substr(0, cut);
  const auto partial = crowdpull::app::ParseInputScript(cutShort);
  FUZZ_CHECK(partial.error.empty());
  const size_t lastFrom = cutShort.rfind('\n') + 1;  // 0 when there is no line break
  const auto whole = crowdpull::app::ParseInputScript(cutShort.substr(0, lastFrom));
  FUZZ_CHECK(whole.error.empty() && whole.warning.empty());
  // The last piece is an event line cut short, unless it ends just before its line break.
  const std::string_view last = std::string_view(cutShort).substr(lastFrom);
  const bool event = !last.empty() && last[0] != '#';
  const bool complete = event && cut < recording.size() && recording[cut] == '\n';
  FUZZ_CHECK(partial.events.size() == whole.events.size() + (complete ? 1 : 0));
  FUZZ_CHECK(partial.warning.empty() == (!event || complete));
  return 0;
}
