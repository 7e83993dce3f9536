/*
 * Exercises how the data folder is chosen and created. SetDataDir stores a choice without touching
 * the disk; DataDir returns the folder and creates it on first use, falling back to XDG_DATA_HOME
 * and then HOME when the choice is empty. The choice is shared by the whole process, so each test
 * ends by clearing it.
 */
#include "engine/storage/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDataDir;
using testing::WriteFile;

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is copied because a later setenv may invalidate the pointer that getenv
  // returned. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

TEST(DataDirTest, ChosenFolderIsCreatedOnFirstUse) {
  TempDataDir base;
  const auto nested = base / "a" / "b";
  SetDataDir(nested);
  EXPECT_FALSE(std::filesystem::exists(nested));
  EXPECT_EQ(DataDir(), nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));

  // Removed behind the game's back, it is not made again for the same choice; choosing again is.
  std::filesystem::remove(nested);
  EXPECT_EQ(DataDir(), nested);
  EXPECT_FALSE(std::filesystem::exists(nested));
  SetDataDir(nested);
  DataDir();
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  SetDataDir({});
}

TEST(DataDirTest, RelativeChoiceIsFixedAgainstTheCurrentFolder) {
  TempDataDir base;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(base.path());
  SetDataDir("rel");
  std::filesystem::current_path(old);
  // The current folder was changed back before this call, so the result shows that the relative
  // path was resolved in SetDataDir, not here.
  EXPECT_EQ(DataDir(), base / "rel");
  EXPECT_TRUE(std::filesystem::is_directory(base / "rel"));
  SetDataDir({});
}

TEST(DataDirTest, EnvironmentGivesTheFolderWhenNoneIsChosen) {
  TempDataDir base;
  const std::string absoluteXdg = (base / "xdg").string();
  struct Case {
    const char* xdg;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {absoluteXdg.c_str(), base / "xdg" / "crowdpull"},
      {nullptr, base / "home" / ".local" / "share" / "crowdpull"},
      {"", base / "home" / ".local" / "share" / "crowdpull"},
      {"relative/xdg", base / "home" / ".local" / "share" / "crowdpull"},  // ignored
  };
  const std::string home = (base / "home").string();
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
    // Cleared after the variable is set, so the folder is worked out from this case's environment.
    SetDataDir({});
    EXPECT_EQ(DataDir(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  SetDataDir({});
}

TEST(DataDirTest, FolderThatCannotBeCreatedIsReported) {
  TempDataDir base;
  WriteFile(base / "file", "a file, not a folder");
  LogCapture log;
  SetDataDir(base / "file" / "data");
  EXPECT_EQ(DataDir(), base / "file" / "data");
  DataDir();
  // Two calls of DataDir, one report: the failure is not logged again for the same choice.
  EXPECT_EQ(log.Count(LogType::Error, {(base / "file" / "data").string()}), 1);

  SetDataDir(base / "file");
  DataDir();
  // The path of the first choice begins with this one, so its message matches as well: one old and
  // one new report make 2.
  EXPECT_EQ(log.Count(LogType::Error, {(base / "file").string()}), 2);
  SetDataDir({});
}

}  // namespace
}  // namespace engine
