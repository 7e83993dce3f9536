/*
 * Exercises Analytics through its static interface and two files in the data folder:
 * remote_config.json, which the tests write before Initialize, and analytics.jsonl, which they
 * read back after adding events. Analytics state is static and so outlives a test; the fixture
 * resets it on both sides and gives the test a fresh data folder. Failures are observed as
 * captured warnings, so a LogCapture has to exist before the call whose message is counted.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using json = nlohmann::json;
using testing::LogCapture;
using testing::ReadFile;
using testing::TempDataDir;
using testing::WriteFile;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Analytics::Reset(); }
  void TearDown() override { Analytics::Reset(); }

  // ReadFile gives an empty string for a file that can't be opened, so this can't tell a missing
  // log from an empty one; tests of absence ask the file system instead.
  std::string Events() const { return ReadFile(dir_ / "analytics.jsonl"); }

  // As a member it is built before SetUp and destroyed after TearDown, so both resets run while
  // the data folder is still set.
  TempDataDir dir_;
};

TEST_F(AnalyticsTest, ProgressionEventsAreAppendedAsOneJsonLineEach) {
  Analytics::Initialize();
  Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_000");
  Analytics::AddProgressionEvent(ProgressionStatus::Complete, "level_000");
  Analytics::AddProgressionEvent(ProgressionStatus::Fail, "level_012", 37);
  Analytics::AddProgressionEvent(ProgressionStatus::Complete, "level_1234", -5);
  Analytics::AddProgressionEvent(ProgressionStatus::Start, "say \"hi\"\n\xE2\x9C\x93");
  // The score key appears only when a score was passed, negative ones included. Quotes and the
  // newline inside a name are escaped, which keeps the record on one line, while the UTF-8 check
  // mark stays as raw bytes.
  EXPECT_EQ(Events(),
            "{\"status\":\"Start\",\"name\":\"level_000\"}\n"
            "{\"status\":\"Complete\",\"name\":\"level_000\"}\n"
            "{\"status\":\"Fail\",\"name\":\"level_012\",\"score\":37}\n"
            "{\"status\":\"Complete\",\"name\":\"level_1234\",\"score\":-5}\n"
            "{\"status\":\"Start\",\"name\":\"say \\\"hi\\\"\\n\xE2\x9C\x93\"}\n");
  EXPECT_EQ(Analytics::EventLogPath(), dir_ / "analytics.jsonl");
}

TEST_F(AnalyticsTest, EventsGoAfterWhatEarlierRunsWrote) {
  // The last record has no newline. The expected text gains one before the new event, so the torn
  // record spoils only its own line.
  WriteFile(dir_ / "analytics.jsonl",
            "{\"status\":\"Start\",\"name\":\"level_001\"}\n"
            "{\"status\":\"Fail\",\"name\":\"lev");  // cut short by a crash
  Analytics::Initialize();
  Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_002");
  EXPECT_EQ(Events(),
            "{\"status\":\"Start\",\"name\":\"level_001\"}\n"
            "{\"status\":\"Fail\",\"name\":\"lev\n"
            "{\"status\":\"Start\",\"name\":\"level_002\"}\n");
}

TEST_F(AnalyticsTest, EventsBeforeInitializeAreDroppedWithAWarning) {
  LogCapture log;
  EXPECT_FALSE(Analytics::IsInitialized());
  Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_001");
  Analytics::AddProgressionEvent(ProgressionStatus::Fail, "level_001", 3);
  EXPECT_EQ(log.Count(LogType::Warning, {"level_001", "Initialize"}), 2);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, EventThatCannotBeWrittenIsReported) {
  // A directory under the log's name can't be opened for writing, whatever the user's permissions.
  std::filesystem::create_directory(dir_ / "analytics.jsonl");
  Analytics::Initialize();
  LogCapture log;
  Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_001");
  EXPECT_EQ(log.Count(LogType::Warning, {(dir_ / "analytics.jsonl").string()}), 1);
}

// Only the data dir's own regular file takes events: a link there is not followed, whether its
// target exists or not, and a FIFO neither blocks the game nor swallows them.
TEST_F(AnalyticsTest, EventsGoOnlyIntoARegularFileOfTheDataDir) {
  const std::filesystem::path log = dir_ / "analytics.jsonl";
  // A sibling of the data folder, so the fixture's clean-up doesn't reach it and the loop removes
  // it itself.
  const std::filesystem::path elsewhere = dir_.path().string() + "-elsewhere";
  const auto linkTo = [&](const char* content) {
    // The content pointer is copied because linkTo's parameter is gone by the time the closure
    // runs; the paths are locals of the test and may be held by reference. A null content leaves
    // the link dangling.
    return [&, content] {
      if (content) WriteFile(elsewhere, content);
      std::filesystem::create_symlink(elsewhere, log);
    };
  };
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
    std::optional<std::string> outsideAfter;  // nothing: no file there
  };
  const Case cases[] = {
      {"a link to a file elsewhere", linkTo("theirs\n"), "link", "theirs\n"},
      {"a link to a file not there yet", linkTo(nullptr), "link", std::nullopt},
      {"a FIFO", [&] { ::mkfifo(log.c_str(), 0644); }, "not a regular file", std::nullopt},
  };
  // Runs before any obstacle exists, so the log path has to be checked when an event is written,
  // not just at start-up.
  Analytics::Initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    LogCapture capture;
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "level_001");
    EXPECT_EQ(capture.Count(LogType::Warning, {log.string(), c.said, "dropped"}), 1);
    std::error_code ec;
    // For the dangling link, an absent target shows that the event did not create a file through
    // it.
    EXPECT_EQ(
        std::filesystem::exists(elsewhere, ec) ? std::optional(ReadFile(elsewhere)) : std::nullopt,
        c.outsideAfter);
    // Removes the link itself, not its target, and frees the name for the next case.
    std::filesystem::remove(log);
    std::filesystem::remove(elsewhere, ec);
  }
}

TEST_F(AnalyticsTest, RemoteConfigIsReadyOnlyAfterInitialize) {
  WriteFile(dir_ / "remote_config.json", R"({"ab_test_key": "1"})");
  EXPECT_FALSE(Analytics::RemoteConfigReady());
  // The file already holds "1", yet the fallback comes back: the configuration isn't read until
  // Initialize.
  EXPECT_EQ(Analytics::GetRemoteConfigValue("ab_test_key", "0"), "0");
  EXPECT_EQ(Analytics::RemoteConfigText(), "{}");
  Analytics::Initialize();
  EXPECT_TRUE(Analytics::RemoteConfigReady());
  EXPECT_EQ(Analytics::GetRemoteConfigValue("ab_test_key", "0"), "1");
}

TEST_F(AnalyticsTest, RemoteConfigValuesComeAsText) {
  const std::string config = R"({
    "ab_test_key": "1", "count": 5, "ratio": 1.5, "whole": 2.0, "on": true,
    "none": null, "list": [1, "a"], "nested": {"k": false}, "empty": ""
  })";
  WriteFile(dir_ / "remote_config.json", config);
  Analytics::Initialize();
  struct Case {
    const char* key;
    const char* expected;
  };
  // Strings come back without quotes, other values as compact JSON, so 2.0 keeps its decimal part.
  // A null counts as absent and gives the fallback, but an empty string is a real value and does
  // not.
  const Case cases[] = {
      {"ab_test_key", "1"},  {"count", "5"},
      {"ratio", "1.5"},      {"whole", "2.0"},
      {"on", "true"},        {"none", "fallback"},
      {"list", "[1,\"a\"]"}, {"nested", "{\"k\":false}"},
      {"empty", ""},         {"absent", "fallback"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Analytics::GetRemoteConfigValue(c.key, "fallback"), c.expected) << c.key;
  }
  // Compared as parsed JSON, so spacing and key order don't matter.
  EXPECT_EQ(json::parse(Analytics::RemoteConfigText()), json::parse(config));
}

TEST_F(AnalyticsTest, MissingOrBadRemoteConfigIsEmptyButReady) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no file at all
    bool warns;
  };
  // Having no file is normal and stays silent; a file that exists but holds no JSON object, even
  // an empty one, earns one warning.
  const Case cases[] = {
      {"missing", std::nullopt, false}, {"empty object", "{}", false},
      {"empty file", "", true},         {"garbage", "nope", true},
      {"array", "[1]", true},           {"cut short", R"({"ab_test_key": )", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so each row needs its own reset to start uninitialized.
    Analytics::Reset();
    const auto path = dir_ / "remote_config.json";
    std::filesystem::remove(path);
    // Tests whether the optional is set, not whether the text is empty, so the "empty file" row
    // still creates a file.
    if (c.content) WriteFile(path, *c.content);
    LogCapture log;
    Analytics::Initialize();
    EXPECT_TRUE(Analytics::RemoteConfigReady());
    EXPECT_EQ(Analytics::RemoteConfigText(), "{}");
    EXPECT_EQ(Analytics::GetRemoteConfigValue("ab_test_key", "0"), "0");
    EXPECT_EQ(log.Count(LogType::Warning, {path.string()}), c.warns ? 1 : 0);
    if (c.content) {
      EXPECT_EQ(ReadFile(path), *c.content);  // left as it was
    }
  }
}

}  // namespace
}  // namespace engine
