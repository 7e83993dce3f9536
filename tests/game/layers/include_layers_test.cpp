// The layering of the sources: no file includes from a layer above its own (or beside it).

#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/layers/include_layers.h"
#include "tests/support/scratch_dir.h"

namespace crowdpull::layers {
namespace {

namespace fs = std::filesystem;

// Scans the real tree under CROWDPULL_SOURCE_DIR and joins the found includes into one message, so
// a failing run names each offending file and line at once.
TEST(IncludeLayers, TheSourceTreeIncludesOnlyDownwards) {
  const auto found = FindUpwardIncludes(CROWDPULL_SOURCE_DIR);
  std::string listing;
  for (const Violation& v : found) listing += v.text() + "\n";
  EXPECT_TRUE(found.empty()) << listing;
}

// Each case sends both paths through LayerOf before asking MayInclude, so the path lookup and the
// rule are tested together. The navigation and crowd pair is refused in both directions.
TEST(IncludeLayers, TheRuleTable) {
  struct Case {
    const char* from;
    const char* to;
    bool ok;
  } cases[] = {
      {"game/math/m.cpp", "engine/core/world.h", true},
      {"game/frame/mb.h", "game/Scripts/Main/enum.h", true},
      {"game/math/m.cpp", "game/crowd/man.h", false},
      {"game/frame/a.cpp", "game/level/level_spawner.h", false},
      {"game/ui/hwp.cpp", "game/navigation/cell.h", false},
      {"game/crowd/man.cpp", "game/navigation/cell.h", false},
      {"game/navigation/cell.h", "game/crowd/man.h", false},
      {"game/level/level_spawner.cpp", "game/crowd/gate.h", true},
      {"game/crowd/man.cpp", "game/frame/a.h", true},
      {"engine/core/world.cpp", "game/frame/mb.h", false},
      {"content/main/main_scene.cpp", "app/options.h", false},
      {"content/main/main_scene.cpp", "game/navigation/cell.h", true},
      {"app/main.cpp", "content/content.h", true},
      {"game/math/m.cpp", "tests/support/test_world.h", true},  // no layer: not this rule's
  };
  // For the tests/ path LayerOf gives an empty name, so MayInclude has to accept an empty target.
  for (const Case& c : cases)
    EXPECT_EQ(MayInclude(LayerOf(c.from), LayerOf(c.to)), c.ok) << c.from << " -> " << c.to;
}

// A planted include from the template up into the crowd game is found, with where it is.
TEST(IncludeLayers, APlantedUpwardIncludeIsReported) {
  const fs::path root = engine::testing::FreshScratchDir("include_layers");
  auto write = [&](const std::string& rel, const std::string& text) {
    // An ofstream does not create missing folders; without this the write would fail silently.
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  };
  // Crowd game down to template is allowed, so this file must not appear in the result.
  write("game/crowd/man.h", "#pragma once\n#include \"game/frame/mb.h\"\n");
  write("game/frame/mb.h", "#pragma once\n#include \"engine/core/behaviour.h\"\n");
  write("game/math/m.cpp", "#include \"game/math/m.h\"\n\n  #  include \"game/crowd/man.h\"\n");
  write("engine/core/world.cpp", "#include <vector>\n#include \"game/frame/mb.h\"\n");
  const auto found = FindUpwardIncludes(root);
  // Stops here on a wrong count, since the checks below index both entries.
  ASSERT_EQ(found.size(), 2u);
  // The engine file is written last but expected first, so the result order must not depend on
  // creation order.
  EXPECT_EQ(found[0].text(),
            "engine/core/world.cpp:2: engine includes game/frame/mb.h "
            "(game_template)");
  EXPECT_EQ(found[1].text(),
            "game/math/m.cpp:3: game_template includes game/crowd/man.h "
            "(crowd_game)");
}

}  // namespace
}  // namespace crowdpull::layers
