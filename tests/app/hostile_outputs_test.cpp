// The files a run writes for its user, set up to hurt it: a FIFO nobody reads, a device, a
// folder in their place; a disk that fills while the run writes; standard output on a full
// device. The run never blocks, and no failure ends as success.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/runner.h"
#include "tests/support/scratch_dir.h"

namespace crowdpull::app {
namespace {

namespace fs = std::filesystem;

// Pairs an option's command-line name with the member that holds its path, so one loop can aim
// each output at each target. The name serves only the failure trace.
struct OutputOption {
  const char* name;
  std::string Options::*field;
};
const OutputOption kOutputs[] = {
    {"--record", &Options::record},
    {"--sound-log", &Options::soundLog},
    {"--dump-scene", &Options::dumpScene},
    {"--screenshot", &Options::screenshot},
};

// The data folder is named but not created here, so a test can tell from its existence whether a
// launch got as far as the settings.
Options Headless(const fs::path& dir, long frames) {
  Options o;
  o.headless = true;
  o.autoplay = true;
  o.frames = frames;
  o.dataDir = (dir / "data").string();
  return o;
}

// Four outputs times three targets make twelve launches. Each must end with status 2, which sets a
// refused launch apart from the status 1 of a run that fails midway.
TEST(HostileOutputs, NoRegularFileInTheOutputsPlaceStopsTheLaunchBeforeAnythingRuns) {
  const fs::path dir = engine::testing::FreshScratchDir("hostile-outputs");
  // Opening a FIFO for writing normally waits for a reader, so a launch that simply opened it
  // would hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);  // nobody ever reads it
  fs::create_directory(dir / "folder");
  struct Target {
    fs::path path;
    const char* said;
  };
  const Target targets[] = {
      {dir / "fifo", "a FIFO"},
      {"/dev/full", "a device"},
      {dir / "folder", "a folder"},
  };
  for (const OutputOption& output : kOutputs)
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(output.name) + " " + target.path.string());
      Options options = Headless(dir, 10);
      options.*output.field = target.path.string();
      Runner runner(options);
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(runner.Run(), 2);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find("'" + target.path.string() + "': it is " + target.said),
                std::string::npos)
          << said;
      EXPECT_EQ(runner.framesRun(), 0);
      EXPECT_FALSE(fs::exists(dir / "data"));  // nothing ran: no settings touched
    }
  fs::remove_all(dir);
}

#if CROWDPULL_HAS_PLATFORM
// Beside the refusals: a screenshot still makes its folder, as before.
TEST(HostileOutputs, AScreenshotMakesItsFolder) {
  // The folder "new" does not exist before the run.
  const fs::path dir = engine::testing::FreshScratchDir("hostile-shot");
  Options options = Headless(dir, 2);
  options.screenshot = (dir / "new" / "shot.png").string();
  Runner runner(options);
  runner.output = [](const std::string&) {};
  ASSERT_EQ(runner.Run(), 0);
  std::ifstream png(options.screenshot, std::ios::binary);
  // Zeroed, so a file that is missing or too short fails the comparison instead of leaving the
  // bytes undefined.
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG starts with a byte that is not a letter, followed by "PNG". The length is given because
  // the array has no terminator.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  fs::remove_all(dir);
}
#endif

// A file-size limit makes every write past it fail (EFBIG), as a full disk would.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Must come before the limit drops: the default action of SIGXFSZ ends the process, and only
    // with the signal ignored does the write return an error.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the steps in reverse, so the low limit is never in force with the previous signal
  // handling.
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(HostileOutputs, AWriteThatFailsMidRunEndsWithAMessageAndStatusOne) {
  const fs::path dir = engine::testing::FreshScratchDir("hostile-full");
  struct Case {
    std::string Options::*field;
    const char* said;
  };
  const Case cases[] = {
      {&Options::record, "could not be written in full"},
      {&Options::soundLog, "cannot write the sound log"},
      {&Options::dumpScene, "cannot write the scene dump"},
  };
  for (const Case& c : cases) {
    Options options = Headless(dir, 3000);
    options.*c.field = (dir / "out.jsonl").string();
    Runner runner(options);
    // Run lines are dropped, since standard output may itself be a file that falls under the
    // limit.
    runner.output = [](const std::string&) {};
    int status = 0;
    ::testing::internal::CaptureStderr();
    {
      // The inner block ends the limit as soon as the run returns, before the captured text is
      // read and anything else is written.
      const FullDisk full(1024);
      status = runner.Run();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("too large"), std::string::npos) << said;  // the system's reason
    // The cases share one path, so each must start without the file of the one before.
    fs::remove(dir / "out.jsonl");
  }
  fs::remove_all(dir);
}

TEST(HostileOutputs, RunLinesThatCannotBeWrittenStopTheRunWithStatusOne) {
  const fs::path dir = engine::testing::FreshScratchDir("hostile-stdout");
  // No frame count ends this run; three levels are asked for, and the failed output has to stop it
  // after the first.
  Options options = Headless(dir, -1);
  options.levels = 3;
  Runner runner(options);  // its own output: standard output
  // Empties the buffer while it still leads to the real output; otherwise the test program's own
  // pending text would go to the full device.
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  // This device opens normally and fails each write for lack of space, so the error appears only
  // once run lines are written.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ::dup2(full, STDOUT_FILENO);
  ::testing::internal::CaptureStderr();
  const int status = runner.Run();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Flushed before the descriptor is put back, so leftover run lines are aimed at the full device
  // and not at the real output.
  std::fflush(stdout);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(full);
  // The stream's error mark outlasts the swap of descriptors and would make later output look
  // failed.
  std::clearerr(stdout);
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("cannot write the run lines to standard output"), std::string::npos) << said;
  EXPECT_EQ(runner.runsFinished(), 1) << "the run goes on although nobody gets its lines";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace crowdpull::app
