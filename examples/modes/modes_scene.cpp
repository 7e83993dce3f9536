// Modes: the template's play controllers on a fenced square. The blue body runs on the virtual
// joystick (press, then pull the way to go) or on the drag controller (the body follows the
// finger's travel); M or the button swaps them. Five bots wander at random and turn back at the
// fence.

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/primitive.h"
#include "content/kit/scene_setup.h"
#include "content/kit/view.h"
#include "content/main/canvas_widgets.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/frame/field.h"
#include "game/frame/game_controller.h"
#include "game/frame/mb.h"
#include "game/math/col.h"
#include "game/modes/bot_random_move_controller.h"
#include "game/modes/player_drag_controller.h"
#include "game/modes/player_joystick_controller.h"

namespace crowdpull::content {
namespace {

using namespace engine;
namespace wg = widgets;

// Plays from the first frame (there is no start screen), keeps every body inside the square,
// turning a bot that reaches the fence toward the middle, and swaps the player's controller.
class Square : public MB {
 public:
  float half = 6;  // half the square's side
  Ref<PlayerJoystickController> stick;
  Ref<PlayerDragController> drag;
  Ref<Text> label;
  std::vector<Ref<SceneObject>> bodies;
  void Start() override {
    GameController::State = GameState::Playing;
    Swap(false);
  }
  void Update() override {
    if (Input::GetKeyDown("M")) Swap(true);
  }
  void LateUpdate() override {
    for (const Ref<SceneObject>& body : bodies) {
      if (!body) continue;
      Vector3 p = body->transform()->position();
      if (std::fabs(p.x) <= half && std::fabs(p.z) <= half) continue;
      p.x = std::clamp(p.x, -half, half);
      p.z = std::clamp(p.z, -half, half);
      body->transform()->SetPosition(p);
      if (auto* bot = body->GetComponent<BotRandomMoveController>())
        bot->angle = std::atan2(-p.x, -p.z) * 57.29578f;
    }
  }
  void Swap(bool change) {
    if (!stick || !drag) return;
    const bool onStick = change ? !stick->enabled() : stick->enabled();
    stick->SetEnabled(onStick);
    drag->SetEnabled(!onStick);
    if (label)
      label->SetText(onStick ? "Joystick: press, then pull the way to go\nM or the button: drag"
                             : "Drag: the body follows your finger\nM or the button: joystick");
  }
};

const bool kFields = FieldRegistry::Add<Square>("half", &Square::half);

SceneObject* Body(World& w, const char* name, Vector3 at, Color c) {
  SceneObject* o = kit::CreatePrimitive(
      w, kit::Shape::Cube, name, {.position = at, .color = c, .collider = kit::Collide::Solid});
  o->AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });
  kit::CreatePrimitive(w, kit::Shape::Cube, "Nose",
                       {.position = {0, 0.2f, 0.6f},
                        .size = {0.3f, 0.3f, 0.3f},
                        .color = {0.1f, 0.1f, 0.12f, 1},
                        .parent = o->transform()});
  return o;
}

}  // namespace

void BuildModesScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {6.5f, 6.5f}, 65);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {13.5f, 0, 13.5f}, .color = {0.45f, 0.62f, 0.45f, 1}});
  Text* label = kit::BuildHint(w, "");
  SceneObject* player = Body(w, "Player", {-2, 0.5f, -5}, {0.2f, 0.5f, 0.95f, 1});
  std::vector<Ref<SceneObject>> bodies = {player};
  for (int i = 0; i < 5; ++i) {
    const float a = float(i) * 1.2566f;  // a fifth of a turn apart
    SceneObject* bot = Body(w, "Bot", {3.5f * std::sin(a), 0.5f, 3.5f * std::cos(a)},
                            Col::HsvRgb(0.02f + float(i) * 0.13f, 0.75f, 0.95f));
    bot->AddComponent<BotRandomMoveController>([](auto& b) { b.velocity = 2.5f; });
    bodies.push_back(bot);
  }
  auto* stick = player->AddComponent<PlayerJoystickController>([](auto& c) { c.speed = 5; });
  auto* drag = player->AddComponent<PlayerDragController>([](auto& c) { c.speed = 8; });
  Ref<Square> square = w.CreateObject("Square")->AddComponent<Square>([&](Square& s) {
    s.stick = stick;
    s.drag = drag;
    s.label = label;
    s.bodies = bodies;
  });
  Transform* ui = kit::CreateScreenCanvas(w, "Canvas")->transform();
  wg::Button(ui, "Swap", {0.5f, 0}, {0, 60}, {260, 80}, wg::kBlue, "Swap control", [square] {
    if (square) square->Swap(true);
  });
}

}  // namespace crowdpull::content
