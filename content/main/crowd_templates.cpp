/*
 * Builds the objects of the run from code: the player with its men, an ally, the gates, the
 * obstacles and the water. Each builder receives a root object and fills it with children, meshes,
 * trigger volumes and game components; RegisterCrowdTemplates ties the builders to their "Main/"
 * names. Visible boxes come from Block and contact volumes from Volume, as two separate steps, so
 * a change of size has to be made in both. PlayerRoot looks up "Main/Rope" while it runs, so that
 * template has to be registered before a player is built.
 */
#include "content/main/crowd_templates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/kit/surfaces.h"
#include "content/models/humanoid.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/crowd/game_manager.h"
#include "game/crowd/gate.h"
#include "game/crowd/man.h"
#include "game/crowd/obstacle_manager.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/crowd/snake_movement.h"
#include "game/crowd/water.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using namespace engine;
using kit::Translucent;

namespace {

// Makes a new material on each call; parts meant to share one must keep and reuse the pointer, as
// the gate's frame does.
std::shared_ptr<Material> Colour(const Color& c) {
  auto m = std::make_shared<Material>("Standard");
  m->SetColor(c);
  return m;
}

// A box of `size` drawn at `local` under `parent`.
SceneObject* Block(Transform* parent, const char* name, Vector3 local, Vector3 size,
                   std::shared_ptr<Material> material) {
  SceneObject* o = World::Current().CreateObject(name, parent);
  o->transform()->SetLocalPosition(local);
  auto mesh = std::make_shared<Mesh>(name);
  // The size goes into the mesh and not into the transform's scale, so a child of a block, such as
  // the slider under its rail, is not stretched with it.
  Msh::Box(*mesh, size);
  o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

// Adds a trigger, which reports contact without blocking. `center` is an offset in the object's
// own space, and a null tag leaves the object's tag as it is.
void Volume(SceneObject* o, Vector3 size, const char* tag, Vector3 center = {}) {
  o->AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.isTrigger = true;
    b.size = size;
    b.center = center;
  });
  if (tag) o->SetTag(tag);
}

// A world-space label: a canvas object with a Text child; returns the Text.
Text* Label(Transform* parent, const char* name, Vector3 local, int fontSize, Color color) {
  World& world = World::Current();
  SceneObject* canvas = world.CreateObject(name, parent);
  canvas->transform()->SetLocalPosition(local);
  // One canvas unit becomes 0.02 world units: the 300 × 80 canvas measures 6 × 1.6 in the world.
  canvas->transform()->SetLocalScale(Vector3::one() * 0.02f);
  canvas->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  canvas->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 80));
  SceneObject* textObject = world.CreateObject("Text", canvas->transform());
  textObject->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 80));
  return textObject->AddComponent<Text>([&](Text& t) {
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    t.color = color;
    t.raycastTarget = false;  // a caption in the world, not a control
  });
}

// A drag steers by the share of the screen it crosses: a 540-pixel-wide screen keeps the
// per-pixel sensitivity, a wider one divides it.
constexpr float kSteeringReferenceWidth = 540;

// A lone man with the same look and steering width as the starting men, but with its tag and
// isHead left at their defaults.
void Ally(SceneObject& root) {
  BuildMan(root, kPlayerLook);
  root.AddComponent<Man>([](Man& m) { m.referenceWidth = kSteeringReferenceWidth; });
}

void PlayerRoot(SceneObject& root) {
  World& world = World::Current();
  // Kinematic and free of gravity: the root moves where code puts it, not by forces.
  root.AddComponent<RigidBody>([](RigidBody& b) {
    b.isKinematic = true;
    b.useGravity = false;
  });
  // Created before the canvas so that it is child 0, the place the template's layout gives it.
  SceneObject* men = world.CreateObject("Parent", root.transform());
  men->AddComponent<SnakeMovement>();
  for (int i = 0; i < kStartingMen; ++i) {
    SceneObject* man = world.CreateObject("Man", men->transform());
    // The men stand in single file one unit apart, the last one created in front: with eight men,
    // i = 0 is at z = -7 and i = 7, the head, at z = 0.
    man->transform()->SetLocalPosition(Vector3(0, 0, -float(kStartingMen - 1 - i)));
    BuildMan(*man, kPlayerLook);
    // Exactly one man is the head; its tag and its isHead flag are set from the same test so they
    // cannot disagree.
    const bool head = i == kStartingMen - 1;
    man->SetTag(head ? "TeamHead" : "TeamMates");
    man->AddComponent<Man>([&](Man& m) {
      m.isHead = head;
      m.referenceWidth = kSteeringReferenceWidth;
    });
  }
  SceneObject* canvas = world.CreateObject("Canvas", root.transform());
  Text* power = Label(canvas->transform(), "PowerLabel", {}, 48, Color::white());
  power->fontStyle = FontStyle::Bold;
  auto* outline = power->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0.05f, 0.2f, 0.6f, 1);
  outline->effectDistance = Vector2(2, -2);
  const Template* rope = world.LoadResource("Main/Rope");
  root.AddComponent<Player>([&](Player& p) {
    // Count and power both start at the number of men built above, one point of power a man;
    // changing kStartingMen moves all three together.
    p.manCount = kStartingMen;
    p.manPower = kStartingMen;
    p.powerText = power;
    p.Rope = rope;
    p.waitSecondAfterWin = 0.5f;
    // A fight still undecided after 10 s tips, half a pull more every 2 s, to the stronger side.
    p.fightPressureAfter = 10;
    p.fightPressureEvery = 2;
    p.fightPressureStep = 0.5f;
  });
  root.AddComponent<PlayerStampedeController>(
      [](PlayerStampedeController& m) { m.initialSpeed = 10; });
  root.AddComponent<gameManager>();
}

