#pragma once
// A scratch project folder for the project tooling, made the tooling's project for the test,
// and a capture of the log lines it writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/Scripts/Other/Editor/io.h"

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
    logId = engine::Debug::AddListener(
        [this](engine::LogType, const std::string& m, const std::string&) { logs.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logId);
    IO::SetProjectPath({});
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(root, ec);
  }
  // root + relative, as the tooling's text paths are written.
  std::string At(const std::string& relative) const { return (root / relative).string(); }
  bool Logged(const std::string& part) const {
    for (const std::string& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path root;
  std::vector<std::string> logs;
  int logId = 0;
};

}  // namespace crowdpull::testing
