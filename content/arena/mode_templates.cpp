/*
 * Registers the builders for the bot, the four houses and the two arena HUD pieces. A builder
 * receives an empty root object and adds components and children to it, so nothing here places the
 * result in a scene; whoever instantiates a template does that. The houses share one builder and
 * differ in size and colours. The order in which the HUD pieces create their children matters,
 * because those children are later found by index.
 */
#include "content/arena/mode_templates.h"

#include <cmath>
#include <memory>

#include "content/main/canvas_art.h"
#include "content/main/canvas_widgets.h"
#include "content/models/humanoid.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/math/msh.h"
#include "game/modes/bot.h"
#include "game/modes/bot_random_move_controller.h"
#include "game/ui/hwp.h"
#include "game/ui/leader_board.h"

namespace crowdpull::content {

using namespace engine;
using namespace widgets;

namespace {

constexpr ManLook kBotLook{{0.85f, 0.85f, 0.85f, 1}, 1.0f};  // tinted per bot by the scene

// A white arrow pointing up the texture, on a clear ground.
std::shared_ptr<Texture2D> ArrowTexture() {
  // Drawn on the first call and then shared by every bot, so spawning more bots makes no further
  // textures.
  static const std::shared_ptr<Texture2D> tex = [] {
    constexpr int n = 32;
    auto t = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // The half width shrinks as y rises. At y = 2 it is 0.5 * 29 * 0.9 = 13.05, which covers x
        // = 3 to 28; at y = 29 it is 0.9, which leaves just the two middle pixels.
        const float half = 0.5f * float(n - 1 - y) * 0.9f;  // wide at the bottom, a point on top
        const bool in = std::fabs(float(x) - (n - 1) / 2.0f) <= half && y >= 2 && y < n - 2;
        // Pixels outside are white with zero alpha, not black, so blending across the edge cannot
        // darken the outline.
        t->SetPixel(x, y, in ? Color::white() : Color(1, 1, 1, 0));
      }
    t->Apply();
    return t;
  }();
  return tex;
}

void Bot(SceneObject& root) {
  root.AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });
  BuildMan(root, kBotLook);
  root.AddComponent<HWP>([](HWP& h) {
    h.info->m_Icon = GetCanvasArt().dot->texture;
    h.info->arrow.ArrowIcon = ArrowTexture();
    h.info->Offset = Vector3(0, 2.6f, 0);
    h.info->m_MaxSize = 18;
    h.info->ShowDistance = false;
  });
  // The qualified name is needed because inside this namespace plain Bot means the function being
  // defined.
  root.AddComponent<crowdpull::Bot>();
  root.AddComponent<BotRandomMoveController>();
}

std::shared_ptr<Material> Colour(const Color& c) {
  auto m = std::make_shared<Material>("Standard");
  m->SetColor(c);
  return m;
}

SceneObject* Block(Transform* parent, const char* name, Vector3 local, Vector3 size,
                   const Color& col) {
  // A template builder is given a root but no world, so the object is created in the current one.
  SceneObject* o = World::Current().CreateObject(name, parent);
  o->transform()->SetLocalPosition(local);
  auto mesh = std::make_shared<Mesh>(name);
  Msh::Box(*mesh, size);
  o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(Colour(col));
  return o;
}

