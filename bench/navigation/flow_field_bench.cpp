// One frame of the grid driver: reset to the cost pass's state, integrate towards a destination
// and point every cell, on open and walled grids. FloatField's passes against the same passes as
// first written (FlowPassesAsWritten), and the same frame on compact arrays (LeanFlowField, the
// floor); all get the same reset and must leave identical fields.
// Items are cells, so items_per_second reads as cells per second.

#include <benchmark/benchmark.h>

#include "game/navigation/float_field.h"
#include "tests/game/navigation/as_written/flow_passes_as_written.h"
#include "tests/game/navigation/lean/lean_flow_field.h"

namespace {

using crowdpull::Cell;
using crowdpull::FloatField;
using crowdpull::FlowPassesAsWritten;

// Walls: bars across every 16th row with a gap that alternates ends, posts on every 8th cell of
// the rows between, and a terrain patch (cost 4) in every other 32-cell block. About a tenth of the
// cells are walls, and the field must wind through the gaps.
FloatField MakeGrid(int n, bool walled) {
  FloatField f(0.5f, {n, n});
  f.CreateGrid();
  if (!walled) return f;
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) {
      Cell& c = f.grid(x, y);
      const int band = y / 16;
      const bool bar = y % 16 == 8 && (band % 2 ? x > n / 8 : x < n - n / 8);
      const bool post = y % 16 == 0 && x % 8 == 4;
      if (bar || post)
        c.cost = Cell::kImpassable;
      else if ((x / 32 + y / 32) % 2 == 0 && x % 32 < 12 && y % 32 < 12)
        c.cost = 4;
    }
  }
  return f;
}

Cell& Destination(FloatField& f) {
  const int n = f.gridSize().x;
  return f.grid(n / 3, n / 2 + 3);
}

bool SameFields(FloatField& a, FloatField& b) {
  for (int x = 0; x < a.gridSize().x; ++x)
    for (int y = 0; y < a.gridSize().y; ++y) {
      const Cell &p = a.grid(x, y), &q = b.grid(x, y);
      if (p.cost != q.cost || p.bestCost != q.bestCost || p.bestDirection != q.bestDirection)
        return false;
    }
  return true;
}

template <bool kFast>
void Frame(FloatField& f) {
  f.ResetIntegration();
  if constexpr (kFast) {
    f.CreateIntegrationField(Destination(f));
    f.CreateFlowField();
  } else {
    FlowPassesAsWritten::CreateIntegrationField(f, Destination(f));
    FlowPassesAsWritten::CreateFlowField(f);
  }
}

template <bool kFast>
void BM_FlowFrame(benchmark::State& state) {
  const int n = int(state.range(0));
  const bool walled = state.range(1) != 0;
  FloatField f = MakeGrid(n, walled);
  FloatField other = MakeGrid(n, walled);
  Frame<kFast>(f);
  Frame<!kFast>(other);
  if (!SameFields(f, other)) {
    state.SkipWithError("the two versions left different fields");
    return;
  }
  for (auto _ : state) {
    Frame<kFast>(f);
    benchmark::DoNotOptimize(f.grid(0, 0).bestCost);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(n) * n);
  state.SetLabel(walled ? "walled" : "open");
}

// The same frame on compact arrays (LeanFlowField): the floor for FloatField's.
void BM_FlowFrame_Lean(benchmark::State& state) {
  const int n = int(state.range(0));
  const bool walled = state.range(1) != 0;
  FloatField f = MakeGrid(n, walled);
  crowdpull::LeanFlowField lean(f);
  const Cell& d = Destination(f);
  const int dx = d.gridIndex.x, dy = d.gridIndex.y;
  Frame<true>(f);
  lean.Frame(dx, dy);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (lean.bestCost(x, y) != f.grid(x, y).bestCost ||
          lean.bestDirection(x, y) != f.grid(x, y).bestDirection) {
        state.SkipWithError("the lean frame left other fields");
        return;
      }
  for (auto _ : state) {
    lean.Frame(dx, dy);
    benchmark::DoNotOptimize(lean.bestCost(0, 0));
  }
  state.SetItemsProcessed(state.iterations() * int64_t(n) * n);
  state.SetLabel(walled ? "walled" : "open");
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int walled : {0, 1})
    for (int n : {64, 256, 1024}) b->Args({n, walled});
  b->Unit(benchmark::kMicrosecond);
}

void BM_FlowFrame_FloatField(benchmark::State& s) { BM_FlowFrame<true>(s); }
void BM_FlowFrame_AsWritten(benchmark::State& s) { BM_FlowFrame<false>(s); }
BENCHMARK(BM_FlowFrame_FloatField)->Apply(Sizes);
BENCHMARK(BM_FlowFrame_AsWritten)->Apply(Sizes);
BENCHMARK(BM_FlowFrame_Lean)->Apply(Sizes);

}  // namespace
BENCHMARK_MAIN();
