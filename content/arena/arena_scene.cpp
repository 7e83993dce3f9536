/*
 * Builds the free-roaming road scene in one pass through BuildArena. The helpers form a chain,
 * each handing back what a later one needs: the player's body feeds the camera rig, the rig's
 * camera feeds the tag manager, and the ArenaController, given the player and both steering
 * components, goes to Hud, which fills in its screen references. The leaderboard and the
 * controller switch are copies of templates, so RegisterArenaTemplates has to come before
 * BuildArenaScene.
 */
#include "content/arena/arena_scene.h"

#include <memory>

#include "content/arena/joystick_view.h"
#include "content/arena/mode_templates.h"
#include "content/kit/scene_setup.h"
#include "content/main/canvas_art.h"
#include "content/main/canvas_panels.h"
#include "content/main/canvas_widgets.h"
#include "content/models/humanoid.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/frame/follow.h"
#include "game/frame/game_controller.h"
#include "game/math/msh.h"
#include "game/modes/arena_controller.h"
#include "game/modes/bot_spawner.h"
#include "game/modes/character.h"
#include "game/modes/forward_house_spawner.h"
#include "game/modes/player_drag_controller.h"
#include "game/modes/player_joystick_controller.h"
#include "game/ui/blink_text.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/hwp.h"
#include "game/ui/leader_board.h"
#include "game/ui/pause_key.h"

namespace crowdpull::content {

using namespace engine;
using namespace widgets;

namespace {

// Ground centres the road at half its length less 10, so 130 gives z = 55 and a road from z = -10
// to 120. BuildArena repeats that 10 in its play area; the two have to change together.
constexpr float kRoadWidth = 16, kRoadLength = 130;
const Vector3 kPlayerStart{0, 0, 40};

SceneObject* Slab(World& w, const char* name, Vector3 centre, Vector3 size, Color col) {
  SceneObject* o = w.CreateObject(name);
  o->transform()->SetPosition(centre);
  auto mesh = std::make_shared<Mesh>(name);
  Msh::Box(*mesh, size);
  o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto m = std::make_shared<Material>("Standard");
  m->SetColor(col);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
  return o;
}

void Ground(World& w) {
  // The grass tops out at -0.3 + 0.2 = -0.1 and the road at -0.05 + 0.05 = 0. That step of 0.1
  // keeps the two faces from flickering through each other.
  Slab(w, "Grass", {0, -0.3f, 50}, {260, 0.4f, 260}, Color(0.45f, 0.72f, 0.38f, 1));
  Slab(w, "Road", {0, -0.05f, kRoadLength / 2 - 10}, {kRoadWidth, 0.1f, kRoadLength},
       Color(0.42f, 0.43f, 0.47f, 1));
  // One unit of verge on each side: the houses are told 18 for a road drawn 16 wide.
  w.CreateObject("Houses")->AddComponent<ForwardHouseSpawner>(
      [](ForwardHouseSpawner& h) { h.roadWidth = kRoadWidth + 2; });
}

void Lighting(World& w) { kit::CreateSun(w, {55, -35, 0}, 0.95f, Color(0.42f, 0.45f, 0.52f, 1)); }

Character* PlayerBody(World& w) {
  SceneObject* body = w.CreateObject("Player");
  body->transform()->SetPosition(kPlayerStart);
  // The slabs have no colliders, so with gravity on the body would find no ground under it and
  // fall.
  body->AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });
  BuildMan(*body, kPlayerLook);
  body->AddComponent<PlayerJoystickController>();
  body->AddComponent<PlayerDragController>();
  return body->AddComponent<Character>();
}

// The camera is a child of a rig that follows the player, so its offset and tilt are set once,
// locally. The rig starts on the player's own start point, with no gap to close. From 26 up and 21
// back, a 48 degree tilt meets the ground 26 / tan 48 = 23.4 ahead, some 2.4 in front of the rig.
Transform* CameraRig(World& w, Character* player) {
  SceneObject* rig = w.CreateObject("CameraRig");
  rig->transform()->SetPosition(kPlayerStart);
  rig->AddComponent<Follow>([&](Follow& f) { f.followTf = player->tf(); });
  SceneObject* camera = w.CreateObject("Main Camera", rig->transform());
  camera->SetTag("MainCamera");
  camera->transform()->SetLocalPosition({0, 26, -21});
  camera->transform()->SetLocalRotation(Quaternion::Euler(48, 0, 0));
  camera->AddComponent<Camera>([](Camera& c) {
    c.fieldOfView = 60;
    c.farClipPlane = 400;
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color(0.55f, 0.78f, 0.95f, 1);
  });
  return camera->transform();
}

// A missing template stops the build here with its path in the message, before a null is
// dereferenced.
SceneObject* FromTemplate(World& w, const char* path, Transform* parent) {
  const Template* t = w.LoadResource(path);
  if (!t) throw EngineError(std::string("\"Arena\" needs the template \"") + path + "\"");
  SceneObject* o = w.Instantiate(*t, parent);
  o->SetName(t->name());
  return o;
}

