#include "app/runner.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "app/game_probe.h"
#include "app/game_world.h"
#include "app/input_script.h"
#include "app/scene_dump.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/output_file.h"
#if CROWDPULL_HAS_INSPECTOR
#include "engine/inspector/inspector.h"
#endif
#if CROWDPULL_HAS_PLATFORM
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#endif

namespace crowdpull::app {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

constexpr int kSamples = 4;  // multisampling of the window and of screenshots

// A played launch without --seed plays a fresh level every time: its seed comes from the
// system's entropy. Headless runs stay a pure function of their options.
unsigned ChooseSeed(const Options& options) {
  if (options.seedGiven) return options.seed;
  if (options.headless) return 0;
  return std::random_device{}();
}

// SIGINT and SIGTERM while frames run without a window (a window hears them as a quit): the
// frame loop ends after the frame in progress, so the recording and the other outputs close as
// at any end. The previous handlers come back with the loop's end.
volatile std::sig_atomic_t interruptedBy = 0;

class InterruptGuard {
 public:
  InterruptGuard() {
    interruptedBy = 0;
    previousInt_ = std::signal(SIGINT, [](int sig) { interruptedBy = sig; });
    previousTerm_ = std::signal(SIGTERM, [](int sig) { interruptedBy = sig; });
  }
  ~InterruptGuard() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
  }

 private:
  void (*previousInt_)(int);
  void (*previousTerm_)(int);
};

// A word as a shell reads it back: as it is when it is plain, else in single quotes.
std::string ShellWord(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_-+=.,/:@%") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ReplayCommand(const Options& o, unsigned seed) {
  std::string command = "crowdpull --headless --seed " + std::to_string(seed) + " --width " +
                        std::to_string(o.width) + " --height " + std::to_string(o.height);
  if (!o.scene.empty()) command += " --scene " + ShellWord(o.scene);
  if (o.editor) command += " --editor";
  if (o.editor && !o.project.empty()) command += " --project " + ShellWord(o.project);
  return command + " --script " + ShellWord(o.record);
}

std::string FormatRunLine(const RunResult& r, long frames) {
  char line[256];
  std::snprintf(line, sizeof line,
                "{\"level\": %d, \"result\": \"%s\", \"score\": %d, \"men\": %d, \"power\": %d, "
                "\"fights_won\": %d, \"frames\": %ld}",
                r.level, r.completed ? "completed" : "game_over", r.score, r.men, r.power,
                r.fightsWon, frames);
  return line;
}

