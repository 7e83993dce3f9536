// A drawn frame of "Main" at 540x960, offscreen, with and without 4x multisampling: the world's
// whole frame (simulation and drawing) and the wait until the GL driver has finished the picture.
// On a machine without a GPU the driver is Mesa's software rasteriser, where the frame must still
// take well under the 16.7 ms of a 60 Hz frame for multisampling to stay on. Arguments: samples
// asked for, and whether multisampled drawing is on. The label names the driver; "samples" counts
// the samples per pixel the driver granted.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_world.h"
#include "content/content.h"
#include "engine/platform/window.h"
#include "game/frame/game_controller.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

void BM_DrawnMainFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("crowdpull_bench_drawn_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto world =
        crowdpull::app::NewGameWorld({.dataDir = dir, .seed = 1, .width = 540, .height = 960});
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    options.samples = int(state.range(0));
    std::string error;
    std::unique_ptr<Window> window = Window::Create(options, &error);
    if (!window || !window->Attach(*world)) {
      state.SkipWithError(("no offscreen window: " + error).c_str());
      return;
    }
    // Arg 1: four samples per pixel in the buffer, but multisampled drawing switched off.
    if (state.range(1) == 0) glDisable(GL_MULTISAMPLE);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    world->LoadScene(crowdpull::content::kFirstScene);
    // Into "Main", then one tap to run.
    for (int i = 0; i < 30; ++i) world->Step(kFrame);
    world->input().QueuePointer(PointerAction::Down, 270, 700);
    world->Step(kFrame);
    world->input().QueuePointer(PointerAction::Up, 270, 700);
    for (int i = 0; i < 30; ++i) world->Step(kFrame);
    if (crowdpull::GameController::State != crowdpull::GameState::Playing) {
      state.SkipWithError("the run did not start");
      return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
      const auto t0 = Clock::now();
      world->Step(kFrame);
      window->SwapBuffers();
      glFinish();
      const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      state.SetIterationTime(seconds);
      ms.push_back(seconds * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["samples"] = samples;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.95))];
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    state.SetLabel(renderer ? renderer : "?");
    window->Detach();
  }
  std::filesystem::remove_all(dir);
}
// Four seconds of running along the first stretch, without and with multisampling.
BENCHMARK(BM_DrawnMainFrame)
    ->Args({0, 1})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Iterations(240)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
