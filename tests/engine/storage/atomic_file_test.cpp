/*
 * Exercises the file helpers that the storage code builds on. WriteFileAtomically fills a
 * temporary file next to the target and renames it over the target, so a reader finds either the
 * old content or the new, whole. ReadWholeFile accepts only regular files up to a size limit, and
 * RemoveStaleTemporaries clears what dead processes left behind. Many tests finish by listing the
 * folder, which exposes a forgotten temporary.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TempDataDir;
using testing::WriteFile;

// Lists one folder without descending into it. A set makes the comparison independent of the order
// in which the directory is read.
std::set<std::string> Names(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(AtomicFileTest, WritesAndReplacesWholeFilesLeavingNoTemporaryFile) {
  TempDataDir dir;
  const auto path = dir / "save.bin";
  // The length is given because the text starts with a NUL byte, at which a plain C string would
  // end. It is three bytes, a space and "rest", 8 in all.
  const std::string binary("\0\x01\xFF rest", 8);
  std::string error = "untouched";
  ASSERT_TRUE(WriteFileAtomically(path, binary, &error));
  // A successful write must not touch the caller's error text.
  EXPECT_EQ(error, "untouched");
  EXPECT_EQ(ReadFile(path), binary);

  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadFile(path), "second");
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"save.bin"});

  std::string back;
  ASSERT_TRUE(WriteFileAtomically(path, binary));
  ASSERT_TRUE(ReadWholeFile(path, back));
  EXPECT_EQ(back, binary);
}

TEST(AtomicFileTest, FailuresSayWhereAndLeaveTheOldFile) {
  TempDataDir dir;
  std::string error;
  // The parent folder does not exist and is not created; the message has to name the target the
  // caller asked for.
  EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "file", "x", &error));
  EXPECT_NE(error.find((dir / "missing" / "file").string()), std::string::npos) << error;

  // The rename fails: the target is a folder that is not empty.
  const auto blocked = dir / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  error.clear();
  EXPECT_FALSE(WriteFileAtomically(blocked, "x", &error));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  // The temporary was already written when the rename failed, so the failing call has to remove it
  // itself.
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"blocked"});
}

TEST(AtomicFileTest, LeftoversOfOtherWritesNeitherBlockNorStay) {
  TempDataDir dir;
  const auto path = dir / "file";
  WriteFile(path, "old");
  // A fixed-name temporary that is a folder once made every write fail.
  std::filesystem::create_directories(dir / "file.tmp" / "inside");
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFile(path), "new");

  // Left by a crash: an older build's fixed name, and a process that is gone (no process has
  // an id that large). A temporary of a process that runs (this one) is someone's write.
  std::filesystem::remove_all(dir / "file.tmp");
  WriteFile(dir / "file.tmp", "half a wri");
  WriteFile(dir / "file.tmp-999999999-3", "half");
  const std::string mine = "file.tmp-" + std::to_string(::getpid()) + "-77777";
  WriteFile(dir / mine, "in progress");
  WriteFile(dir / "file.tmp-notes", "not ours");
  RemoveStaleTemporaries(path);
  // Only names that end in a process id and a number, or the old fixed name, count as temporaries.
  // The file of this running process and the unrelated "file.tmp-notes" stay.
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"file", mine, "file.tmp-notes"}));
}

TEST(AtomicFileTest, ReadersNeverSeeAPartFileWhileSeveralWritersReplaceIt) {
  TempDataDir dir;
  const auto path = dir / "shared.json";
  // Each writer fills the file with its own letter, so writer 2 writes 4096 times 'c'. A short
  // file or a mix of two letters then gives away a read of a part-written file.
  const auto content = [](int writer) { return std::string(4096, char('a' + writer)); };
  ASSERT_TRUE(WriteFileAtomically(path, content(0)));
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    // The writer's number is captured by value because the loop changes it while the threads run.
    // The rest is captured by reference and outlives the threads, which are joined below.
    writers.emplace_back([&, w] {
      for (int i = 0; i < 60; ++i)
        if (!WriteFileAtomically(path, content(w))) ++failures;
    });
  }
  int reads = 0, bad = 0;
  std::thread reader([&] {
    while (!done) {
      std::string bytes;
      if (!ReadWholeFile(path, bytes)) {
        ++bad;
        continue;
      }
      ++reads;
      // The size is compared first, so the first byte is looked at only when the content has its
      // full length.
      if (bytes.size() != 4096 || bytes != content(bytes[0] - 'a')) ++bad;
    }
  });
  for (auto& t : writers) t.join();
  // Set only after the writers are joined, so the reader covers their whole run, and before the
  // reader is joined, which would otherwise never end.
  done = true;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"shared.json"});
}

TEST(AtomicFileTest, ReadingOpensOnlyRegularFilesOfBoundedSize) {
  TempDataDir dir;
  std::string bytes = "kept", error;
  EXPECT_FALSE(ReadWholeFile(dir / "nothing here", bytes, &error));
  EXPECT_NE(error.find("nothing here"), std::string::npos) << error;

  const auto fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Reading these as files would fail, block until a writer came, or go on without end. All three
  // must be refused by their type.
  const std::pair<std::filesystem::path, const char*> others[] = {
      {dir.path(), "a folder"}, {fifo, "a FIFO (would block)"}, {"/dev/zero", "endless"}};
  for (const auto& [other, what] : others) {
    SCOPED_TRACE(what);
    error.clear();
    EXPECT_FALSE(ReadWholeFile(other, bytes, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  }

  WriteFile(dir / "big", std::string(1000, 'x'));
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
  EXPECT_TRUE(ReadWholeFile(dir / "big", bytes, &error, 1000));
  EXPECT_FALSE(ReadWholeFile(dir / "big", bytes, &error, 999));
  EXPECT_NE(error.find("larger than 999 bytes"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
