#pragma once
// The layers of the source tree and the one rule between them: a file includes only from its own
// layer and the layers below it. The table is the build's (game/CMakeLists.txt): engine, then the
// template, then the navigation kit and the crowd game side by side on the template, then the
// scene data, then the app.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crowdpull::layers {

// The layer of a path relative to the project folder ("game/crowd/man.cpp" is "crowd_game"), or
// empty for a file outside every layer (tests, tools).
std::string_view LayerOf(std::string_view path);

// Whether a file of layer `from` may include a file of layer `to`.
bool MayInclude(std::string_view from, std::string_view to);

// One include that points up or sideways: "game/math/m.h:3: game_template includes
// game/crowd/man.h (crowd_game)".
struct Violation {
  std::string file;
  int line = 0;
  std::string included;
  std::string text() const;
};

// Every such include in the C++ sources (.h, .cpp) under `root`'s layer folders.
std::vector<Violation> FindUpwardIncludes(const std::filesystem::path& root);

}  // namespace crowdpull::layers