void GateTemplate(SceneObject& root, bool blue) {
  const Color glass = blue ? Color(0.2f, 0.55f, 1, 0.42f) : Color(1, 0.22f, 0.25f, 0.42f);
  const Color frame = blue ? Color(0.1f, 0.38f, 0.95f, 1) : Color(0.9f, 0.12f, 0.15f, 1);
  const Color ink = blue ? Color(0.02f, 0.12f, 0.45f, 1) : Color(0.45f, 0.02f, 0.04f, 1);
  // The door's pane is see-through; its volume is the gate's trigger.
  SceneObject* door = World::Current().CreateObject("Door", root.transform());
  door->transform()->SetLocalPosition({0, 0.5f, 0});
  {
    auto mesh = std::make_shared<Mesh>("GatePane");
    Msh::Box(*mesh, {4, 3, 0.1f});
    door->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* pane = door->AddComponent<MeshRenderer>();
    pane->SetSharedMaterial(Translucent(glass));
    // Without this the see-through pane could throw a shadow like a solid wall.
    pane->shadowCastingMode = ShadowCastingMode::Off;
  }
  // The trigger is as wide and tall as the pane but four times as deep (0.4 against 0.1), so a
  // fast runner spends longer inside it.
  Volume(door, {4, 3, 0.4f}, nullptr);
  const auto solid = Colour(frame);
  // The parts meet without gaps: the pane spans x from -2 to 2 and the posts start at 1.95; the
  // posts end at y = 2.2 while the lintel starts at 2.0; the lintel's half-width of 2.25 matches
  // the outer faces of the posts.
  Block(root.transform(), "PostL", {-2.1f, 0.6f, 0}, {0.3f, 3.2f, 0.3f}, solid);
  Block(root.transform(), "PostR", {2.1f, 0.6f, 0}, {0.3f, 3.2f, 0.3f}, solid);
  Block(root.transform(), "Lintel", {0, 2.35f, 0}, {4.5f, 0.7f, 0.3f}, solid);
  // The caption sits on the lintel, outlined so it reads over the track and the sky.
  Text* caption = Label(root.transform(), "Caption", {0, 2.35f, -0.2f}, 34, Color::white());
  caption->fontStyle = FontStyle::Bold;
  caption->GetComponent<RectTransform>()->SetSizeDelta(Vector2(210, 60));
  // The text's parent is the canvas object made by Label. At 0.019 the 210-unit text box is about
  // 4 world units wide, inside the 4.5 of the lintel, and size 34 comes to about 0.65 of its 0.7
  // height. The canvas stands at z = -0.2, just ahead of the lintel's front face at -0.15.
  caption->transform()->parent()->SetLocalScale(Vector3::one() * 0.019f);
  caption->horizontalOverflow = HorizontalWrapMode::Overflow;
  auto* outline = caption->gameObject()->AddComponent<Outline>();
  outline->effectColor = ink;
  outline->effectDistance = Vector2(2, -2);
  // The Gate shares the door object with the trigger, and is added last because it needs the
  // finished caption.
  door->AddComponent<Gate>([&](Gate& g) {
    g.powerUp = blue;
    g.textToShow = caption;
  });
}

// One material shared by the striking parts of all the obstacles; changing it recolours them all.
const std::shared_ptr<Material>& Hazard() {
  static const auto m = Colour(Color(1, 0.55f, 0.05f, 1));
  return m;
}

// Kind 1: a beam across the track with a block sliding along it ([0, 0]).
void Obstacle1(SceneObject& root) {
  SceneObject* beam = Block(root.transform(), "Rail", {0, 1.05f, 0}, {22, 0.1f, 0.3f},
                            Colour(Color(0.3f, 0.3f, 0.35f, 1)));
  // Placed in the rail's space: half its height (0.9) above the rail's centre, so its underside is
  // level with that centre at y = 1.05.
  SceneObject* slider = Block(beam->transform(), "Slider", {0, 0.9f, 0}, {1.5f, 1.8f, 1}, Hazard());
  Volume(slider, {1.5f, 1.8f, 1}, "Obstacle");
  root.AddComponent<ObstacleManager>();
}

