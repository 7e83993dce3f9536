#pragma once
// A scratch project folder for the project tooling, made the tooling's project for the test,
// and the log lines it writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Scripts/Other/Editor/io.h"
#include "tests/support/log_capture.h"

namespace crowdpull::testing {

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root = std::filesystem::temp_directory_path() /
           ("crowdpull_project_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    IO::SetProjectPath(root);
  }
  void TearDown() override {
    IO::SetProjectPath({});
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(root, ec);
  }
  // root + relative, as the tooling's text paths are written.
  std::string At(const std::string& relative) const { return (root / relative).string(); }
  bool Logged(const std::string& part) const {
    for (const engine::testing::LogEntry& e : log.entries)
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root;
  engine::testing::LogCapture log;
};

}  // namespace crowdpull::testing
