// The toolkit's text parses: vectors, colours, hexadecimal colours, child paths. Properties: no
// crash; what a parse reads and prints reads back as the same text (printing is a fixed point),
// and a child path too large for an int is an engine error, never a wrapped index.

#include "engine/core/error.h"
#include "fuzz/fuzz_check.h"
#include "game/Scripts/Other/Extentions/child_path.h"
#include "game/frame/extension_type_cast.h"

namespace {

using crowdpull::ExtensionTypeCast;

template <typename T, typename Try>
void CheckStable(std::string_view text, Try tryParse) {
  T value{};
  tryParse(text, value);  // lenient fill either way
  const std::string printed = ExtensionTypeCast::Str(value);
  T again{};
  FUZZ_CHECK(tryParse(printed, again));
  FUZZ_CHECK(ExtensionTypeCast::Str(again) == printed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using TC = ExtensionTypeCast;
  const std::string_view text = FuzzText(data, size);
  CheckStable<engine::Vector2>(text, [](std::string_view t, auto& v) { return TC::TryV2(t, v); });
  CheckStable<engine::Vector2Int>(text,
                                  [](std::string_view t, auto& v) { return TC::TryV2I(t, v); });
  CheckStable<engine::Vector3>(text, [](std::string_view t, auto& v) { return TC::TryV3(t, v); });
  CheckStable<engine::Vector3Int>(text,
                                  [](std::string_view t, auto& v) { return TC::TryV3I(t, v); });
  CheckStable<engine::Vector4>(text, [](std::string_view t, auto& v) { return TC::TryV4(t, v); });
  CheckStable<engine::Color>(text, [](std::string_view t, auto& v) { return TC::TryCol(t, v); });

  const std::string hex = TC::HexStr(TC::HexCol(text));
  FUZZ_CHECK(TC::HexStr(TC::HexCol(hex)) == hex);
  (void)TC::I(text);
  (void)TC::F(text);

  try {
    const crowdpull::ChildPath path = crowdpull::ParseChildPath(text);
    for (int index : path) FUZZ_CHECK(index >= 0);
    std::string spaced;
    for (int index : path) spaced += std::to_string(index) + " ";
    FUZZ_CHECK(crowdpull::ParseChildPath(spaced) == path);
  } catch (const engine::EngineError&) {
    // a piece too large for an int: refused by name
  }
  return 0;
}
