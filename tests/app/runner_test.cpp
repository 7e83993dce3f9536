/*
 * Plays short headless sessions through Runner and checks what they leave behind: the exit status,
 * the frame count, the scene dump, the analytics file and the messages on stderr. A test fills an
 * Options, points its data folder at a scratch folder and calls Run, which returns once the
 * session is over. The output and beforeFrame callbacks therefore have to be set before Run;
 * beforeFrame is where a test looks at the world or queues input. Dumps and logs are read after
 * Run has returned. The last test only formats a result line and runs nothing.
 */
#include "app/runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace crowdpull::app {
namespace {

// The prefix keeps these folders apart from those of other tests that use the same helper. A test
// that needs several folders must give each its own name.
std::filesystem::path FreshDir(const std::string& name) {
  return engine::testing::FreshScratchDir("app-" + name);
}

// Does not set headless itself: the caller's options must. The status is checked with EXPECT_EQ
// because ASSERT_EQ returns without a value, which does not compile in a function that returns
// one.
std::vector<std::string> RunHeadless(Options options) {
  std::vector<std::string> lines;
  Runner runner(options);
  runner.output = [&](const std::string& line) { lines.push_back(line); };
  EXPECT_EQ(runner.Run(), 0);
  return lines;
}

// A missing file reads as an empty string, so callers that compare two files must first check that
// there is something in them.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two autoplayed runs with one seed end in the same world, object for object; another seed
// plays differently. (Whole levels are compared by the level tests.)
TEST(Runner, SameSeedGivesTheSameGame) {
  auto run = [](unsigned seed, const std::string& name) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.frames = 600;
    options.seed = seed;
    options.seedGiven = true;
    // Each run has a folder of its own; in a shared one the second run would find the data saved
    // by the first and could play differently for that reason alone.
    const auto dir = FreshDir(name);
    options.dataDir = dir.string();
    options.dumpScene = (dir / "scene.json").string();
    RunHeadless(options);
    return ReadFile(dir / "scene.json");
  };
  const std::string first = run(7, "a"), second = run(7, "b"), other = run(8, "c");
  // Without this check two dumps that were never written would compare equal as empty strings.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST(Runner, StopsAfterFramesAndDumpsTheScene) {
  Options options;
  options.headless = true;
  options.frames = 5;
  const auto dir = FreshDir("dump");
  options.dataDir = dir.string();
  options.dumpScene = (dir / "scene.json").string();
  Runner runner(options);
  ASSERT_EQ(runner.Run(), 0);
  EXPECT_EQ(runner.framesRun(), 5);
  std::ifstream in(options.dumpScene);
  const auto dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["scene"], "Main");
  // Must stop the test here, since dump is const and indexing an empty const array with [] is
  // undefined behaviour in the JSON library, not an exception.
  ASSERT_FALSE(dump["objects"].empty());
  const auto& first = dump["objects"][0];
  for (const char* key : {"name", "tag", "layer", "active", "position", "components", "children"})
    EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["components"][0], "Transform");
}

// --scene opens the named scene in place of the start-up flow ("Startup" itself moves on to
// "Main" within its first frames, so the scene is read before the first frame).
TEST(Runner, SceneOptionOpensThatScene) {
  for (const char* name : {"Main", "Startup"}) {
    Options options;
    options.headless = true;
    options.frames = 2;
    options.scene = name;
    const auto dir = FreshDir(std::string("scene-") + name);
    options.dataDir = dir.string();
    Runner runner(options);
    std::vector<std::string> seen;
    runner.beforeFrame = [&](engine::World& w, engine::InputState&) {
      seen.push_back(w.activeSceneName());
    };
    ASSERT_EQ(runner.Run(), 0);
    // Guards the call to front() below, which is undefined on an empty vector. Later entries are
    // not compared, because the scene may change by then.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), name);
  }
}

// A scene opened by name keeps its progression events, as the start-up scene would have set
// analytics up: "Arena" started with a tap logs no "sent before Initialize()" and writes them.
TEST(Runner, AnalyticsIsSetUpForASceneOpenedByName) {
  Options options;
  options.headless = true;
  options.frames = 30;
  options.scene = "Arena";
  const auto dir = FreshDir("scene-analytics");
  options.dataDir = dir.string();
  Runner runner(options);
  runner.beforeFrame = [](engine::World& w, engine::InputState& in) {
    // Each condition holds at one frame number, so the press goes down at frame 5 and up at frame
    // 6: one short tap, at the middle of a 540 by 960 screen.
    if (w.time().frameCount == 5) in.QueuePointer(engine::PointerAction::Down, 270, 480);
    if (w.time().frameCount == 6) in.QueuePointer(engine::PointerAction::Up, 270, 480);
  };
  // Set up before Run, so that warnings logged while the world is being built are counted too.
  engine::testing::LogCapture log;
  ASSERT_EQ(runner.Run(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "before Initialize"), 0);
  // The quotes are part of the search, so only a complete JSON string matches and not a longer
  // word that contains it.
  EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"Start\""), std::string::npos);
}

TEST(Runner, MalformedScriptExitsWithStatusTwo) {
  // The line written below is valid JSON, but its pointer event has no "x" or "y". The run must
  // end with status 2 instead of playing on without the event.
  const auto dir = FreshDir("script");
  { std::ofstream(dir / "bad.jsonl") << "{\"frame\": 1, \"pointer\": \"down\"}\n"; }
  Options options;
  options.headless = true;
  options.frames = 3;
  options.dataDir = dir.string();
  options.script = (dir / "bad.jsonl").string();
  Runner runner(options);
  EXPECT_EQ(runner.Run(), 2);
}

TEST(Runner, ScriptThatIsNoPlainFileExitsWithStatusTwoNamingIt) {
  const auto dir = FreshDir("script_kinds");
  const auto fifo = dir / "endless";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would wait for ever
  // A folder, a pipe nobody writes to and a device that never reaches an end. The kind of file has
  // to be checked before reading, or the last two would hang the run.
  const std::filesystem::path paths[] = {dir / "folder", fifo, "/dev/zero"};
  std::filesystem::create_directories(dir / "folder");
  for (const auto& path : paths) {
    SCOPED_TRACE(path.string());
    Options options;
    options.headless = true;
    options.frames = 3;
    options.dataDir = dir.string();
    options.script = path.string();
    Runner runner(options);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runner.Run(), 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(path.string()), std::string::npos) << said;
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
  }
}

TEST(Runner, RunLineMatchesTheDocumentedShape) {
  const RunResult r{
      .level = 1, .completed = true, .score = 0, .men = 7, .power = 9, .fightsWon = 3};
  // The frame count is passed separately because RunResult does not hold it. Comparing the whole
  // string fixes the order of the keys and the spacing as well as the values.
  EXPECT_EQ(FormatRunLine(r, 2900),
            "{\"level\": 1, \"result\": \"completed\", \"score\": 0, \"men\": 7, \"power\": 9, "
            "\"fights_won\": 3, \"frames\": 2900}");
}

}  // namespace
}  // namespace crowdpull::app
