/*
 * Finds includes that go against the order of the layers. The search walks the four top source
 * folders under a root, maps each file and each quoted include to a layer by its path prefix, and
 * asks the rule table whether the one may include the other. Paths that belong to no layer are let
 * through, so only includes between known layers are reported.
 */
#include "tests/game/layers/include_layers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <utility>

namespace crowdpull::layers {
namespace {

// Longest prefix first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFolders{{
    {"game/navigation/", "game_navigation"},
    {"game/crowd/", "crowd_game"},
    {"game/level/", "crowd_game"},
    {"game/", "game_template"},
    {"engine/", "engine"},
    {"content/", "content"},
    {"app/", "app"},
}};

// Each layer with the layers it may include (itself first).
struct Rule {
  std::string_view layer;
  std::vector<std::string_view> may;
};
// Built once, on the first call. The crowd and navigation layers do not list each other, so
// neither may include the other.
const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules{
      {"engine", {"engine"}},
      {"game_template", {"game_template", "engine"}},
      {"game_navigation", {"game_navigation", "game_template", "engine"}},
      {"crowd_game", {"crowd_game", "game_template", "engine"}},
      {"content", {"content", "crowd_game", "game_navigation", "game_template", "engine"}},
      {"app", {"app", "content", "crowd_game", "game_navigation", "game_template", "engine"}},
  };
  return rules;
}

}  // namespace

// The result points into the constant table, not into the path, so it stays valid after the path
// is gone.
std::string_view LayerOf(std::string_view path) {
  for (const auto& [prefix, layer] : kFolders)
    if (path.substr(0, prefix.size()) == prefix) return layer;
  return {};
}

bool MayInclude(std::string_view from, std::string_view to) {
  if (to.empty()) return true;  // a system header or a file of no layer
  for (const Rule& rule : Rules())
    if (rule.layer == from)
      return std::find(rule.may.begin(), rule.may.end(), to) != rule.may.end();
  // A file without a rule of its own is not restricted.
  return true;
}

std::string Violation::text() const {
  return file + ":" + std::to_string(line) + ": " + std::string(LayerOf(file)) + " includes " +
         included + " (" + std::string(LayerOf(included)) + ")";
}

std::vector<Violation> FindUpwardIncludes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // Anchored to the start of the line and to quotes, so includes in angle brackets or behind a
  // comment sign do not match.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Violation> found;
  for (std::string_view top : {"engine", "game", "content", "app"}) {
    const fs::path dir = root / top;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same between runs.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // Forward slashes on every platform, as the prefixes in the table need.
      const std::string rel = fs::relative(file, root).generic_string();
      const std::string_view from = LayerOf(rel);
      std::ifstream in(file);
      std::string line;
      std::smatch m;
      // The count is raised in the loop header, so lines skipped by continue are numbered too.
      for (int number = 1; std::getline(in, line); ++number) {
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string included = m[1];
        if (!MayInclude(from, LayerOf(included))) found.push_back({rel, number, included});
      }
    }
  }
  return found;
}

}  // namespace crowdpull::layers
