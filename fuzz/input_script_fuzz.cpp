// The input-script reader. Properties: no crash; a rejected script gives no events and a short
// message naming the line; an accepted one gives events in frame order with coordinates a float
// holds.

#include <cmath>

#include "app/input_script.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using crowdpull::app::ScriptEvent;
  const auto parsed = crowdpull::app::ParseInputScript(FuzzText(data, size));
  if (!parsed.error.empty()) {
    FUZZ_CHECK(parsed.events.empty());
    FUZZ_CHECK(parsed.error.rfind("line ", 0) == 0);
    FUZZ_CHECK(parsed.error.size() < 400);
    return 0;
  }
  long last = 0;
  for (const ScriptEvent& e : parsed.events) {
    FUZZ_CHECK(e.frame >= last);
    last = e.frame;
    FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y));
    if (e.kind == ScriptEvent::Kind::Key) FUZZ_CHECK(!e.value.empty());
  }
  return 0;
}
