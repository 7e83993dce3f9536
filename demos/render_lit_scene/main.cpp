// demo_lit_scene: a lit track scene drawn by the GL renderer. A fogged, checkered ground runs
// away from the camera; a crowd of instanced little men (a box body, a sphere head) stands on
// it with blob shadows; a few gates and blocks, a trail and an overlay bar complete the picture.
//
//   demo_lit_scene [--window] [--frames N] [--screenshot FILE] [--no-instancing]
//
// Without --window it renders offscreen, writes the screenshot (default lit_scene.png) and exits.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/runtime/runtime.h"
#include "shapes.h"

using namespace engine;

namespace {

// Integer division by 32 splits the 64 texels into two squares each way. The corner at (0, 0) has
// an even sum and gets b, its neighbour at x = 32 gets a, so the pattern continues without a seam
// when repeated.
std::shared_ptr<Texture2D> Checker(Color a, Color b) {
  auto tex = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, ((x / 32) + (y / 32)) % 2 ? a : b);
  tex->Apply();
  tex->name = "checker";
  return tex;
}

// Each call makes a new material, so changing one result does not touch another. Objects share a
// material only when they are given the same pointer.
std::shared_ptr<Material> Lit(Color c, float gloss = 0.3f) {
  auto m = std::make_shared<Material>(Shader::Find("Standard"));
  m->SetColor(c);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

// The position is local to the parent, or a world position when there is none. Mesh and material
// are shared pointers, so a caller can pass the same ones for many objects.
SceneObject* Place(World& w, const char* name, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material, Vector3 pos, Transform* parent = nullptr) {
  SceneObject* go = w.CreateObject(name, parent);
  go->transform()->SetLocalPosition(pos);
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return go;
}

void BuildScene(World& w) {
  SceneObject* camGo = w.CreateObject("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 9, -9});
  camGo->transform()->SetEulerAngles({35, 0, 0});
  Camera* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  cam->fieldOfView = 60;

  SceneObject* sun = w.CreateObject("Directional Light");
  sun->transform()->SetEulerAngles({50, -35, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = {1, 0.96f, 0.88f, 1};
  light->intensity = 1.05f;

  RenderSettings& rs = RenderSettings::Of(w);
  rs.ambientLight = {0.38f, 0.42f, 0.5f, 1};
  rs.fog = true;
  // Fog in the background's own colour lets the far end of the ground fade into the sky instead of
  // ending at a visible edge.
  rs.fogColor = cam->backgroundColor;
  rs.fogStartDistance = 25;
  rs.fogEndDistance = 90;

  // The track: a long checkered strip over a darker field.
  auto track = Lit({1, 1, 1, 1}, 0.1f);
  // The uv repeats every 2 units and the texture is two squares wide, so each square covers one
  // unit of track.
  track->SetMainTexture(Checker({0.8f, 0.77f, 0.7f, 1}, {0.62f, 0.58f, 0.52f, 1}));
  Place(w, "Track", demo::Ground(10, 200, 2), track, {0, 0, 90});
  // Lying 0.05 lower keeps the field from sharing the track's plane, where the two would flicker
  // through each other.
  Place(w, "Field", demo::Ground(200, 260, 4), Lit({0.45f, 0.7f, 0.4f, 1}, 0.05f), {0, -0.05f, 90});

  // The crowd: one mesh and one shared material per part, colours per man through instances.
  auto body = demo::Box({0.45f, 0.8f, 0.3f});
  auto head = demo::Sphere(0.2f, 16, 10);
  auto skin = Lit({1, 0.82f, 0.66f, 1}, 0.4f);
  auto shirt = Lit({0.2f, 0.45f, 0.95f, 1}, 0.5f);
  int index = 0;
  for (int row = 0; row < 12; ++row) {
    for (int col = -3; col <= 3; ++col) {
      // Odd rows shift by half the column spacing, so men stand in the gaps of the row before:
      // column -3 is at -2.4 in row 0 and at -2.0 in row 1.
      const float x = float(col) * 0.8f + (row % 2 ? 0.4f : 0.0f);
      const float z = 1.0f + float(row) * 0.9f;
      SceneObject* man = w.CreateObject("Man");
      man->transform()->SetPosition({x, 0, z});
      // A repeatable scatter of headings from -20 to 19 degrees: men 0, 1 and 2 get -20, 17 and
      // 14. No random source is used, so pictures stay comparable.
      man->transform()->SetEulerAngles({0, float((index * 37) % 40) - 20, 0});
      auto* b = Place(w, "Body", body, shirt, {0, 0.4f, 0}, man->transform())
                    ->GetComponent<MeshRenderer>();
      // Rows 8 to 11, 28 of the 84 men. Setting the colour on shirt itself would recolour every
      // man who shares it.
      if (row >= 8) b->material()->SetColor({0.92f, 0.25f, 0.25f, 1});  // the enemies
      Place(w, "Head", head, skin, {0, 1.0f, 0}, man->transform());
      ++index;
    }
  }

  // Gates: a blue and a red translucent panel with posts.
  auto post = Lit({0.95f, 0.95f, 0.95f, 1}, 0.7f);
  auto postMesh = demo::Box({0.2f, 2.4f, 0.2f});
  auto panelMesh = demo::Box({4.3f, 2.2f, 0.05f});
  const Color gateColors[2] = {{0.2f, 0.5f, 1, 0.45f}, {1, 0.25f, 0.25f, 0.45f}};
  for (int g = 0; g < 2; ++g) {
    const float gx = g == 0 ? -2.45f : 2.45f;
    auto panel = Lit(gateColors[g], 0.8f);
    // These settings belong together: the panel colours have an alpha of 0.45, which shows only
    // with blending on. Without depth writes the panel does not hide what is drawn behind it
    // later, and the queue number places it in the drawing order.
    panel->SetFloat("_Mode", 2);
    panel->SetFloat("_SrcBlend", 5);
    panel->SetFloat("_DstBlend", 10);
    panel->SetFloat("_ZWrite", 0);
    panel->EnableKeyword("_ALPHABLEND_ON");
    panel->SetRenderQueue(3000);
    Place(w, "Gate", panelMesh, panel, {gx, 1.2f, 16});
    // Posts stand 2.2 to each side of the panel's centre: at -4.65 and -0.25 for the left gate,
    // 0.25 and 4.65 for the right, all within the 10 wide track.
    Place(w, "Post", postMesh, post, {gx - 2.2f, 1.2f, 16});
    Place(w, "Post", postMesh, post, {gx + 2.2f, 1.2f, 16});
  }
  // Obstacles further down the track.
  auto block = Lit({0.98f, 0.7f, 0.15f, 1}, 0.6f);
  auto blockMesh = demo::Box({1.2f, 1.2f, 1.2f});
  for (int i = 0; i < 6; ++i) {
    // Blocks cycle through x = -3, 0 and 3 while z rises from 24 to 54 in steps of 6.
    Place(w, "Block", blockMesh, block, {float((i % 3) - 1) * 3.0f, 0.6f, 24.0f + float(i) * 6});
  }
  auto ball = demo::Sphere(0.8f, 24, 16);
  Place(w, "Ball", ball, Lit({0.7f, 0.3f, 0.9f, 1}, 0.9f), {-3.2f, 0.8f, 10});

  // A runner with a trail, circling in front of the crowd.
  SceneObject* runner = Place(w, "Runner", head, Lit({1, 0.9f, 0.2f, 1}, 0.8f), {0, 0.3f, 0});
  auto* trail = runner->AddComponent<TrailRenderer>();
  // At 60 frames per second this is 36 frames, or 2.88 radians of the runner's path, a little
  // under half a lap.
  trail->time = 0.6f;
  trail->startWidth = 0.3f;
  trail->endWidth = 0.0f;
  trail->startColor = {1, 0.9f, 0.3f, 0.9f};
  trail->endColor = {1, 0.5f, 0.1f, 0};
}

// Motion depends on the frame number alone, so a given frame looks the same however fast the demo
// runs. The runner is found by the name BuildScene gave it.
void Animate(World& w, long frame) {
  if (SceneObject* runner = SceneObject::Find("Runner")) {
    const float a = float(frame) * 0.08f;
    // An ellipse 5 wide and 2 deep around z = -1, so the runner stays between z = -2 and 0, clear
    // of the first row at z = 1. One lap takes about 79 frames.
    runner->transform()->SetPosition({std::cos(a) * 2.5f, 0.3f, -1.0f + std::sin(a) * 1.0f});
  }
  // A level bar on top of the screen, through the overlay.
  auto& layer = w.System<OverlaySystem>().Layer(10);
  const float W = float(w.screenWidth()), H = float(w.screenHeight());
  // Sizes are given for a screen 960 high and scaled to the real one. At that height the bar spans
  // y 890 to 914 and its fill 894 to 910, a border of 4.
  const float s = H / 960.0f;
  layer.AddQuad(nullptr, {W * 0.2f, H - 70 * s}, {W * 0.8f, H - 46 * s}, {0, 0}, {1, 1},
                Color32(30, 30, 40, 170));
  layer.AddQuad(nullptr, {W * 0.2f + 4 * s, H - 66 * s}, {W * 0.52f, H - 50 * s}, {0, 0}, {1, 1},
                Color32(90, 220, 120, 255));
}

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false, instancing = true;
  long frames = 40;
  std::string shot = "lit_scene.png";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--window") {
      windowed = true;
      // A negative count means no frame limit. Options apply in order, so a --frames given after
      // --window still sets a limit.
      frames = -1;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--screenshot" && i + 1 < argc) {
      shot = argv[++i];
    } else if (a == "--no-instancing") {
      instancing = false;
    } else {
      // Also reached when --frames or --screenshot comes last without its value.
      std::fprintf(stderr,
                   "usage: demo_lit_scene [--window] [--frames N] [--screenshot FILE] "
                   "[--no-instancing]\n");
      return 2;
    }
  }
  WindowOptions options;
  options.title = "crowdpull: lit scene";
  options.offscreen = !windowed;
  options.vsync = windowed;
  std::string error;
  auto window = Window::Create(options, &error);
  if (!window) {
    std::fprintf(stderr, "demo_lit_scene: %s\n", error.c_str());
    return 1;
  }
  World world;
  InstallStandardSystems(world);
  if (!window->Attach(world)) {
    std::fprintf(stderr, "demo_lit_scene: the renderer cannot start (see the log)\n");
    return 1;
  }
  window->renderer()->options.instancing = instancing;
  BuildScene(world);
  // Offscreen nobody watches, so the high target keeps frame pacing from slowing the run.
  world.time().targetFrameRate = windowed ? 60 : 1000;
  for (long f = 0; frames < 0 || f < frames; ++f) {
    Animate(world, f);
    // The last offscreen frame is stepped here rather than by RunFrame, so that the statistics and
    // the screenshot are taken right after it. With 40 frames, 0 to 38 go through RunFrame and 39
    // comes here.
    if (!windowed && f == frames - 1) {
      world.Step(1.0f / 60);
      const auto& st = window->renderer()->stats();
      std::printf("frame %ld: %d draw calls, %d instances in %d batches, %ld triangles\n", f,
                  st.drawCalls, st.instances, st.batches, st.triangles);
      if (!window->SaveScreenshotPng(shot)) return 1;
      std::printf("screenshot: %s\n", shot.c_str());
      break;
    }
    if (!window->RunFrame()) break;
  }
  // The world is declared after the window and so is destroyed first; detaching here parts them
  // while both still exist.
  window->Detach();
  return 0;
}
