// --record under hostile conditions: a session killed mid-way, a recording cut anywhere, two
// launches on one file, a session longer than a script may be, numbers at the edge of the float
// range, keys without a name. What is recorded replays; the printed command reproduces it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/runner.h"
#include "app/session_recorder.h"
#include "tests/support/scratch_dir.h"
#if CROWDPULL_HAS_PLATFORM
#include "engine/platform/sdl/sdl_input.h"
#endif

namespace crowdpull::app {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that sizes and offsets in the string are those of the file on disk. A file
// that cannot be opened gives an empty string and no error.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts the quoted word wherever it stands, without parsing. The recorder writes one step for
// each frame, so the count is also the number of recorded frames; a line cut inside the word, as
// in "st, is not counted.
long StepLines(const std::string& text) {
  long n = 0;
  for (size_t at = text.find("\"step\""); at != std::string::npos;
       at = text.find("\"step\"", at + 1))
    ++n;
  return n;
}

// The recording and the data folder both lie under dir, so one remove_all at the end of a test
// clears them together.
Options Recorded(const fs::path& dir, long frames) {
  Options o;
  o.headless = true;
  o.autoplay = true;
  o.frames = frames;
  o.record = (dir / "r.jsonl").string();
  o.dataDir = (dir / "data").string();
  return o;
}

// Replaces any output callback set before, so a test that wants the printed lines must call Run
// itself.
int Quietly(Runner& runner) {
  runner.output = [](const std::string&) {};
  return runner.Run();
}

TEST(Recording, ASessionKilledAnyMomentLeavesOnlyWholeLinesThatReplay) {
  const fs::path dir = engine::testing::FreshScratchDir("record-killed");
  // The frame count is far beyond what the child can play before it is killed, so the session
  // cannot end by itself and write a proper closing.
  const Options options = Recorded(dir, 100000000);
  // The session needs a process of its own, because SIGKILL cannot be caught and would take the
  // test program with it. The child leaves through _exit, so it neither goes on with the remaining
  // tests nor flushes stdio buffers copied from the parent.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Runner runner(options);
    Quietly(runner);
    ::_exit(0);
  }
  // Killed once it has written a good part (and at most after a minute).
  std::error_code ec;
  int status = 0;
  // With WNOHANG waitpid returns 0 while the child still runs. If the child ends early, the loop
  // stops with its status filled in; after 60000 rounds of 1 ms the status is still 0. Both cases
  // fail the assertion below, which accepts only a death by SIGKILL.
  for (int waited = 0; waited < 60000 && ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
    // On failure, such as a file not yet created, file_size returns the largest value of its type,
    // which also passes the comparison. The error code is therefore checked after the call that
    // sets it.
    if (fs::file_size(options.record, ec) > 200000 && !ec) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    ::usleep(1000);
  }
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the session ended first";

  const std::string text = Slurp(options.record);
  const ScriptParse parsed = ParseInputScript(text);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(text.back(), '\n') << "a line was left half-written";
  Options replay;
  replay.headless = true;
  // The kill lands at an unknown frame, so the length of the replay is taken from the steps that
  // reached the file. Autoplay stays off here: the input comes from the script alone.
  replay.frames = StepLines(text);
  replay.script = options.record;
  // A data folder of its own keeps whatever the killed session saved out of the replay.
  replay.dataDir = (dir / "replay").string();
  Runner runner(replay);
  EXPECT_EQ(Quietly(runner), 0);
  EXPECT_EQ(runner.framesRun(), replay.frames);
  fs::remove_all(dir);
}

