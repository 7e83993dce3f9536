// Settings files a user or a tool can hand the game: each either reads with every value it can
// keep, reporting the rest by key, or is moved aside whole; none crashes or hangs the start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/storage/player_prefs.h"
#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadFile;
using testing::TempDataDir;
using testing::WriteFile;

// Each test writes prefs.json by hand first; the first Get after a Reset then loads it, so
// warnings about the file appear at that call.
class HostilePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Reset(); }
  void TearDown() override { PlayerPrefs::Reset(); }
  std::filesystem::path File() const { return dir_ / "prefs.json"; }
  TempDataDir dir_;
};

TEST_F(HostilePrefsTest, NestingBeyondTheLimitIsMovedAsideNotFollowed) {
  // Balanced, this is valid JSON, so the nesting limit and not a syntax error has to refuse it.
  // The last case below never closes its brackets and must still be reported as too deep.
  const std::string deep = std::string(66000, '[') + std::string(66000, ']');
  const std::string cases[] = {
      "{\"Level\": 7, \"a\": " + deep + "}",  // a kept value that was turned back into text
      deep,
      "{\"a\": " + std::string(66000, '['),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 20));
    PlayerPrefs::Reset();
    WriteFile(File(), bytes);
    LogCapture log;
    // The first case holds a readable Level of 7 ahead of the deep value, but a file that is too
    // deep is refused whole, so the default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"nested deeper than", "prefs.json.corrupt"}), 1);
    // The bytes are kept exactly, and the copy set aside for the previous case is replaced.
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), bytes);
    PlayerPrefs::SetInt("Level", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
}

TEST_F(HostilePrefsTest, ANumberOutOfRangeLosesOnlyItsOwnKey) {
  // 1e999 is too large even for a double and -1e-999 is too close to zero to be told from it. The
  // last value hides such a number in an array, a kind the store does not hold.
  const std::string original =
      R"({"Level": 7, "PlayerName": "Ann", "Best": 1e999, "Low": -1e-999, "Deep": [[1e999]]})";
  WriteFile(File(), original);
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 7);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
  EXPECT_EQ(PlayerPrefs::GetFloat("Best", -1.0f), -1.0f);
  EXPECT_EQ(log.Count(LogType::Warning, {"\"Best\"", "outside the float range"}), 1);
  EXPECT_EQ(log.Count(LogType::Warning, {"\"Low\"", "outside the float range"}), 1);
  EXPECT_EQ(log.Count(LogType::Warning, {"\"Deep\"", "an array"}), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.corrupt"));

  PlayerPrefs::SetInt("Level", 8);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::string text = ReadFile(File());
  // The file is searched as text because the original spelling must survive; a number read as a
  // double and written again could not give back 1e999.
  for (const char* kept : {"\"Best\": 1e999", "\"Low\": -1e-999", "\"Deep\": [[1e999]]",
                           "\"Level\": 8", "\"PlayerName\": \"Ann\""}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
  }
}

TEST_F(HostilePrefsTest, ExactNumbersOfTheOtherKindReadOthersAreReportedByKey) {
  // The first three numbers are written as floats but are whole and fit an int, so they read as
  // ints; "count" is an int that a float holds exactly.
  WriteFile(File(), R"({"whole": 7.0, "exp": 1e3, "negZero": -0.0, "half": 7.5, "text": "7",
                        "wide": 3e9, "count": 12, "odd": 16777217, "name": 5})");
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("whole", 1), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("exp", 1), 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("negZero", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("count", 1.0f), 12.0f);
  EXPECT_EQ(log.Count(LogType::Warning), 0);

  const struct {
    const char* key;
    const char* asked;
  } reported[] = {
      {"half", "int"}, {"text", "int"}, {"wide", "int"}, {"odd", "float"}, {"name", "text"}};
  for (const auto& r : reported) {
    SCOPED_TRACE(r.key);
    const std::string asked = r.asked;
    for (int read = 0; read < 2; ++read) {  // reported once per key, not on every read
      if (asked == "int") {
        EXPECT_EQ(PlayerPrefs::GetInt(r.key, -1), -1);
      } else if (asked == "float") {
        EXPECT_EQ(PlayerPrefs::GetFloat(r.key, -1.0f), -1.0f);
      } else {
        EXPECT_EQ(PlayerPrefs::GetString(r.key, "-"), "-");
      }
    }
    EXPECT_EQ(log.Count(LogType::Warning, {std::string("\"") + r.key + "\"", "default"}), 1);
  }
  // Stored again, a key is reported anew if it is read as another kind.
  PlayerPrefs::SetInt("half", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("half"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("half", "-"), "-");
  // One report from reading 7.5 as an int and one from reading the stored 3 as text.
  EXPECT_EQ(log.Count(LogType::Warning, {"\"half\""}), 2);
}

TEST_F(HostilePrefsTest, SomethingElseThanAFileIsReportedAndMovedAside) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);  // opening it to read would block for ever
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  // A rename does not open the FIFO, so it can be moved aside without blocking.
  EXPECT_EQ(log.Count(LogType::Warning, {"not a regular file", "prefs.json.corrupt"}), 1);
  PlayerPrefs::SetInt("Level", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Forgets the values in memory, so the next read proves that an ordinary file took the place of
  // the FIFO.
  PlayerPrefs::Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 3);
}

}  // namespace
}  // namespace engine
