/*
 * Exercises PlayerPrefs, a store of ints, floats and texts by key, kept in memory and saved as one
 * JSON object in prefs.json. The first use after a Reset loads the file; setters change only
 * memory, and Save, OnEndOfFrame or OnQuit write a pending change to disk. Tests use Reset to play
 * a new launch and then compare values, file content and log messages. The later tests cover
 * damaged files, values the store cannot hold, and writes that fail, where the user's data must
 * not be lost.
 */
#include "engine/storage/player_prefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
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

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Reset(); }
  void TearDown() override { PlayerPrefs::Reset(); }

  // What a new launch of the game sees: nothing in memory, the file on disk.
  static void Restart() { PlayerPrefs::Reset(); }

  std::filesystem::path File() const { return dir_ / "prefs.json"; }
  // Parsing throws on broken text, so each use also checks that the file is valid JSON, while
  // spacing and key order are ignored.
  json FileJson() const { return json::parse(ReadFile(File())); }

  TempDataDir dir_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryKindSurviveARestart) {
  const std::string oddKey = "\xC3\xBC\"ber\\ \n\t\xF0\x9F\x98\x80";  // quotes, escapes, emoji
  PlayerPrefs::SetInt("Level", 12);
  // The lowest int has no positive counterpart, so it catches code that writes the sign and the
  // magnitude apart.
  PlayerPrefs::SetInt("Negative", std::numeric_limits<int>::min());
  PlayerPrefs::SetFloat("Best", 37.9f);
  PlayerPrefs::SetString("PlayerName", "Ann \xE2\x9C\x93");
  // The length of 10 keeps the NUL in the middle and the six letters after it; both the writer and
  // the reader must carry it.
  PlayerPrefs::SetString(oddKey, std::string("nul\0inside", 10));
  PlayerPrefs::SetString("", "empty key");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::FilePath(), File());

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("Negative"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("Best"), 37.9f);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann \xE2\x9C\x93");
  EXPECT_EQ(PlayerPrefs::GetString(oddKey), std::string("nul\0inside", 10));
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
  EXPECT_TRUE(PlayerPrefs::HasKey(oddKey));
}

TEST_F(PlayerPrefsTest, FileIsOneObjectWithIntsFloatsAndTextsApart) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.0f);
  PlayerPrefs::SetString("c", "x");
  PlayerPrefs::SetFloat("d", 0.1f);
  PlayerPrefs::SetFloat("e", 1e20f);
  PlayerPrefs::SetFloat("f", -0.0f);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The exact text matters: "2.0" keeps its fraction so that it loads as a float again, and 0.1f
  // is written as 0.1 and not with the extra digits of its double value.
  EXPECT_EQ(ReadFile(File()),
            "{\n  \"a\": 1,\n  \"b\": 2.0,\n  \"c\": \"x\",\n  \"d\": 0.1,\n  \"e\": 1e+20,\n"
            "  \"f\": -0.0\n}\n");

  // An integral float stays a float after a restart, an int stays an int; each reads exactly
  // as the other kind too.
  Restart();
  EXPECT_EQ(PlayerPrefs::GetFloat("b", -1.0f), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("b", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("a", -1.0f), 1.0f);
  // -0.0 compares equal to 0.0, so only the sign bit shows that it survived.
  EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("f", 1.0f)));
}

TEST_F(PlayerPrefsTest, EveryFiniteFloatReadsBackBitForBit) {
  // The edges of the format: the smallest normal and subnormal values, the largest of both signs,
  // and decimals that have no exact binary form.
  std::vector<float> floats = {0.1f,         1.0f / 3.0f, FLT_MIN, FLT_MAX,   -FLT_MAX,
                               FLT_TRUE_MIN, 16777217.0f, 1e-7f,   123456.78f};
  // A fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(7);
  while (floats.size() < 20000) {
    // Random bit patterns spread over all exponents, which random values from a range would not.
    // Infinities and NaNs are left out because SetFloat refuses them.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) floats.push_back(f);
  }
  for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat(std::to_string(i), floats[i]);
  ASSERT_TRUE(PlayerPrefs::Save());

  Restart();
  for (size_t i = 0; i < floats.size(); ++i) {
    // A key that got lost would give NaN, whose bits match none of the stored finite floats.
    const float back = PlayerPrefs::GetFloat(std::to_string(i), std::nanf(""));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << floats[i] << " came back as " << back;
  }
}