void Hud(World& w, ArenaController& arena) {
  SceneObject* root = kit::CreateScreenCanvas(w, "Canvas", 60);
  CanvasController* cc = root->AddComponent<CanvasController>();
  Transform* t = root->transform();

  SceneObject* menu = Fill(t, "Menu");
  // The title's block, which the name tags keep clear of while the menu shows.
  SceneObject* head = Child(menu->transform(), "Head", {0.5f, 1}, {0, -160}, {540, 220});
  Title(head->transform(), "Title", {0.5f, 1}, {0, -20}, {520, 110}, 68, "ARENA", kGold);
  // The switch works on any screen, a finger's as well as a mouse's; Tab stays as a short cut.
  Label(head->transform(), "Help", {0.5f, 1}, {0, -130}, {520, 70}, 24,
        "HOLD AND PULL TO RUN\nTHE SWITCH AT THE BOTTOM RIGHT: DRAG");
  Text* tap = Label(menu->transform(), "TapHint", {0.5f, 0}, {0, 120}, {440, 50}, 30,
                    "TAP ANYWHERE TO START");
  tap->gameObject()->AddComponent<BlinkText>([](BlinkText& b) { b.duration = 0.8f; });
  cc->menu = menu;

  SceneObject* hud = Fill(t, "Hud");
  SceneObject* board = FromTemplate(w, "UI/Arena/LeaderBoard", hud->transform());
  board->GetComponent<RectTransform>()->SetAnchoredPosition({16, -16});
  SceneObject* toggle = FromTemplate(w, "UI/Arena/ControllerSwitch", hud->transform());
  toggle->GetComponent<RectTransform>()->SetAnchoredPosition({-16, 16});
  arena.board = board->GetComponent<LeaderBoard>();
  // The caption is found by position: the switch template's first child has to be the one with the
  // Text.
  arena.modeLabel = toggle->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
  // The listener runs after Hud has returned, so it keeps a copy of this pointer; the arena has to
  // live as long as the button can be clicked.
  ArenaController* a = &arena;
  toggle->GetComponent<engine::Button>()->onClick.AddListener([a] { a->ToggleController(); });
  hud->SetActive(false);
  cc->hud = hud;
  arena.keepClear = head->GetComponent<RectTransform>();

  // The joystick under the finger, above the rest of the HUD.
  SceneObject* ringObject = Child(t, "JoystickRing", {0, 0}, {0, 0}, {200, 200});
  // Neither picture is a raycast target: both lie under the steering finger and would otherwise
  // catch the pointer themselves.
  ringObject->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().ring;
    i.color = Color(1, 1, 1, 0.75f);
    i.raycastTarget = false;
  });
  SceneObject* knobObject = Child(t, "JoystickKnob", {0, 0}, {0, 0}, {90, 90});
  knobObject->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().dot;
    i.color = Color(1, 1, 1, 0.85f);
    i.raycastTarget = false;
  });
  root->AddComponent<JoystickView>([&](JoystickView& v) {
    v.stick = arena.joystick;
    v.canvas = root->GetComponent<Canvas>();
    v.ring = ringObject->GetComponent<RectTransform>();
    v.knob = knobObject->GetComponent<RectTransform>();
  });

  // Escape and the pause panel, as in "Main".
  BuildPause(t, *cc);
  root->AddComponent<PauseKey>();
}

void BuildArena(World& w) {
  w.CreateObject("GameController")->AddComponent<GameController>([](GameController& gc) {
    gc.followType = FollowType::HudPointerOff;  // names on screen, bare pointers at the edge
    gc.showFollowLive = 100;  // every edge pointer, however many characters there are
    gc.isNameUppercase = true;
    // Leaderboard rows in each character's own colour with white names (the player's gold):
    // readable over the bright road, where dark rows with coloured names were not.
    gc.isLbhBgColConst = false;
    gc.LbhBotCol = Color::white();
    gc.LbhPlayerCol = Color(1, 0.86f, 0.3f, 1);
  });
  Lighting(w);
  Ground(w);
  Character* player = PlayerBody(w);
  w.CreateObject("BotSpawner")->AddComponent<BotSpawner>([](BotSpawner& b) { b.n = 6; });
  Transform* camera = CameraRig(w, player);
  w.CreateObject("HudManager")->AddComponent<HWPManager>([&](HWPManager& m) {
    m.LocalPlayer = camera;
    m.TextStyle.normal.textColor = Color::white();
    m.TextStyle.fontStyle = FontStyle::Bold;
    m.TextStyle.alignment = TextAnchor::MiddleCenter;
    m.keepLabelsOnScreen = true;  // whole names, never cut at the screen's edge
  });
  // The steering components are set before Hud runs, because Hud copies arena.joystick into the
  // JoystickView.
  ArenaController* arena =
      w.CreateObject("Arena")->AddComponent<ArenaController>([&](ArenaController& a) {
        a.player = player;
        a.joystick = player->go()->GetComponent<PlayerJoystickController>();
        a.drag = player->go()->GetComponent<PlayerDragController>();
        // The road, less a man's width each side, is the play area.
        a.areaMin = {-kRoadWidth / 2 + 0.6f, -9.4f};
        // With the margin of 0.6, x runs from -7.4 to 7.4 and z from -9.4 to 119.4, on a road that
        // spans -8 to 8 and -10 to 120.
        a.areaMax = {kRoadWidth / 2 - 0.6f, kRoadLength - 10.6f};
      });
  Hud(w, *arena);
}

}  // namespace

void RegisterArenaTemplates(World& world) {
  // "Main/Bot" stands for the whole set: where it is already loaded, the other mode templates are
  // taken to be there too.
  if (!world.LoadResource("Main/Bot")) RegisterModeTemplates(world);
}

void BuildArenaScene(World& w) { BuildArena(w); }

}  // namespace crowdpull::content
