// Offscreen frame time at 540 × 960 for a field of lit 300-triangle meshes, instanced against
// one draw call per object. Each frame ends with glFinish, so GPU time counts.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"

namespace {

using namespace engine;

Window* SharedWindow() {
  static Window* window = [] {
    WindowOptions o;
    o.offscreen = true;
    o.vsync = false;
    o.resizable = false;
    return Window::Create(o).release();  // kept to the end: closing unloads the driver
  }();
  return window;
}

// A UV sphere of 15 segments and 10 rings: 300 triangles.
std::shared_ptr<Mesh> Sphere() {
  const int S = 15, R = 10;
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int r = 0; r <= R; ++r) {
    const float phi = 3.14159265f * (float(r) / R - 0.5f);
    for (int s = 0; s <= S; ++s) {
      const float th = 6.2831853f * float(s) / S;
      v.push_back({std::cos(phi) * std::cos(th) * 0.4f, std::sin(phi) * 0.4f,
                   std::cos(phi) * std::sin(th) * 0.4f});
    }
  }
  for (int r = 0; r < R; ++r)
    for (int s = 0; s < S; ++s) {
      const int a = r * (S + 1) + s, b = a + S + 1;
      t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  auto mesh = std::make_shared<Mesh>("sphere300");
  mesh->SetVertices(v);
  mesh->SetTriangles(t);
  mesh->RecalculateNormals();
  return mesh;
}

void BM_Frame(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  const int count = int(state.range(0));
  const bool instancing = state.range(1) != 0;
  World world;
  if (!window->Attach(world)) {
    state.SkipWithError("the renderer cannot start");
    return;
  }
  auto* renderer = window->renderer();
  renderer->options.instancing = instancing;
  renderer->options.finishEachFrame = true;
  renderer->options.blobShadows = false;

  SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 30, -30});
  cam->transform()->SetEulerAngles({40, 0, 0});
  cam->AddComponent<Camera>();
  SceneObject* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();

  auto mesh = Sphere();
  auto material = std::make_shared<Material>(Shader::Find("Standard"));
  const int side = int(std::ceil(std::sqrt(double(count))));
  const float spacing = 60.0f / float(side);
  for (int i = 0; i < count; ++i) {
    SceneObject* go = world.CreateObject("ball");
    go->transform()->SetPosition(
        {(float(i % side) - side / 2.0f) * spacing, 0, float(i / side) * spacing});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  world.Step(1.0f / 60);  // uploads happen here, not in the timed frames
  for (auto _ : state) {
    world.Step(1.0f / 60);
    window->SwapBuffers();
  }
  state.counters["draws"] = renderer->stats().drawCalls;
  state.counters["triangles"] = double(renderer->stats().triangles);
  window->Detach();
}

// The CPU side alone: gathering, sorting and grouping what the camera sees.
void BM_BuildBatches(benchmark::State& state) {
  World world;
  SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  auto mesh = Sphere();
  auto material = std::make_shared<Material>(Shader::Find("Standard"));
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject* go = world.CreateObject("ball");
    go->transform()->SetPosition({float(i % 50), 0, float(i / 50)});
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  for (auto _ : state) {
    auto list = gl::BuildBatches(world, {0, 10, -10}, true);
    benchmark::DoNotOptimize(list.batches.data());
  }
}
BENCHMARK(BM_BuildBatches)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Frame)
    ->ArgNames({"meshes", "instanced"})
    ->ArgsProduct({{0, 100, 1000, 5000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