TEST_F(PlayerPrefsTest, StoringAnotherKindReplacesTheKind) {
  PlayerPrefs::SetInt("k", 5);
  PlayerPrefs::SetFloat("k", 1.5f);
  // 1.5 is not whole, so it cannot be read as an int, and the 5 stored before must not show
  // through.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.5f);
  PlayerPrefs::SetString("k", "7");
  EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
  // Text is not parsed as a number, even when it looks like one.
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "7");
  PlayerPrefs::SetInt("k", 9);
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 9);
  // One key holds one value: nothing of the earlier float and text may be left in the file.
  EXPECT_EQ(FileJson(), json::parse(R"({"k": 9})"));
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaultAndReadingWritesNothing) {
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("Score", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName", "Player"), "Player");
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  // Deleting a missing key or emptying an empty store is no change, so the calls below have
  // nothing to save and must not create a file.
  PlayerPrefs::DeleteKey("Level");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::OnEndOfFrame();
  PlayerPrefs::OnQuit();
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllLastAcrossARestart) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.0f);
  PlayerPrefs::SetString("c", "3");
  PlayerPrefs::DeleteKey("b");
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetString("c"), "3");

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  ASSERT_TRUE(PlayerPrefs::Save());
  // An emptied store is written as an empty object; leaving the old file would bring the deleted
  // values back at the next launch.
  EXPECT_EQ(ReadFile(File()), "{}\n");
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, EndOfFrameSavesAChangeAtOnceThenAtMostOncePerInterval) {
  // An hour is far longer than the test takes, so the second change falls within the interval
  // however slow the machine is.
  PlayerPrefs::SetSaveInterval(std::chrono::hours(1));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(std::filesystem::exists(File()));  // nothing is written mid-frame
  PlayerPrefs::OnEndOfFrame();
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 1})"));

  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::OnEndOfFrame();  // within the interval: held back
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 1})"));
  // Quitting ignores the interval, otherwise the change held back above would be lost.
  PlayerPrefs::OnQuit();
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 2})"));

  // With no interval each frame that has a change saves it.
  PlayerPrefs::SetSaveInterval(std::chrono::milliseconds(0));
  for (int frame = 3; frame < 6; ++frame) {
    PlayerPrefs::SetInt("a", frame);
    PlayerPrefs::OnEndOfFrame();
    EXPECT_EQ(FileJson()["a"], frame);
  }
}

TEST_F(PlayerPrefsTest, StoringTheSameValueAgainIsNoChange) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 0.0f);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The missing file serves as a probe: it comes back only if something is written.
  std::filesystem::remove(File());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 0.0f);
  PlayerPrefs::OnQuit();
  EXPECT_FALSE(std::filesystem::exists(File()));
  // A plain == would take this for no change and the sign would be lost, so floats have to be
  // compared more strictly than that.
  PlayerPrefs::SetFloat("b", -0.0f);  // a different float, though it compares equal
  PlayerPrefs::OnQuit();
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndTheGameStartsWithDefaults) {
  // Some of these are broken and some are valid JSON, but none is an object that holds keys, so
  // they are all treated alike.
  const std::string cases[] = {
      "",
      "not json",
      "{\"a\": 1",
      "{\"a\": 1} trailing",
      "[1, 2]",
      "\"text\"",
      "42",
      "1.5",
      "null",
      "{\"a\": \"\xFF\xFE\"}",  // not UTF-8
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE("file: " + bytes);
    WriteFile(dir_ / "prefs.json.corrupt", "an older corrupt file");
    WriteFile(File(), bytes);
    // Comes after the files are written, so that the next read loads this case's file.
    Restart();
    LogCapture log;
    // A listener that reads the settings while the warning goes out must not trip the load.
    int seenFromListener = -1;
    // The listener runs inside the load that the GetInt below starts. Its own GetInt must find the
    // store already usable with defaults; starting a second load from there would repeat the
    // warning or never end.
    const int listener = Debug::AddListener([&](LogType, const std::string&, const std::string&) {
      seenFromListener = PlayerPrefs::GetInt("a", 5);
    });
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    // Removed before the variable it writes to goes out of scope at the end of this round.
    Debug::RemoveListener(listener);
    EXPECT_EQ(seenFromListener, 5);
    EXPECT_EQ(log.Count(LogType::Warning, {File().string(), "prefs.json.corrupt", "default"}), 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The older copy written above is replaced by the bytes of this case.
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), bytes);

    // New values go to a new file; the kept-aside one is left alone.
    PlayerPrefs::SetInt("a", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileJson(), json::parse(R"({"a": 6})"));
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), bytes);
  }
}

TEST_F(PlayerPrefsTest, ValuesTheStoreCannotHoldAreSkippedButKeptInTheFile) {
  // 4294967296 is 2^32 and does not fit an int, the next number is the largest of 64 unsigned
  // bits, and the one after it needs more than 64. 1e300 is beyond the largest float, about
  // 3.4e38. The last three keys are ordinary values.
  const std::string original = R"({
    "arr": [1, {"x": 2.5, "y": [true, null]}],
    "obj": {"k": "v"},
    "flag": true,
    "nothing": null,
    "big": 4294967296,
    "unsigned": 18446744073709551615,
    "huge": 123456789012345678901234567890,
    "tooFar": 1e300,
    "ok": 3,
    "text": "hi",
    "float": 0.5
  })";
  WriteFile(File(), original);
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("text"), "hi");
  EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.5f);
  const char* skipped[] = {"arr", "obj", "flag", "nothing", "big", "unsigned", "huge", "tooFar"};
  for (const char* key : skipped) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt(key, -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.0f), -7.0f);
    EXPECT_EQ(PlayerPrefs::GetString(key, "-7"), "-7");
    // Each key is reported once, by name, although it has just been read as three kinds.
    EXPECT_EQ(log.Count(LogType::Warning, {File().string(), std::string("\"") + key + "\""}), 1);
  }
  // One for each of the eight skipped keys, so neither the good keys nor the repeated reads added
  // any.
  EXPECT_EQ(log.Count(LogType::Warning), 8);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.corrupt"));

  // Saving another change writes the skipped values back as they were.
  PlayerPrefs::SetInt("ok", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  json expected = json::parse(original);
  expected["ok"] = 4;
  EXPECT_EQ(FileJson(), expected);
  // The parser turns an integer beyond 64 bits into a double, so the comparison above would miss
  // lost digits; the text shows them.
  const std::string text = ReadFile(File());
  EXPECT_NE(text.find("123456789012345678901234567890"), std::string::npos) << text;
  EXPECT_NE(text.find("18446744073709551615"), std::string::npos) << text;

  // Setting or deleting such a key takes it over.
  PlayerPrefs::SetInt("arr", 2);
  PlayerPrefs::DeleteKey("flag");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("arr"), 2);
  EXPECT_FALSE(FileJson().contains("flag"));
}

