// Mesh builders at their default sizes: time per build and vertices written per second, for the
// shared (smooth) and unshared (flat) forms. PrimitiveShape rebuilds every frame, so each build
// must stay well inside a frame; the "frame" cases add the placement pass it also runs.

#include <benchmark/benchmark.h>

#include "game/math/msh.h"

namespace crowdpull {
namespace {

template <class Build>
void Run(benchmark::State& state, Build build) {
  Mesh mesh;  // one mesh rewritten each time, as PrimitiveShape does
  for (auto _ : state) {
    build(mesh);
    benchmark::DoNotOptimize(mesh.vertices().data());
    benchmark::ClobberMemory();
  }
  state.counters["vertices"] = static_cast<double>(mesh.vertexCount());
  state.counters["vertices/s"] = benchmark::Counter(static_cast<double>(mesh.vertexCount()),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Box(benchmark::State& s) {
  Run(s, [](Mesh& m) { Msh::Box(m, {1, 1, 1}); });
}
void BM_Cone32(benchmark::State& s) {
  const bool shared = s.range(0) != 0;
  Run(s, [shared](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, shared); });
}
void BM_UvSphere32x16(benchmark::State& s) {
  const bool shared = s.range(0) != 0;
  Run(s, [shared](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, shared); });
}
void BM_IcoSphere4(benchmark::State& s) {
  Run(s, [](Mesh& m) { Msh::IcoSphere(m, 4, 0.5f); });
}
void BM_Torus48x12(benchmark::State& s) {
  const bool shared = s.range(0) != 0;
  Run(s, [shared](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, shared); });
}
void BM_FrameUvSphere(benchmark::State& s) {
  const Tf place({1, 2, 3}, Vector3{10, 20, 30}, {1, 2, 1});
  Run(s, [&place](Mesh& m) {
    Msh::UvSphere(m, 32, 16, 0.5f, true);
    Msh::UpdTf(m, place);
  });
}
void BM_FrameTorus(benchmark::State& s) {
  const Tf place({1, 2, 3}, Vector3{10, 20, 30}, {1, 2, 1});
  Run(s, [&place](Mesh& m) {
    Msh::Torus(m, 48, 12, 0.5f, 0.125f, true);
    Msh::UpdTf(m, place);
  });
}

BENCHMARK(BM_Box)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cone32)->ArgName("shared")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UvSphere32x16)->ArgName("shared")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IcoSphere4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Torus48x12)->ArgName("shared")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUvSphere)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTorus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crowdpull

BENCHMARK_MAIN();