TEST(Recording, SigintOrSigtermWithoutAWindowEndsTheSessionAsAnyEnd) {
  for (int sig : {SIGINT, SIGTERM}) {
    const fs::path dir = engine::testing::FreshScratchDir("record-interrupted");
    Runner runner(Recorded(dir, 100000));
    runner.beforeFrame = [&](engine::World&, engine::InputState&) {
      // At this call 100 frames are done and the 101st is about to run. The signal does not cut
      // that frame off: it is still played and recorded, hence the 101 steps expected below.
      if (runner.framesRun() == 100) std::raise(sig);
    };
    ::testing::internal::CaptureStderr();
    // The shell's convention for a death by signal: 130 for SIGINT (2) and 143 for SIGTERM (15),
    // though here Run returns normally.
    EXPECT_EQ(Quietly(runner), 128 + sig);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("stopped by signal"),
              std::string::npos);
    const std::string text = Slurp(dir / "r.jsonl");
    EXPECT_EQ(StepLines(text), 101);
    // The closing line must give the frames played, not the 100000 asked for. The newline in the
    // searched text keeps a longer number such as 1010 from matching.
    EXPECT_NE(text.find("--frames 101\n"), std::string::npos) << text.substr(text.size() - 200);
    fs::remove_all(dir);
  }
}

TEST(Recording, ARecordingCutAnywhereReadsUpToItsLastWholeLine) {
  const fs::path dir = engine::testing::FreshScratchDir("record-cut");
  Runner runner(Recorded(dir, 300));
  ASSERT_EQ(Quietly(runner), 0);
  const std::string whole = Slurp(dir / "r.jsonl");
  const size_t pointer = whole.find("\"pointer\"");
  ASSERT_NE(pointer, std::string::npos) << "the built-in player pressed nothing";
  // The search starts at the middle of the file, so this cut falls among the recorded frames and
  // well away from the header.
  const size_t step = whole.find("\"step\"", whole.size() / 2);
  // The first three cuts fall inside a line: just before the key "pointer", three characters past
  // its closing quote (the quoted key is 9 long, the offset 12), and after the characters "st. The
  // last falls right behind a newline, so nothing is lost there.
  const size_t cuts[] = {pointer, pointer + 12, step + 3, whole.find('\n', step) + 1};
  for (size_t cut : cuts) {
    const std::string text = whole.substr(0, cut);
    // Without any newline rfind gives npos, and npos + 1 wraps to 0, so the whole-line part is
    // then empty.
    const std::string upToWhole = text.substr(0, text.rfind('\n') + 1);
    SCOPED_TRACE(text.substr(upToWhole.size()));
    const ScriptParse parsed = ParseInputScript(text);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.events.size(), ParseInputScript(upToWhole).events.size());
    // The warning must appear exactly when a partial line was dropped: a cut behind a newline
    // gives none, the other three give one.
    EXPECT_EQ(parsed.warning.empty(), text == upToWhole) << parsed.warning;
  }
  // Only a last line is taken for cut: the same text inside a script is an error.
  const std::string inside = whole.substr(0, step + 3) + "\n" + whole.substr(step);
  EXPECT_NE(ParseInputScript(inside).error, "");
  fs::remove_all(dir);
}

TEST(Recording, ASecondLaunchOnTheSameFileIsRefusedAndLeavesTheFirstAlone) {
  const fs::path dir = engine::testing::FreshScratchDir("record-twice");
  const fs::path path = dir / "r.jsonl";
  SessionRecorder first, second;
  std::string error;
  ASSERT_TRUE(first.Open(path, 1, 540, 960, "crowdpull --headless", error)) << error;
  first.Step(0, 0.02f);
  // The second launch passes seed 2, so the header tells which of the two wrote it. Seed 1 at the
  // start of the file, checked below, shows that the refused Open did not truncate or rewrite it.
  EXPECT_FALSE(second.Open(path, 2, 540, 960, "crowdpull --headless", error));
  EXPECT_NE(error.find("another process is writing it"), std::string::npos) << error;
  // Stepping again after the refusal shows that the first recorder still holds its file and can
  // write to it; the count of 2 below needs both steps.
  first.Step(1, 0.02f);
  ASSERT_TRUE(first.Close(2, error)) << error;
  const std::string text = Slurp(path);
  // rfind with position 0 can only match at the very start, which makes it a test for a prefix.
  EXPECT_EQ(text.rfind("# crowdpull session, seed 1,", 0), 0u) << text;
  EXPECT_EQ(StepLines(text), 2);
  // Once the first is done the file is free again.
  EXPECT_TRUE(second.Open(path, 2, 540, 960, "crowdpull --headless", error)) << error;
  fs::remove_all(dir);
}