// Kinds 2 and 3: a pendulum hanging 7 units from its pivot.
void Pendulum(SceneObject& root, float bob) {
  // The root's origin is the pivot: the arm, centred at -3.5 and 7 long, runs from there to the
  // centre of the weight at -7, so turning the root swings both.
  Block(root.transform(), "Arm", {0, -3.5f, 0}, {0.15f, 7, 0.15f},
        Colour(Color(0.3f, 0.3f, 0.35f, 1)));
  SceneObject* weight = Block(root.transform(), "Weight", {0, -7, 0}, {bob, bob, bob}, Hazard());
  Volume(weight, {bob, bob, bob}, "Obstacle");
  root.AddComponent<ObstacleManager>();
}

// Kind 4: a bar turning about its post.
void Turnstile(SceneObject& root) {
  Block(root.transform(), "Post", {0, 0.6f, 0}, {0.3f, 1.2f, 0.3f},
        Colour(Color(0.3f, 0.3f, 0.35f, 1)));
  // Centred on the post's axis, so a turn of the root sweeps the bar 2.5 units to either side.
  SceneObject* bar = Block(root.transform(), "Bar", {0, 0.8f, 0}, {5, 0.4f, 0.4f}, Hazard());
  Volume(bar, {5, 0.4f, 0.4f}, "Obstacle");
  root.AddComponent<ObstacleManager>();
}

// Kind 5: a pusher striking in from the right side of the track.
void Pusher(SceneObject& root) {
  Block(root.transform(), "Ram", {0, -2, 0}, {6, 1.5f, 1.2f}, Hazard());
  // Here the root itself carries the tag and the volume, unlike the other obstacles, where a child
  // does. The centre repeats the ram's local position so that the two coincide.
  Volume(&root, {6, 1.5f, 1.2f}, "Obstacle", {0, -2, 0});
  root.AddComponent<ObstacleManager>();
}

void WaterSurface(SceneObject& root) {
  // Deep blue-green swell: soft crests from a few waves that repeat over the texture (so its
  // tiles meet without seams), lighter on their tops, with thin bright caps on the highest.
  constexpr int kSize = 64;
  constexpr float kTau = 6.2831853f;
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = float(x) / kSize, v = float(y) / kSize;
      // Whole numbers of waves along u and v make the edges match; a fraction would show a seam.
      // The weights add up to 1.12, so w can pass ±1, which is why `crest` is clamped.
      const float w = 0.45f * std::sin(kTau * (2 * u + 3 * v)) +
                      0.35f * std::sin(kTau * (5 * u - 2 * v) + 1.7f) +
                      0.2f * std::sin(kTau * (-3 * u + 7 * v) + 0.6f) +
                      0.12f * std::sin(kTau * (11 * u + 4 * v) + 2.3f);
      const float crest = std::clamp((w + 1) * 0.5f, 0.0f, 1.0f);
      Color c = Color::Lerp(Color(0.04f, 0.33f, 0.56f, 1), Color(0.12f, 0.52f, 0.74f, 1), crest);
      // The caps fade in from 0.85 and stop at a 60% blend: w = 0.95 blends 30%, and from w = 1.05
      // on it stays at 60%.
      if (w > 0.85f)
        c = Color::Lerp(c, Color(0.7f, 0.88f, 0.97f, 1), std::min(0.6f, (w - 0.85f) * 3));
      tex->SetPixel(x, y, c);
    }
  tex->Apply();
  auto material = std::make_shared<Material>("Standard");
  material->SetColor(Color::white());
  material->SetMainTexture(tex);
  // The 200 and 800 repeat the size of the box below; they must change together or the waves are
  // stretched.
  material->SetMainTextureScale(Vector2(200.0f / 12, 800.0f / 12));  // 12 units a repeat
  material->SetFloat("_Glossiness", 0.8f);
  auto mesh = std::make_shared<Mesh>("Water");
  Msh::Box(*mesh, {200, 0.1f, 800});
  root.AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  root.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  root.AddComponent<Water>();
}

}  // namespace

// The gates share one builder and so do the two pendulums, whose weights are 1.4 and 2 units wide;
// the lambdas bind the difference.
void RegisterCrowdTemplates(World& world) {
  world.RegisterTemplate("Main/Player", PlayerRoot);
  world.RegisterTemplate("Main/AllyMan", Ally);
  world.RegisterTemplate("Main/BlueGate", [](SceneObject& r) { GateTemplate(r, true); });
  world.RegisterTemplate("Main/RedGate", [](SceneObject& r) { GateTemplate(r, false); });
  world.RegisterTemplate("Main/Obstacle_01", Obstacle1);
  world.RegisterTemplate("Main/Obstacle_02", [](SceneObject& r) { Pendulum(r, 1.4f); });
  world.RegisterTemplate("Main/Obstacle_03", [](SceneObject& r) { Pendulum(r, 2.0f); });
  world.RegisterTemplate("Main/Obstacle_04", Turnstile);
  world.RegisterTemplate("Main/Obstacle_05", Pusher);
  world.RegisterTemplate("Main/Water", WaterSurface);
}

}  // namespace crowdpull::content
