#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempDataDir;
using testing::WriteFile;

TEST(AtomicFileTest, WritesAndReplacesWholeFilesLeavingNoTemporaryFile) {
  TempDataDir dir;
  const auto path = dir / "save.bin";
  const std::string binary("\0\x01\xFF rest", 8);
  std::string error = "untouched";
  ASSERT_TRUE(WriteFileAtomically(path, binary, &error));
  EXPECT_EQ(error, "untouched");
  EXPECT_EQ(ReadFile(path), binary);

  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadFile(path), "second");
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_FALSE(std::filesystem::exists(AtomicTempPath(path)));
  EXPECT_EQ(AtomicTempPath(path), dir / "save.bin.tmp");

  std::string back;
  ASSERT_TRUE(WriteFileAtomically(path, binary));
  ASSERT_TRUE(ReadWholeFile(path, back));
  EXPECT_EQ(back, binary);
}

TEST(AtomicFileTest, FailuresSayWhereAndLeaveTheOldFile) {
  TempDataDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "file", "x", &error));
  EXPECT_NE(error.find((dir / "missing" / "file.tmp").string()), std::string::npos) << error;

  // The rename fails: the target is a folder that is not empty.
  const auto blocked = dir / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  error.clear();
  EXPECT_FALSE(WriteFileAtomically(blocked, "x", &error));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_FALSE(std::filesystem::exists(AtomicTempPath(blocked)));

  // A stale temporary file from a crash does not stand in the way, and the target keeps its
  // old content until the new one is complete.
  const auto path = dir / "file";
  WriteFile(path, "old");
  WriteFile(AtomicTempPath(path), "half a wri");
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFile(path), "new");

  std::string bytes = "kept";
  error.clear();
  EXPECT_FALSE(ReadWholeFile(dir / "nothing here", bytes, &error));
  EXPECT_NE(error.find("nothing here"), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile(dir.path(), bytes, &error));  // a folder
}

}  // namespace
}  // namespace engine
