// The stored-settings reader and writer. Properties: no crash; an accepted file round-trips
// (its values written and read again are the same values, kept members byte for byte); a
// rejected file leaves the values already held untouched; the reader accepts every JSON
// object the JSON library accepts (within the depth limit).

#include <nlohmann/json.hpp>

#include "engine/storage/json_scan.h"
#include "engine/storage/prefs_codec.h"
#include "fuzz/fuzz_check.h"

namespace prefs = engine::prefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzText(data, size);
  const prefs::Values before{{"Level", 7}, {"Best", 1.5f}, {"PlayerName", std::string("Ann")}};
  prefs::Values values = before;
  std::vector<std::string> problems;
  std::string error;
  const bool accepted = prefs::Parse(text, values, problems, error);
  if (!accepted) {
    FUZZ_CHECK(values == before);
    FUZZ_CHECK(!error.empty());
    // Anything the JSON library takes as an object nested within the limit is readable. (The
    // library stops at a NUL byte as at the end of the text; the reader does not.)
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != text.npos && text[first] == '{' && text.find('\0') == text.npos &&
        engine::JsonDepthWithin(text)) {
      FUZZ_CHECK(!nlohmann::json::accept(text));
    }
    return 0;
  }
  const std::string written = prefs::Serialize(values);
  prefs::Values again;
  std::vector<std::string> problemsAgain;
  FUZZ_CHECK(prefs::Parse(written, again, problemsAgain, error));
  FUZZ_CHECK(again == values);
  FUZZ_CHECK(problemsAgain.size() <= problems.size());
  FUZZ_CHECK(prefs::Serialize(again) == written);
  return 0;
}