TEST(Recording, ASessionLongerThanAScriptMayBeStopsRecordingWhereItStillReplays) {
  const fs::path dir = engine::testing::FreshScratchDir("record-limit");
  const fs::path path = dir / "r.jsonl";
  SessionRecorder recorder;
  // Small enough that the 1000 steps below overrun it many times over, yet with room for the
  // header, more than ten steps and the closing line.
  constexpr size_t kLimit = 2000;
  recorder.SetLimit(kLimit);
  std::string error;
  ASSERT_TRUE(recorder.Open(path, 1, 540, 960, "crowdpull --headless --seed 1", error));
  ::testing::internal::CaptureStderr();
  for (long frame = 0; frame < 1000; ++frame) recorder.Step(frame, 1.0f / 60);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("reached its limit"), std::string::npos) << said;
  // Close reports the cut as a failure although the file is complete and replays, so a caller must
  // not take false to mean that the recording is useless.
  EXPECT_FALSE(recorder.Close(1000, error));
  EXPECT_NE(error.find("limit"), std::string::npos) << error;

  const std::string text = Slurp(path);
  // The size includes the closing line with its replay command, so the recorder has to stop taking
  // steps while that line still fits under the limit.
  EXPECT_LE(text.size(), kLimit);
  const ScriptParse parsed = ParseInputScript(text);
  EXPECT_EQ(parsed.error, "");
  const long steps = StepLines(text);
  EXPECT_GT(steps, 10);
  // The closing line's replay plays exactly the frames that are there.
  EXPECT_NE(text.find("--frames " + std::to_string(steps) + "\n"), std::string::npos) << text;
  fs::remove_all(dir);
}

// The words of the command a recording's last line prints.
std::vector<std::string> PrintedReplay(const std::string& recording) {
  // Takes the last match, since the command stands in the closing line. The program's name is
  // skipped because ParseOptions is given only the arguments. Words are split at white space, so
  // this holds for paths without spaces.
  const size_t at = recording.rfind("replay: crowdpull ");
  std::istringstream words(recording.substr(at + std::strlen("replay: crowdpull ")));
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  return args;
}

