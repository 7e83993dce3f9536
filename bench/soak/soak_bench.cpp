// A long rendered session: 20 autoplayed levels drawn offscreen back to back (the way a
// screenshot run draws them), with the process's resident memory (VmRSS) taken at the end of
// every level. A renderer or UI that keeps something per frame or per level shows here as a
// climbing figure; the goal is the last level within 10 % of the second (the first level still
// pays for start-up: shaders, font pages, meshes).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/runner.h"

namespace {

constexpr int kLevels = 20;

double ResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
  }
  return 0.0;
}

void BM_RenderedSessionMemory(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("crowdpull_soak_" + std::to_string(::getpid()));
  std::vector<double> perLevel;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    crowdpull::app::Options options;
    options.autoplay = true;
    options.levels = kLevels;
    options.seed = 1;
    options.seedGiven = true;
    options.dataDir = dir.string();
    options.screenshot = (dir / "last.png").string();  // offscreen, frames back to back
    crowdpull::app::Runner runner(options);
    crowdpull::app::Autoplay player(options.seed);
    perLevel.clear();
    const auto measure = [&] {
      while (int(perLevel.size()) < runner.runsFinished()) {
        perLevel.push_back(ResidentMB());
        std::printf("level %2zu  resident %7.1f MB\n", perLevel.size(), perLevel.back());
        std::fflush(stdout);  // a long session shows its figures as it goes
      }
    };
    // Each level is measured as it finishes, the last one too, while the window and its GL
    // context are still open.
    runner.runFinished = measure;
    runner.beforeFrame = [&](engine::World& world, engine::InputState& input) {
      player.BeforeFrame(world, input);
    };
    if (runner.Run() != 0) {
      state.SkipWithError("the rendered session did not run (no offscreen renderer?)");
      break;
    }
  }
  std::filesystem::remove_all(dir);
  if (perLevel.size() < 2) return;
  const double second = perLevel[1], last = perLevel.back();
  state.counters["rss_level2_MB"] = second;
  state.counters["rss_last_MB"] = last;
  state.counters["growth_pct"] = (last - second) / second * 100.0;
}
BENCHMARK(BM_RenderedSessionMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
