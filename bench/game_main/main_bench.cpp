// The scene "Main" under load: simulation time per frame while the crowd runs, with the crowd
// grown to 10, 100, 1,000, 5,000 and 10,000 men, and a whole autoplayed level headless against real
// time
// ("speedup": simulated seconds per wall-clock second; "speedup_cpu": per second of this thread's
// processor time, which a busy machine does not distort). Peak memory is the process's maximum
// resident set size (getrusage) after each benchmark.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/runner.h"
#include "content/content.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/player_prefs.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"

namespace {

using namespace engine;
using crowdpull::GameController;
using crowdpull::GameState;
using crowdpull::Player;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

// Processor time of this thread: what the simulation itself cost, whatever else the machine runs.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::filesystem::path FreshDir(const char* what) {
  auto dir = std::filesystem::temp_directory_path() /
             (std::string("crowdpull_bench_") + what + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Bench only: brings the crowd to `men` by lining up copies of the waiting man behind its tail,
// as if they had all been picked up.
void GrowCrowd(World& world, Player& player, int men) {
  Transform* parent = player.Men();
  const Template* ally = world.LoadResource("Main/AllyMan");
  const int have = parent->childCount();
  Vector3 tail = parent->GetChild(0)->position();
  for (int k = have; k < men; ++k) {
    tail.z -= 1;
    SceneObject* man = world.Instantiate(*ally, tail, Quaternion::identity(), parent);
    man->transform()->SetSiblingIndex(0);
  }
  player.manCount = std::max(have, men);
  player.manPower = player.manCount;
  player.SetHead();
}

void StartRun(World& world) {
  for (int i = 0; i < 5; ++i) world.Step(kFrame);  // the level is built on the first frame
  world.input().QueuePointer(PointerAction::Down, 270, 520);  // clear of the menu's controls
  world.Step(kFrame);
  world.input().QueuePointer(PointerAction::Up, 270, 520);
  world.Step(kFrame);
}

// One whole autoplayed level, start-up scene included, headless at the fixed frame time.
void BM_AutoplayedLevel(benchmark::State& state) {
  const auto dir = FreshDir("level");
  long frames = 0;
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    crowdpull::app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    options.seed = unsigned(state.range(0));
    options.seedGiven = true;
    options.dataDir = dir.string();
    crowdpull::app::Runner runner(options);
    runner.output = [](const std::string&) {};
    const auto t0 = Clock::now();
    const double c0 = ThreadSeconds();
    runner.Run();
    wall += std::chrono::duration<double>(Clock::now() - t0).count();
    cpu += ThreadSeconds() - c0;
    frames += runner.framesRun();
  }
  std::filesystem::remove_all(dir);
  const double simulated = double(frames) * kFrame;
  state.counters["frames"] = double(frames) / double(state.iterations());
  state.counters["sim_s"] = simulated / double(state.iterations());
  state.counters["speedup"] = simulated / wall;
  state.counters["speedup_cpu"] = simulated / cpu;
  state.counters["peak_MB"] = PeakMemoryMB();
}
// First, so that its peak memory is that of a level alone, and cold, as a fresh process plays it
// (the procedural art is made once per process). Then the first level of five seeds, three runs
// each, warm.
BENCHMARK(BM_AutoplayedLevel)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayedLevel)->DenseRange(1, 5)->Iterations(3)->Unit(benchmark::kMillisecond);

// Frames of "Main" while the crowd runs along the first stretch: the simulation alone, as in a
// headless run (nothing presents the world, so its picture is not made).
void BM_MainFrame(benchmark::State& state) {
  const int men = int(state.range(0));
  const auto dir = FreshDir("frame");
  SetDataDir(dir);
  PlayerPrefs::Reset();
  Analytics::Reset();
  Random::InitState(1);
  {
    World world;
    InstallStandardSystems(world);
    crowdpull::content::RegisterAll(world);
    world.LoadScene("Main");
    StartRun(world);
    Player* player = world.FindObjectOfType<Player>();
    if (!player || GameController::State != GameState::Playing) {
      state.SkipWithError("the run did not start");
      return;
    }
    GrowCrowd(world, *player, men);
    for (int i = 0; i < 10; ++i) world.Step(kFrame);

    std::vector<double> us;
    us.reserve(4096);
    for (auto _ : state) {
      const auto t0 = Clock::now();
      world.Step(kFrame);
      const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      state.SetIterationTime(seconds);
      us.push_back(seconds * 1e6);
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double v : us) sum += v;
    state.counters["men"] = double(player->manCount);
    state.counters["mean_us"] = sum / double(us.size());
    state.counters["ns_per_man"] = sum / double(us.size()) * 1e3 / double(player->manCount);
    state.counters["p99_us"] = us[std::min(us.size() - 1, size_t(double(us.size()) * 0.99))];
  }
  SetDataDir({});
  std::filesystem::remove_all(dir);
  state.counters["peak_MB"] = PeakMemoryMB();
}
// 300 frames: five seconds of running, short of the first fight. The cost per man (mean_us /
// men) should stay flat from 1,000 to 10,000 men.
BENCHMARK(BM_MainFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
