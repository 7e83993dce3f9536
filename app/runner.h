#pragma once
// Runner: builds a world with the game's content and drives its frames, headless or in a window,
// until the options say to stop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/session_recorder.h"
#include "app/sound_output.h"
#include "engine/core/world.h"
#include "game/frame/run_events.h"

namespace engine {
class Inspector;
class Window;
}  // namespace engine

namespace crowdpull::app {

// The command line that replays a session recorded with `options` (less its --frames): what the
// session's play depends on besides its input.
std::string ReplayCommand(const Options& options, unsigned seed);

// One line of the headless report: {"level": 1, "result": "completed", …, "frames": 2900}.
std::string FormatRunLine(const RunResult& result, long frames);

class Runner {
 public:
  explicit Runner(Options options);
  ~Runner();

  // Runs to the end; returns the process exit status.
  int Run();

  engine::World& world() { return *world_; }
  long framesRun() const { return frame_; }
  // The seed the run plays with: --seed, else 0 headless, else one drawn from the system.
  unsigned seed() const { return seed_; }
  int runsFinished() const { return runsFinished_; }

  // Called before every frame with the world's input, after script events were queued; the
  // autoplay player drives the game through it.
  std::function<void(engine::World&, engine::InputState&)> beforeFrame;
  // Where finished-run lines go (stdout by default).
  std::function<void(const std::string&)> output;
  // Called as each run finishes, windowed or headless, while the world (and any window) is
  // still open; runsFinished() already counts it.
  std::function<void()> runFinished;

 private:
  bool Setup(std::string& error);
  // The scene the run opens: the one --scene names, else the start-up scene.
  std::string FirstScene() const;
  void OnRunFinished(const RunResult& result);
  bool ShouldStop() const;
  // Run's steps; each returns 0 or the exit status to stop with.
  int ReadScript(std::vector<ScriptEvent>& events) const;
  int StartRecording();  // when --record names a file
  int StopRecording();
  int CheckOutputs() const;  // the output files must be regular files (or new ones)
  int CloseSoundLog();
  int OpenWindow();  // when the options want one (a window, or offscreen for a screenshot)
  void RunFrames();
  bool RunPacedFrame();  // one frame at the real rate; false to stop
  void EndFrame();       // records the frame's step and counts the frame
  int CloseWindow();     // writes the screenshot, then frees the window
  int WriteSceneDump() const;

  Options options_;
  unsigned seed_ = 0;
  SessionRecorder recorder_;
  std::unique_ptr<engine::World> world_;
  ScriptPlayer script_{{}};  // the --script events, played as the frames come
  std::unique_ptr<SoundLog> soundLog_;
  long frame_ = 0;
  long runStartFrame_ = 0;
  int runsFinished_ = 0;
  bool outputFailed_ = false;  // the run lines could not be written
  int interrupted_ = 0;        // the signal that stopped a run without a window
#if CROWDPULL_HAS_INSPECTOR
  std::unique_ptr<engine::Inspector> inspector_;  // the editor's scene view; outlives window_
#endif
#if CROWDPULL_HAS_PLATFORM
  std::unique_ptr<engine::Window> window_;
  bool paced_ = false;  // frames at the real frame rate, not the fixed headless frame time
#endif
};

}  // namespace crowdpull::app
