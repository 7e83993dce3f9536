// RoadCreateDatas for roads of 100 and 1,000 tiles (three and five straight tiles at each end),
// a new seed every iteration.

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "game/math/road.h"

namespace {

void BM_RoadCreateDatas(benchmark::State& state) {
  const int n = int(state.range(0)), straight = n >= 1000 ? 5 : 3;
  uint32_t seed = 1;
  int64_t complete = 0;
  for (auto _ : state) {
    engine::Random::InitState(seed++);
    const auto road = crowdpull::ARoad::RoadCreateDatas(n, straight, straight);
    complete += int64_t(road.size()) == n && road.size() > size_t(2 * straight) ? 1 : 0;
    benchmark::DoNotOptimize(road.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["complete_share"] = double(complete) / double(state.iterations());
}
BENCHMARK(BM_RoadCreateDatas)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
