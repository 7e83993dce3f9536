// GeneratePoints over an 800 × 800 region, radius 4, 30 tries, in accepted points per second:
// PoissonDiscSampling against the method as first written, and the npm package
// fast-2d-poisson-disk-sampling run by node on the same sizes (poisson_peer.sh installs it into a
// scratch folder when missing and prints its figure, which is reported here as a counter).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/random.h"
#include "game/navigation/poisson_disc_sampling.h"
#include "tests/game/navigation/as_written/poisson_as_written.h"

namespace {

constexpr float kRadius = 4;
const engine::Vector2 kRegion(800, 800);
constexpr int kTries = 30;

void BM_Poisson_GeneratePoints(benchmark::State& state) {
  uint32_t seed = 1;
  int64_t points = 0;
  for (auto _ : state) {
    engine::Random::InitState(seed++);
    points +=
        int64_t(crowdpull::PoissonDiscSampling::GeneratePoints(kRadius, kRegion, 0, kTries).size());
  }
  state.SetItemsProcessed(points);
  state.counters["points"] = double(points) / double(state.iterations());
}
BENCHMARK(BM_Poisson_GeneratePoints)->Unit(benchmark::kMillisecond);

void BM_Poisson_AsWritten(benchmark::State& state) {
  uint32_t seed = 1;
  int64_t points = 0;
  for (auto _ : state) {
    engine::Random::InitState(seed++);
    points += int64_t(crowdpull::GeneratePointsAsWritten(kRadius, kRegion, kTries).size());
  }
  state.SetItemsProcessed(points);
  state.counters["points"] = double(points) / double(state.iterations());
}
BENCHMARK(BM_Poisson_AsWritten)->Unit(benchmark::kMillisecond);

// The peer's figure, measured by node in its own process: reported as the counter
// peer_points_per_second, per second of CPU time as the entries above count it (the time of this
// entry is the script's, not the peer's).
void BM_Poisson_NpmPeer(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    FILE* pipe = popen(CROWDPULL_POISSON_PEER " 2>&1", "r");
    if (!pipe) break;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    if (pclose(pipe) != 0) break;
  }
  const auto at = out.find("\npoints_per_second ");
  if (at == std::string::npos) {
    state.SkipWithError(("the peer did not run: " + out).c_str());
    return;
  }
  state.counters["peer_points_per_second"] = std::stod(out.substr(at + 19));
  const auto wall = out.find("wall_points_per_second ");
  if (wall != std::string::npos)
    state.counters["peer_wall_points_per_second"] = std::stod(out.substr(wall + 23));
  const auto pts = out.find("points ");
  if (pts != std::string::npos) state.counters["points"] = std::stod(out.substr(pts + 7));
}
BENCHMARK(BM_Poisson_NpmPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
