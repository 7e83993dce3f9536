// Saved values: defaults, the encoding of every kind, failure paths and persistence.

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {
namespace {

using TC = ExtensionTypeCast;

// Checks how values travel from ExtensionData through their encoding into PlayerPrefs and back.
// Several tests write on one side and inspect the other, so the stored form itself is pinned and
// not just the round trip. Set and GetValue work on Data keys, each with a fixed kind and default,
// while Write and Read take a free name and Read gets the kind from the default passed in.
// PlayerPrefs is process-wide, which is why the fixture resets it around each test.
class SavedDataTest : public FrameTest {};

TEST_F(SavedDataTest, FreshInstallReadsEveryDefault) {
  engine::testing::TestWorld world;
  struct Case {
    Data key;
    // A SavedValue compares by kind as well as by value, so Score must be 0.0f and Level an int; a
    // plain 0 for Score would fail.
    SavedValue expected;
  } cases[] = {
      {Data::IsWin, true},
      {Data::Score, 0.0f},
      {Data::Best, 0.0f},
      {Data::Level, 1},
      {Data::Diamond, 0},
      {Data::Coin, 0},
      {Data::PlayerName, std::string("Player")},
      {Data::IsVibration, true},
      {Data::PlayerSkinIdx, 0},
      {Data::LevelIdx, -1},
      {Data::DevColor, Color(0.129f, 0.588f, 0.953f, 1)},
      {Data::DevVector, Vector3(0, 1, 0)},
  };
  // A key added to the game without a row here fails this check, so no default goes untested.
  ASSERT_EQ(GameController::Datas().size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(DataName(c.key));
    EXPECT_EQ(ExtensionData::GetValue(c.key), c.expected);
    EXPECT_FALSE(PlayerPrefs::HasKey(DataName(c.key))) << "reading must not store anything";
  }
}

TEST_F(SavedDataTest, EachKindIsStoredInItsEncoding) {
  ExtensionData::Set(Data::IsWin, false);
  ExtensionData::Set(Data::Score, 12.5f);
  ExtensionData::Set(Data::Level, 7);
  ExtensionData::Set(Data::PlayerName, "Ann");
  // The fallback -1 differs from the stored values, so a key that was never written shows up as a
  // failure.
  EXPECT_EQ(PlayerPrefs::GetInt("IsWin", -1), 0);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Score", -1), 12.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), 7);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
  // Another numeric kind converts to the key's kind.
  ExtensionData::Set(Data::Score, 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Score", -1), 3.0f);
  EXPECT_EQ(TC::F(Data::Score), 3.0f);
}

TEST_F(SavedDataTest, BoolReadsTrueOnlyForAStoredOne) {
  // The stored number is compared with 1, not with zero, so 2 and -1 read as false.
  for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    PlayerPrefs::SetInt("IsVibration", stored);
    EXPECT_EQ(TC::B(Data::IsVibration), expected) << stored;
  }
}

TEST_F(SavedDataTest, VectorAndColourKindsRoundTripAsText) {
  struct Case {
    SavedValue value;
    // Colours are written with three fixed decimals, the vector kinds without padding zeros: 1.5
    // stays "1.5", while a colour's 0.5 becomes "0.500".
    std::string text;
  } cases[] = {
      {Vector3(1.5f, -2, 0), "(1.5, -2, 0)"},
      {Vector2(0.25f, 3), "(0.25, 3)"},
      {Vector2Int(7, -1), "(7, -1)"},
      {Vector3Int(1, 2, 3), "(1, 2, 3)"},
      {Vector4(1, 2, 3, 4.5f), "(1, 2, 3, 4.5)"},
      {Color(1, 0.5f, 0, 1), "RGBA(1.000, 0.500, 0.000, 1.000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExtensionData::Write("Probe", c.value);
    EXPECT_EQ(PlayerPrefs::GetString("Probe"), c.text);
    SavedValue def = c.value;
    // Clears the value but keeps the variant's kind, since Read needs the kind to parse the text.
    // Every row is non-zero, so falling back to this default cannot pass for a successful read.
    std::visit([](auto& v) { v = {}; }, def);
    EXPECT_EQ(ExtensionData::Read("Probe", def), c.value);
  }
}

TEST_F(SavedDataTest, MalformedStoredTextReadsAsDefaultAndIsKept) {
  engine::testing::LogCapture log;
  // The cases are a component that is no number, an empty string, text without brackets and with
  // too few components, and plain words.
  for (const char* bad : {"(1, x, 3)", "", "1, 2", "garbage"}) {
    PlayerPrefs::SetString("Probe", bad);
    EXPECT_EQ(ExtensionData::Read("Probe", Vector3(9, 9, 9)), SavedValue(Vector3(9, 9, 9))) << bad;
    EXPECT_EQ(PlayerPrefs::GetString("Probe"), bad) << "the stored text is left alone";
  }
  // One warning for each of the four texts, the empty one included.
  EXPECT_EQ(log.Count(LogType::Warning), 4);
}

TEST_F(SavedDataTest, UnknownKeyAndWrongKindAreReported) {
  // No key has this number. GetValue then returns nothing, Get throws because it must return a
  // value, and Set does nothing.
  const Data unknown = static_cast<Data>(42);
  EXPECT_FALSE(ExtensionData::GetValue(unknown).has_value());
  EXPECT_THROW(ExtensionData::Get<int>(unknown), EngineError);
  ExtensionData::Set(unknown, 5);  // silently ignored
  EXPECT_FALSE(PlayerPrefs::HasKey("Data(42)"));
  EXPECT_THROW(ExtensionData::Get<std::string>(Data::Level), EngineError);
  // Numbers convert between kinds, but text for an int key is refused before anything is written.
  EXPECT_THROW(ExtensionData::Set(Data::Level, "seven"), EngineError);
  EXPECT_FALSE(PlayerPrefs::HasKey("Level")) << "a refused write stores nothing";
}

TEST_F(SavedDataTest, ValuesSurviveARestartWithTheirKinds) {
  ExtensionData::Set(Data::Level, 4);
  ExtensionData::Set(Data::Best, 37.5f);
  ExtensionData::Set(Data::IsVibration, false);
  ExtensionData::Set(Data::PlayerName, "Zoë");
  ExtensionData::Write("Probe", Color(0, 1, 0, 1));
  // Saving must come before the reset, which discards the values held in memory.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reset();  // as a new launch: everything is read from the file again
  // Comparing with a SavedValue also proves the kind survived: a level read back as 4.0f would not
  // be equal.
  EXPECT_EQ(ExtensionData::GetValue(Data::Level), SavedValue(4));
  EXPECT_EQ(ExtensionData::GetValue(Data::Best), SavedValue(37.5f));
  EXPECT_EQ(ExtensionData::GetValue(Data::IsVibration), SavedValue(false));
  EXPECT_EQ(ExtensionData::GetValue(Data::PlayerName), SavedValue(std::string("Zoë")));
  EXPECT_EQ(ExtensionData::Read("Probe", Color()), SavedValue(Color(0, 1, 0, 1)));
}

}  // namespace
}  // namespace crowdpull::testing