// A building of width × height × depth (x, y, z) standing on the ground, its front (−x side of
// the local frame … the road side) with a door and rows of windows. Local +x faces the road on
// the left side of a road; the spawner turns the right-side copies round.
void House(SceneObject& root, Vector3 size, Color wall, Color roof) {
  Transform* t = root.transform();
  Block(t, "Walls", {0, size.y / 2, 0}, size, wall);
  // The roof is 0.8 thick and centred 0.4 above the walls, so its underside rests on them; it
  // overhangs by 0.3 on each side.
  Block(t, "Roof", {0, size.y + 0.4f, 0}, {size.x + 0.6f, 0.8f, size.z + 0.6f}, roof);
  const Color glass(0.55f, 0.75f, 0.95f, 1);
  // The front is the +x face. Door and windows are 0.2 thick and centred 0.05 outside the wall:
  // with a width of 10 the wall ends at x = 5 and they span 4.95 to 5.15, so they stand out
  // without sharing the wall's plane.
  const float front = size.x / 2 + 0.05f;
  Block(t, "Door", {front, 1.4f, 0}, {0.2f, 2.8f, 2.0f}, Color(0.35f, 0.22f, 0.12f, 1));
  // Rows start at 4.5, which puts the lowest window edge at 3.7, clear of the 2.8 high door. The
  // 14 x 22 x 20 house gets rows at 4.5, 8, 11.5, 15 and 18.5 and columns at -7.5, -3.5, 0.5 and
  // 4.5, 20 windows in all.
  for (float y = 4.5f; y < size.y - 1.5f; y += 3.5f)
    for (float z = -size.z / 2 + 2.5f; z < size.z / 2 - 1.5f; z += 4)
      Block(t, "Window", {front, y, z}, {0.2f, 1.6f, 1.8f}, glass);
  // The trigger matches the walls alone; the roof and its overhang lie outside it.
  root.AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.isTrigger = true;
    b.size = size;
    b.center = {0, size.y / 2, 0};
  });
}

void LeaderBoardPanel(SceneObject& root) {
  Place(&root, {0, 1}, {0, 0}, {270, 200});
  for (int i = 0; i < 5; ++i) {
    // Rows are 38 high at a pitch of 40, so five of them fill the panel's height of 200 with gaps
    // of 2.
    SceneObject* row = Child(root.transform(), "Row", {0.5f, 1}, {0, -40.0f * i}, {270, 38});
    Rounded(row, Color(0, 0, 0, 0.4f))->raycastTarget = false;
    Text* name = Label(row->transform(), "Name", {0, 0.5f}, {14, 0}, {200, 36}, 18, {},
                       Color::white(), false);
    name->alignment = TextAnchor::MiddleLeft;
    Label(row->transform(), "Score", {1, 0.5f}, {-12, 0}, {48, 36}, 18, {}, Color::white());
  }
  root.AddComponent<LeaderBoard>([](LeaderBoard& l) {
    l.isHud = true;
    // "0" and "1" follow the order in which Name and Score are created in each row; swapping those
    // labels means swapping these too.
    l.nameChild = "0";
    l.nameFormat = "(place). (name)";
    l.scoreChild = "1";
    l.scoreFormat = "(score)";
  });
}

void ControllerSwitch(SceneObject& root) {
  Place(&root, {1, 0}, {1, 0}, {0, 0}, {150, 64});
  // Unlike the leaderboard rows, this face stays a raycast target, since the button has to receive
  // presses.
  Image* face = Rounded(&root, kPill);
  root.AddComponent<engine::Button>([&](engine::Button& b) { b.targetGraphic = face; });
  Label(root.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {150, 64}, 24, "JOYSTICK");
}

}  // namespace

void RegisterModeTemplates(World& world) {
  world.RegisterTemplate("Main/Bot", Bot);
  world.RegisterTemplate("Shop/House_01", [](SceneObject& r) {
    House(r, {10, 9, 12}, Color(0.93f, 0.84f, 0.66f, 1), Color(0.7f, 0.3f, 0.25f, 1));
  });
  world.RegisterTemplate("Shop/House_02", [](SceneObject& r) {
    House(r, {12, 15, 16}, Color(0.78f, 0.86f, 0.92f, 1), Color(0.3f, 0.36f, 0.45f, 1));
  });
  world.RegisterTemplate("Shop/House_03", [](SceneObject& r) {
    House(r, {9, 7, 10}, Color(0.96f, 0.7f, 0.6f, 1), Color(0.45f, 0.3f, 0.25f, 1));
  });
  world.RegisterTemplate("Shop/House_04", [](SceneObject& r) {
    House(r, {14, 22, 20}, Color(0.85f, 0.85f, 0.8f, 1), Color(0.25f, 0.27f, 0.3f, 1));
  });
  world.RegisterTemplate("UI/Arena/LeaderBoard", LeaderBoardPanel);
  world.RegisterTemplate("UI/Arena/ControllerSwitch", ControllerSwitch);
}

}  // namespace crowdpull::content
