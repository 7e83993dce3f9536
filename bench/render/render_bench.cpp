// Offscreen frame time at 540 × 960 for a field of lit 300-triangle meshes, instanced against
// one draw call per object. Each frame ends with glFinish, so GPU time counts.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/runtime/runtime.h"

namespace {

using namespace engine;

// The window is created on the first call, which main makes after setting the thread count, and is
// then handed to BM_Frame and BM_Crowd. A failed creation is remembered too: later calls return
// the same null without trying again, so every caller checks for it. Because of the release()
// nothing deletes the window.
Window* SharedWindow() {
  static Window* window = [] {
    WindowOptions o;
    o.offscreen = true;
    o.vsync = false;
    o.resizable = false;
    return Window::Create(o).release();  // one context for the whole run
  }();
  return window;
}

// A UV sphere of 15 segments and 10 rings (300 triangles), stretched by `scale`.
std::shared_ptr<Mesh> Sphere(Vector3 scale = {0.4f, 0.4f, 0.4f}) {
  const int S = 15, R = 10;
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int r = 0; r <= R; ++r) {
    // phi climbs from the bottom pole to the top one: r = 0 gives -90 degrees, r = 5 the equator,
    // r = 10 gives +90.
    const float phi = 3.14159265f * (float(r) / R - 0.5f);
    // s runs to S inclusive, so the seam column is stored twice and a ring has 16 vertices: 11 ×
    // 16 = 176 in all.
    for (int s = 0; s <= S; ++s) {
      const float th = 6.2831853f * float(s) / S;
      v.push_back({std::cos(phi) * std::cos(th) * scale.x, std::sin(phi) * scale.y,
                   std::cos(phi) * std::sin(th) * scale.z});
    }
  }
  for (int r = 0; r < R; ++r)
    for (int s = 0; s < S; ++s) {
      // b lies directly above a, one ring up. The first quad has a = 0, b = 16; the last has a =
      // 158, b = 174 and so b + 1 = 175, the final vertex.
      const int a = r * (S + 1) + s, b = a + S + 1;
      // In this order the cross product of a triangle's first two edges points out of the sphere;
      // swapping two indices would turn it inwards.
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
  // 0: one draw per object, 1: instanced, 2: instanced batches merged into one mesh on the CPU
  // (the browser's way; these balls stand still, so the merged mesh is kept).
  const bool instancing = state.range(1) != 0;
  const bool merge = state.range(1) == 2;
  World world;
  InstallStandardSystems(world);
  if (!window->Attach(world)) {
    state.SkipWithError("the renderer cannot start");
    return;
  }
  auto* renderer = window->renderer();
  renderer->options.instancing = instancing;
  renderer->options.mergeInstances = merge;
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
  // No window is attached and the world is never stepped, so each iteration groups the same
  // unchanged scene.
  World world;
  InstallStandardSystems(world);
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
    ->ArgsProduct({{0, 100, 1000, 5000}, {1, 0, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game's view: a crowd of `men` little men of 300 triangles on a fogged track seen from the
// follow camera, with blob shadows. Every frame the men step forward and bob; with `shapes` they
// carry size-grade blend weights (three grades, so three baked meshes), and one man changes
// grade each frame as if running through a gate. With `sky` the camera clears to the sky (its
// gradient, sun glow and far shore drawn over the whole screen) and the ambient light comes from
// the sky's gradient, as in "Main".
void BM_Crowd(benchmark::State& state) {
  Window* window = SharedWindow();
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  const int men = int(state.range(0));
  const bool shapes = state.range(1) != 0;
  const bool sky = state.range(2) != 0;
  World world;
  InstallStandardSystems(world);
  if (!window->Attach(world)) {
    state.SkipWithError("the renderer cannot start");
    return;
  }
  auto* renderer = window->renderer();
  renderer->options.finishEachFrame = true;
  RenderSettings& rs = RenderSettings::Of(world);
  rs.fog = true;
  rs.fogStartDistance = 25;
  rs.fogEndDistance = 90;
  if (sky) {
    rs.sky = true;
    rs.hillHeight = 0.035f;
    rs.ambientMode = AmbientMode::Gradient;
  }

  SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 9, -9});
  cam->transform()->SetEulerAngles({35, 0, 0});
  cam->AddComponent<Camera>()->clearFlags =
      sky ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
  SceneObject* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, -35, 0});
  sun->AddComponent<Light>();

  auto ground = std::make_shared<Mesh>("track");
  ground->SetVertices({{-5, 0, -10}, {-5, 0, 190}, {5, 0, 190}, {5, 0, -10}});
  ground->SetTriangles({0, 1, 2, 0, 2, 3});
  ground->RecalculateNormals();
  SceneObject* track = world.CreateObject("Track");
  track->AddComponent<MeshFilter>()->SetSharedMesh(ground);
  track->AddComponent<MeshRenderer>()->SetSharedMaterial(
      std::make_shared<Material>(Shader::Find("Standard")));

  auto body = Sphere({0.25f, 0.5f, 0.18f});
  std::vector<Vector3> thick, broad;
  for (const Vector3& p : body->vertices()) {
    thick.push_back({p.x * 0.5f, 0, p.z * 0.5f});
    broad.push_back(p * 0.2f);
  }
  body->AddBlendShapeFrame("Thick", 100, thick);
  body->AddBlendShapeFrame("Broad", 100, broad);
  auto shirt = std::make_shared<Material>(Shader::Find("Standard"));
  shirt->SetColor({0.2f, 0.45f, 0.95f, 1});
  std::vector<SkinnedMeshRenderer*> skins;
  const int columns = 9;
  for (int i = 0; i < men; ++i) {
    SceneObject* man = world.CreateObject("Man");
    const int row = i / columns, col = i % columns - columns / 2;
    man->transform()->SetPosition(
        {float(col) * 0.8f + (row % 2 ? 0.4f : 0.0f), 0.5f, 1.0f + float(row) * 0.9f});
    auto* skin = man->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(body);
    skin->SetSharedMaterial(shirt);
    if (shapes) {
      skin->SetBlendShapeWeight(0, float(i % 3) * 50);
      skin->SetBlendShapeWeight(1, float(i % 3) * 50);
    }
    skins.push_back(skin);
  }
  world.Step(1.0f / 60);
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < skins.size(); ++i) {
      Transform* t = skins[i]->transform();
      Vector3 p = t->position();
      p.y = 0.5f + 0.05f * std::sin(float(frame) * 0.3f + float(i));
      t->SetPosition(p);
    }
    if (shapes && !skins.empty()) {
      SkinnedMeshRenderer* gate = skins[size_t(frame) % skins.size()];
      const float grade = std::fmod(gate->GetBlendShapeWeight(0) + 50, 150);
      gate->SetBlendShapeWeight(0, grade);
      gate->SetBlendShapeWeight(1, grade);
    }
    world.Step(1.0f / 60);
    window->SwapBuffers();
  }
  state.counters["draws"] = renderer->stats().drawCalls;
  state.counters["triangles"] = double(renderer->stats().triangles);
  window->Detach();
}
BENCHMARK(BM_Crowd)
    ->ArgNames({"men", "shapes", "sky"})
    ->ArgsProduct({{100}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The order matters: the thread count is set before SharedWindow makes the context, and the
// context lines are added before the benchmarks run and the report prints them.
int main(int argc, char** argv) {
  // Mesa reads this when the context is made.
  const std::string cores = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
  // The final 0 keeps a value already set by the user, which is why the line below reports what
  // getenv returns and not cores.
  setenv("LP_NUM_THREADS", cores.c_str(), 0);
  benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));
  // glGetString needs a current context. Without a window the run goes on: BM_BuildBatches needs
  // none, and the other two report an error.
  if (Window* window = SharedWindow()) {
    (void)window;
    benchmark::AddCustomContext("GL_RENDERER",
                                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::AddCustomContext("GL_VERSION",
                                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