// A launch in a child process: each starts from the same state of the process's statics, as a
// launch of the program does (in-process runs leave theirs to the next).
int RunAsAFreshProcess(const Options& options) {
  const pid_t child = ::fork();
  if (child == 0) {
    Runner runner(options);
    ::_exit(Quietly(runner));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal gives 128 plus its number, so a crash can never pass for the 0 the
  // caller expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Recording, ThePrintedReplayCommandReproducesTheSession) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* script;
  };
  // Both key presses, at frames 30 and 60, fall well inside the 120 frames played, so their
  // effects can show in the dumped scene.
  const Case cases[] = {
      {"a toolkit scene", {"--scene", "Roads"}, "{\"frame\": 30, \"key\": \"Space\"}\n"},
      {"the editor", {"--editor"}, "{\"frame\": 60, \"key\": \"F1\"}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = engine::testing::FreshScratchDir("record-command");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the child process reads it.
    std::ofstream(dir / "in.jsonl") << c.script;
    std::vector<std::string> args = c.args;
    for (const std::string& a : std::vector<std::string>{
             "--headless", "--seed", "7", "--frames", "120", "--project", dir.string(), "--script",
             (dir / "in.jsonl").string(), "--record", (dir / "r.jsonl").string(), "--data-dir",
             (dir / "live").string(), "--dump-scene", (dir / "live.json").string()})
      args.push_back(a);
    const ParseResult live = ParseOptions(args);
    ASSERT_TRUE(live.options) << live.error;
    ASSERT_EQ(RunAsAFreshProcess(*live.options), 0);

    std::vector<std::string> replayArgs = PrintedReplay(Slurp(dir / "r.jsonl"));
    // The replay gets its own data folder and dump file, so it neither starts from what the live
    // session saved nor overwrites the dump it is compared with.
    replayArgs.insert(replayArgs.end(), {"--data-dir", (dir / "again").string(), "--dump-scene",
                                         (dir / "again.json").string()});
    const ParseResult again = ParseOptions(replayArgs);
    ASSERT_TRUE(again.options) << again.error;
    ASSERT_EQ(RunAsAFreshProcess(*again.options), 0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both scene dumps in full, as
    // EXPECT_EQ would.
    EXPECT_TRUE(Slurp(dir / "again.json") == Slurp(dir / "live.json"))
        << "the replay ends in another scene state than the session";
    fs::remove_all(dir);
  }
}

TEST(Recording, NumbersAndKeyNamesReadBackAsRecorded) {
  // The largest and smallest normal values, the smallest denormal, a value with no exact binary
  // form, and negative zero: each is lost or changed if too few digits or no sign are written.
  const float coordinates[] = {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 0.1f, 270.5f, -0.0f};
  for (float v : coordinates) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Pointer;
    e.x = v;
    e.y = -v;
    const std::string line = ScriptLine(3, e);
    const ScriptParse parsed = ParseInputScript(line);
    ASSERT_EQ(parsed.error, "") << line;
    ASSERT_EQ(parsed.events.size(), 1u);
    // Compares the bits, because -0.0f == 0.0f holds and would hide a lost sign. The check of y
    // uses plain equality and does not see that difference.
    EXPECT_EQ(std::memcmp(&parsed.events[0].x, &v, sizeof v), 0) << line;
    EXPECT_EQ(parsed.events[0].y, -v) << line;
  }
  // The smallest denormal must not be written as 0, and 1/60 needs enough digits to come back as
  // the same float.
  for (float step : {1.0f / 60, 0.0172f, 1.0f, FLT_TRUE_MIN}) {
    const ScriptParse parsed =
        ParseInputScript("{\"frame\": 0, \"step\": " + ScriptNumber(step) + "}");
    ASSERT_EQ(parsed.error, "") << step;
    EXPECT_EQ(parsed.events[0].step, step);
  }
  // Past the largest float's rounding range a coordinate is refused.
  EXPECT_NE(ParseInputScript("{\"frame\": 0, \"pointer\": \"move\", \"x\": 3.4028236e38, \"y\": 0}")
                .error,
            "");

  // A plain name, one of more than one byte in UTF-8, and the form given to keys without a name,
  // which contains a space.
  std::vector<std::string> names = {"Escape", "Ä", "Keycode 0"};
#if CROWDPULL_HAS_PLATFORM
  // Keys SDL has no name for (or no UTF-8 one): named by their key code.
  for (SDL_Keycode key :
       {SDL_Keycode(0), SDL_Keycode(SDLK_SCANCODE_MASK | 500), SDL_Keycode(0xD800)})
    EXPECT_EQ(engine::SdlInput::KeyName(key), "Keycode " + std::to_string(key));
  EXPECT_EQ(engine::SdlInput::KeyName(SDLK_ESCAPE), "Escape");
  names.push_back(engine::SdlInput::KeyName(SDL_Keycode(0)));
#endif
  for (const std::string& name : names) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Key;
    e.value = name;
    const ScriptParse parsed = ParseInputScript(ScriptLine(0, e));
    ASSERT_EQ(parsed.error, "") << name;
    EXPECT_EQ(parsed.events[0].value, name);
  }
}

}  // namespace
}  // namespace crowdpull::app
