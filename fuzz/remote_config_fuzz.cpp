// The remote configuration reader. Properties: no crash and no escaped exception; an accepted
// configuration is an object that prints and reads back as itself; a rejected one leaves the
// configuration held untouched and says why in a short message.

#include <nlohmann/json.hpp>

#include "engine/services/analytics.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using nlohmann::json;
  const json before = {{"ab_test_key", "1"}};
  json config = before;
  std::string error;
  if (!engine::ParseRemoteConfig(FuzzText(data, size), config, error)) {
    FUZZ_CHECK(config == before);
    FUZZ_CHECK(!error.empty() && error.size() < 400);
    return 0;
  }
  FUZZ_CHECK(config.is_object());
  const std::string text = config.dump(-1, ' ', false, json::error_handler_t::replace);
  json again;
  FUZZ_CHECK(engine::ParseRemoteConfig(text, again, error));
  FUZZ_CHECK(again.dump(-1, ' ', false, json::error_handler_t::replace) == text);
  return 0;
}
