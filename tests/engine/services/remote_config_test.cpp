// Remote configurations a server or a tool can get wrong: whatever the file holds, the client
// starts with an empty configuration, says why in a short message, and analytics stays on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/analytics.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadFile;
using testing::TempDataDir;
using testing::WriteFile;

TEST(RemoteConfigTest, HostileFilesGiveAnEmptyConfigurationAndAnalyticsStaysOn) {
  const std::string deep = std::string(66000, '[') + std::string(66000, ']');
  const std::string longJunk = "{\"k\": \"" + std::string(1 << 20, 'x');  // a string never ends
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"nested 66,000 deep", "{\"a\": " + deep + "}", "nested deeper"},
      {"a number too large", R"({"ab_test_key": 1e999})", "1e999"},
      {"not an object", "[1, 2]", "not a JSON object"},
      {"a megabyte of junk", longJunk, "parse error"},
      {"a FIFO", "", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Analytics::Reset();
    TempDataDir dir;
    const auto file = dir / "remote_config.json";
    if (std::string(c.what) == "a FIFO") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // opening it to read would block for ever
    } else {
      WriteFile(file, c.bytes);
    }
    LogCapture log;
    Analytics::Initialize();
    EXPECT_TRUE(Analytics::RemoteConfigReady());
    EXPECT_EQ(Analytics::RemoteConfigText(), "{}");
    EXPECT_EQ(Analytics::GetRemoteConfigValue("ab_test_key", "none"), "none");
    ASSERT_EQ(log.Count(LogType::Warning, {file.string(), c.reason, "empty configuration"}), 1);
    for (const auto& entry : log.entries) EXPECT_LT(entry.message.size(), 600u);

    Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_000");
    EXPECT_EQ(ReadFile(dir / "analytics.jsonl"), "{\"status\":\"Start\",\"name\":\"level_000\"}\n");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file)));  // left alone
  }
  Analytics::Reset();
}

TEST(RemoteConfigTest, ParsingKeepsTheOldConfigurationOnFailure) {
  nlohmann::json config = {{"kept", 1}};
  std::string error;
  EXPECT_FALSE(ParseRemoteConfig(R"({"a": 1e999})", config, error));
  EXPECT_EQ(config, (nlohmann::json{{"kept", 1}}));
  EXPECT_FALSE(ParseRemoteConfig(std::string(100, '[') + std::string(100, ']'), config, error));
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  // Nesting within the limit, brackets inside strings aside, is an ordinary configuration.
  const std::string ok =
      R"({"s": "[[[[[[[[[[[[[[[[", "a": )" + std::string(60, '[') + std::string(60, ']') + "}";
  ASSERT_TRUE(ParseRemoteConfig(ok, config, error)) << error;
  EXPECT_EQ(config["s"], "[[[[[[[[[[[[[[[[");
}

}  // namespace
}  // namespace engine
