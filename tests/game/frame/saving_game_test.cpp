// The binary save file: round trip, first load, and damaged or foreign files.

#include <gtest/gtest.h>

#include "engine/storage/atomic_file.h"
#include "game/frame/saving_game.h"
#include "tests/game/frame/frame_fixture.h"

namespace crowdpull::testing {
namespace {

// Checks that SavingGame stores a GameData record in a file and reads back only bytes that match
// its encoding exactly. Each test gets a fresh data folder, so a file exists only once Save, Load
// or the test itself has written one.
class SavingGameTest : public FrameTest {};

TEST_F(SavingGameTest, SaveAndLoadRoundTrip) {
  EXPECT_EQ(SavingGame::GetPath(), (dataDir / "data.qnd").string());
  // The last record covers a negative number and the largest int, so sign and full width must
  // survive.
  for (GameData d : {GameData{1, 0}, GameData{12, 345}, GameData{-1, 2147483647}}) {
    ASSERT_TRUE(SavingGame::Save(d));
    EXPECT_EQ(SavingGame::Load(), d);
  }
}

TEST_F(SavingGameTest, FirstLoadSavesANewRecord) {
  ASSERT_FALSE(std::filesystem::exists(SavingGame::GetPath()));
  // A missing file is not an error: Load returns the starting record and also writes it. An
  // unreadable file gives nullopt instead.
  EXPECT_EQ(SavingGame::Load(), (GameData{1, 0}));
  EXPECT_TRUE(std::filesystem::exists(SavingGame::GetPath()));
}

TEST_F(SavingGameTest, DamagedOrForeignFilesReadAsNoneAndAreKept) {
  // The damaged variants start from a valid encoding, so each breaks one thing only.
  const std::string good = SavingGame::Encode(GameData{5, 50});
  std::string flipped = good;
  // One flipped bit keeps the length and header intact, so only a check of the contents can notice
  // it.
  flipped[13] ^= 0x01;
  std::string newer = good;
  newer[4] = 2;
  const std::string cases[] = {
      good.substr(0, good.size() - 1),        // truncated
      "",                                     // empty
      std::string("{\"levelUnlocked\": 5}"),  // foreign
      flipped,                                // damaged payload
      newer,                                  // another version
      good + "x",                             // trailing bytes
  };
  for (const std::string& bytes : cases) {
    // Written past Save, so that Load meets exactly these bytes.
    ASSERT_TRUE(engine::WriteFileAtomically(SavingGame::GetPath(), bytes));
    EXPECT_EQ(SavingGame::Load(), std::nullopt);
    std::string after;
    ASSERT_TRUE(engine::ReadWholeFile(SavingGame::GetPath(), after));
    EXPECT_EQ(after, bytes) << "Load must not overwrite a file it cannot read";
  }
}

}  // namespace
}  // namespace crowdpull::testing