TEST_F(PlayerPrefsTest, WriteCutShortBeforeTheRenameLeavesTheOldFile) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::string before = ReadFile(File());
  // What a crash in the middle of the next write leaves behind.
  WriteFile(dir_ / "prefs.json.tmp", "{\n  \"a\": 2,\n  \"b");

  Restart();
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // The half-written temporary is neither read nor worth a message, since prefs.json itself is
  // whole.
  EXPECT_EQ(log.entries.size(), 0u);
  PlayerPrefs::SetInt("a", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 3})"));
  // The leftover is gone once a save has succeeded, so crashes do not pile up files.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.tmp"));
  EXPECT_NE(before, ReadFile(File()));
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsTheOldFileAndIsTriedAgain) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A folder that is not empty where the file was makes the rename fail, every time.
  const auto aside = dir_ / "old.json";
  // The good file is moved out of the way so that a folder can take its name; it also shows up in
  // the listing below.
  std::filesystem::rename(File(), aside);
  std::filesystem::create_directories(File() / "inside");

  LogCapture log;
  // Without an interval, the frame ends below are free to try the write again at once.
  PlayerPrefs::SetSaveInterval(std::chrono::milliseconds(0));
  PlayerPrefs::SetInt("a", 2);
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::OnEndOfFrame();
  PlayerPrefs::OnEndOfFrame();
  EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
  // A failed save leaves the new value in memory.
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  // Save and two frame ends run into the same obstacle, but repeating the message each frame would
  // flood the log.
  EXPECT_EQ(log.Count(LogType::Error, {"rename", File().string()}), 1);  // said once
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"old.json", "prefs.json"}));  // no temporary left

  std::filesystem::remove_all(File());
  // No setter was called since the failure: the change stayed pending, so the next frame end
  // writes it as soon as the way is clear.
  PlayerPrefs::OnEndOfFrame();
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 2})"));
}

TEST_F(PlayerPrefsTest, UnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
  // prefs.json is a folder (cannot be read) and prefs.json.corrupt a non-empty folder (cannot be
  // replaced by a rename).
  std::filesystem::create_directories(File());
  std::filesystem::create_directories(dir_ / "prefs.json.corrupt" / "inside");
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
  // Both reading and moving aside failed, which is an error and not a warning, because from here
  // on nothing can be saved.
  EXPECT_EQ(log.Count(LogType::Error, {File().string(), "untouched"}), 1);
  PlayerPrefs::SetInt("a", 6);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 6);
  // The store keeps working in memory, but writing is refused: what is in the way was never read,
  // and replacing it could destroy the user's data.
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::OnQuit();
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json.corrupt" / "inside"));
}

TEST_F(PlayerPrefsTest, TextThatJsonCannotCarryAndNonFiniteFloatsAreRefused) {
  PlayerPrefs::SetInt("a", 1);
  LogCapture log;
  // Neither byte sequence is valid UTF-8: C0 AF is an overlong form and ED A0 80 encodes a
  // surrogate. JSON has no way to write infinity or NaN.
  PlayerPrefs::SetInt("bad\xC0\xAF", 1);
  PlayerPrefs::SetString("a", "bad\xED\xA0\x80");
  PlayerPrefs::SetFloat("a", std::numeric_limits<float>::infinity());
  PlayerPrefs::SetFloat("a", std::nanf(""));
  EXPECT_EQ(log.Count(LogType::Warning), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("bad\xC0\xAF"));
  // A refused setter leaves the earlier value and its kind alone, so the int 1 outlasts one text
  // and two floats.
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileJson(), json::parse(R"({"a": 1})"));
}

TEST_F(PlayerPrefsTest, StoreFollowsTheDataFolderAfterAReset) {
  // Becomes the data folder after the fixture's own folder and after the Reset in SetUp. The store
  // works out its path at first use, which comes below, so the file lands here.
  TempDataDir other;
  PlayerPrefs::SetInt("where", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::FilePath(), other / "prefs.json");
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace engine
