#include "engine/storage/data_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

struct DataDirState {
  std::filesystem::path chosen;   // from SetDataDir; empty = from the environment
  std::filesystem::path created;  // the folder last made sure of
};

DataDirState& State() {
  static DataDirState state;
  return state;
}

std::filesystem::path FromEnvironment() {
  // Relative values of XDG_DATA_HOME are invalid by the base-directory rules and are ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "crowdpull";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "crowdpull";
  }
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  std::filesystem::path dir = (ec ? std::filesystem::path(".") : here) / "crowdpull-data";
  Debug::LogWarning("Neither XDG_DATA_HOME nor HOME is set; keeping game data in " + dir.string());
  return dir;
}

}  // namespace

std::filesystem::path DataDir() {
  DataDirState& state = State();
  if (state.chosen.empty()) state.chosen = FromEnvironment();
  if (state.created != state.chosen) {
    // Remembered even on failure, so a missing folder is reported once and not every frame.
    state.created = state.chosen;
    std::error_code ec;
    std::filesystem::create_directories(state.chosen, ec);
    if (ec) {
      Debug::LogError("Cannot create the data folder " + state.chosen.string() + ": " +
                      ec.message() + "; settings and progress will not be saved");
    }
  }
  return state.chosen;
}

void SetDataDir(const std::filesystem::path& dir) {
  DataDirState& state = State();
  if (dir.empty()) {
    state.chosen.clear();
  } else {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    state.chosen = (ec ? dir : absolute).lexically_normal();
  }
  state.created.clear();
}

}  // namespace engine