Runner::Runner(Options options) : options_(std::move(options)), seed_(ChooseSeed(options_)) {
  output = [this](const std::string& line) {
    if (outputFailed_) return;
    if (std::fputs((line + "\n").c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return;
    // Nobody gets the lines any more: the run stops and says so.
    outputFailed_ = true;
    std::cerr << "crowdpull: cannot write the run lines to standard output: "
              << std::strerror(errno) << "\n";
  };
}

Runner::~Runner() {
  SetProbedWorld(nullptr);
  if (world_) RunEvents::SetListener(*world_, nullptr);
  soundLog_.reset();
  world_.reset();
}

bool Runner::Setup(std::string& error) {
  // A runner starts like a fresh process: settings and services read the data dir anew.
  world_ = NewGameWorld({.dataDir = options_.dataDir,
                         .seed = seed_,
                         .width = options_.width,
                         .height = options_.height,
                         .editor = options_.editor,
                         .project = options_.project});
  if (!world_->HasScene(FirstScene())) {
    error = "the scene '" + FirstScene() + "' is not part of this build";
    return false;
  }
  if (!options_.seedGiven && !options_.headless)
    engine::Debug::Log("seed: " + std::to_string(seed_));
  if (!options_.soundLog.empty()) {
    soundLog_ = SoundLog::Open(*world_, options_.soundLog, error);
    if (!soundLog_) return false;
  }
  RunEvents::SetListener(*world_, [this](const RunResult& r) { OnRunFinished(r); });
  SetProbedWorld(world_.get());
  if (recorder_.open())
    world_->input().SetObserver(
        [this](const engine::InputEvent& event) { recorder_.Event(frame_, event); });
  if (options_.autoplay && !beforeFrame) {
    auto player = std::make_shared<Autoplay>(seed_);
    beforeFrame = [player](engine::World& w, engine::InputState& in) {
      player->BeforeFrame(w, in);
    };
  }
  return true;
}

std::string Runner::FirstScene() const {
  return options_.scene.empty() ? std::string(content::kFirstScene) : options_.scene;
}

void Runner::OnRunFinished(const RunResult& result) {
  ++runsFinished_;
  if (options_.headless) {
    output(FormatRunLine(result, frame_ - runStartFrame_));
  }
  runStartFrame_ = frame_;
  if (runFinished) runFinished();
}

bool Runner::ShouldStop() const {
  if (world_->quitRequested() || outputFailed_) return true;
  if (options_.frames > 0 && frame_ >= options_.frames) return true;
  if (options_.levels > 0 && runsFinished_ >= options_.levels) return true;
  return false;
}

int Runner::Run() {
  std::vector<ScriptEvent> events;
  if (const int status = ReadScript(events)) return status;
  if (const int status = CheckOutputs()) return status;
  if (const int status = StartRecording()) return status;
  std::string error;
  if (!Setup(error)) {
    std::cerr << "crowdpull: " << error << "\n";
    return 1;
  }
  script_ = ScriptPlayer(std::move(events));
  // A scene opened by name skips the start-up scene, which is where analytics is set up; set it
  // up here instead, so that the scene's progression events are kept as in a launch.
  if (FirstScene() != content::kFirstScene) engine::Analytics::Initialize();
  world_->LoadScene(FirstScene());
  if (const int status = OpenWindow()) return status;
  RunFrames();
  const int recorded = StopRecording();
  const int sounds = CloseSoundLog();
  if (const int status = CloseWindow()) return status;
  world_->Quit();
  if (const int status = WriteSceneDump()) return status;
  if (outputFailed_) return 1;
  if (recorded || sounds) return recorded ? recorded : sounds;
  return interrupted_ ? 128 + interrupted_ : 0;
}

int Runner::CheckOutputs() const {
  struct Output {
    const std::string* path;
    const char* what;
    bool folderIsMade;
  };
  const Output outputs[] = {
      {&options_.soundLog, "the sound log", false},
      {&options_.dumpScene, "the scene dump", false},
      {&options_.screenshot, "the screenshot", true},  // as F12's screenshots, into a new folder
  };
  for (const auto& [path, what, folderIsMade] : outputs) {
    if (path->empty()) continue;
    const std::string why = engine::OutputRefusal(*path, folderIsMade);
    if (why.empty()) continue;
    std::cerr << "crowdpull: cannot write " << what << " '" << *path << "': " << why << "\n";
    return 2;
  }
  return 0;
}

int Runner::CloseSoundLog() {
  if (!soundLog_) return 0;
  std::string error;
  if (soundLog_->Close(error)) return 0;
  std::cerr << "crowdpull: " << error << "\n";
  return 1;
}

int Runner::StartRecording() {
  if (options_.record.empty()) return 0;
  std::string error;
  if (!recorder_.Open(options_.record, seed_, options_.width, options_.height,
                      ReplayCommand(options_, seed_), error)) {
    std::cerr << "crowdpull: " << error << "\n";
    return 2;
  }
  return 0;
}

int Runner::StopRecording() {
  std::string error;
  if (recorder_.Close(frame_, error)) return 0;
  std::cerr << "crowdpull: " << error << "\n";
  return 1;
}

int Runner::ReadScript(std::vector<ScriptEvent>& events) const {
  if (options_.script.empty()) return 0;
  std::string text, why;
  if (!engine::ReadWholeFile(options_.script, text, &why, kMaxScriptBytes)) {
    std::cerr << "crowdpull: cannot read the script '" << options_.script << "': " << why << "\n";
    return 2;
  }
  ScriptParse parsed = ParseInputScript(text);
  if (!parsed.error.empty()) {
    std::cerr << "crowdpull: " << options_.script << ": " << parsed.error << "\n";
    return 2;
  }
  if (!parsed.warning.empty())
    std::cerr << "crowdpull: " << options_.script << ": " << parsed.warning << "\n";
  events = std::move(parsed.events);
  return 0;
}

#if CROWDPULL_HAS_PLATFORM

int Runner::OpenWindow() {
  const bool wantWindow = !options_.headless || !options_.screenshot.empty();
  if (!wantWindow) return 0;
  engine::WindowOptions wo;
  wo.width = options_.width;
  wo.height = options_.height;
  wo.offscreen = !options_.screenshot.empty();
  wo.samples = kSamples;
  std::string why;
  window_ = engine::Window::Create(wo, &why);
  if (window_ && !window_->Attach(*world_)) window_.reset();
  if (!window_) {
    if (!options_.screenshot.empty()) {
      std::cerr << "crowdpull: cannot render offscreen for the screenshot: " << why << "\n";
      return 1;
    }
    if (!engine::Window::RunsHeadlessWithoutWindow()) {
      std::cerr << "crowdpull: no window (" << why << ")\n";
      return 1;
    }
    std::cerr << "crowdpull: no window (" << why << "); running headless instead\n";
    options_.headless = true;  // so each finished run is reported
  }
  // A screenshot run keeps the fixed frame time, so it shows exactly what a headless run does.
  paced_ = window_ && options_.screenshot.empty() && !options_.headless;
  // Only a run that is played in a window is heard; headless and screenshot runs stay silent.
  if (paced_) OpenSoundDevice(*world_);
#if CROWDPULL_HAS_INSPECTOR
  // The developer's live view of the scene (F2), inside the editor only.
  if (window_ && options_.editor) {
    inspector_ = std::make_unique<engine::Inspector>();
    if (!window_->SetOverlay(inspector_.get())) inspector_.reset();
  }
#endif
  return 0;
}

int Runner::CloseWindow() {
  if (!window_) return 0;
  int status = 0;
  if (!options_.screenshot.empty() && !window_->SaveScreenshotPng(options_.screenshot)) {
    std::cerr << "crowdpull: cannot write the screenshot '" << options_.screenshot << "'\n";
    status = 1;
  } else {
    window_->Detach();
  }
  window_.reset();
  return status;
}

#else

int Runner::OpenWindow() {
  if (options_.screenshot.empty()) return 0;
  std::cerr << "crowdpull: this build has no renderer, so it cannot write screenshots\n";
  return 1;
}

int Runner::CloseWindow() { return 0; }

#endif

void Runner::RunFrames() {
#if CROWDPULL_HAS_PLATFORM
  if (paced_) {
    // The platform's loop; in a browser it takes over the page and this call does not return
    // (so the frames use only the runner's members, never locals of Run).
    engine::RunMainLoop([this] { return RunPacedFrame(); });
    return;
  }
#endif
  const InterruptGuard interrupts;
  while (!ShouldStop() && !interruptedBy) {
    const std::optional<float> step = script_.Apply(frame_, world_->input());
    if (beforeFrame) beforeFrame(*world_, world_->input());
#if CROWDPULL_HAS_PLATFORM
    if (window_) window_->PollEvents();
#endif
    world_->Step(step.value_or(kHeadlessFrame));
#if CROWDPULL_HAS_PLATFORM
    if (window_) window_->DrawOverlay();
#endif
    EndFrame();
  }
  if (interruptedBy) {
    interrupted_ = interruptedBy;
    std::cerr << "crowdpull: stopped by signal " << interrupted_ << " after " << frame_
              << " frames\n";
  }
}

#if CROWDPULL_HAS_PLATFORM
bool Runner::RunPacedFrame() {
  if (ShouldStop()) return false;
  script_.Apply(frame_, world_->input());  // steps are the real frame times here
  if (beforeFrame) beforeFrame(*world_, world_->input());
  const bool more = window_->RunFrame();
  EndFrame();
  return more;
}
#endif

void Runner::EndFrame() {
  // The step the frame ran with, as the world took it (it caps overlong frames).
  if (recorder_.open()) recorder_.Step(frame_, world_->time().unscaledDeltaTime);
  ++frame_;
}

int Runner::WriteSceneDump() const {
  if (options_.dumpScene.empty()) return 0;
  std::string error;
  if (engine::WriteOutputFile(options_.dumpScene, DumpScene(*world_) + "\n", error)) return 0;
  std::cerr << "crowdpull: cannot write the scene dump '" << options_.dumpScene << "': " << error
            << "\n";
  return 1;
}

}  // namespace crowdpull::app
