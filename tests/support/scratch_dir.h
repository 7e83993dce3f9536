#pragma once
// FreshScratchDir: an empty folder of this test process's own under the system's temporary
// folder ("crowdpull-<name>-<pid>"), emptied again when a test asks for the same name twice.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

inline std::filesystem::path FreshScratchDir(std::string_view name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("crowdpull-" + std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace engine::testing
