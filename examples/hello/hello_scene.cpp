// Hello: the smallest scene that draws something and answers input. A camera and a sun, a ground,
// a cube steered by the arrow keys or a drag, a gold pad that counts each time the cube rolls on
// to it (with a label and a sound), all built from the kit's calls.

#include <algorithm>
#include <string>

#include "content/kit/primitive.h"
#include "content/kit/view.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/sound/sfx.h"

namespace crowdpull::content {
namespace {

using namespace engine;

// Moves its object over the ground: arrow keys, or a drag that pulls it along.
class Steer : public MB {
 public:
  float speed = 4;  // units per second
  void Update() override {
    Vector3 move(float(Input::GetKey("Right")) - float(Input::GetKey("Left")), 0,
                 float(Input::GetKey("Up")) - float(Input::GetKey("Down")));
    if (IsDown()) from_ = MP();
    if (IsClick()) {
      const Vector3 drag = (MP() - from_) * 0.02f;  // pixels to a direction, full at 50 px
      move = move + Vector3(drag.x, 0, drag.y);
    }
    if (move.magnitude() > 1) move = move.normalized();
    Vector3 p = tf()->position() + move * speed * DT();
    p.x = std::clamp(p.x, -5.5f, 5.5f);
    p.z = std::clamp(p.z, -5.5f, 5.5f);
    tf()->SetPosition(p);
  }

 private:
  Vector3 from_;
};

// Counts the bodies that enter its trigger, shows the count and plays a pop.
class Counter : public MB {
 public:
  Ref<Text> label;
  int count = 0;
  void OnTriggerEnter(Collider*) override {
    ++count;
    if (label)
      label->SetText("Arrows or drag: steer the cube on to the pad\nCount: " +
                     std::to_string(count));
    PlaySfx(Sfx::Pop);
  }
};

// What the inspector shows of them.
const bool kFields = (FieldRegistry::Add<Steer>("speed", &Steer::speed),
                      FieldRegistry::Add<Counter>("count", &Counter::count));

}  // namespace

void BuildHelloScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {6, 6}, 60);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {12, 0, 12}, .color = {0.45f, 0.62f, 0.45f, 1}});
  SceneObject* cube = kit::CreatePrimitive(w, kit::Shape::Cube, "Cube",
                                           {.position = {-3, 0.5f, -3},
                                            .color = {0.2f, 0.5f, 0.95f, 1},
                                            .collider = kit::Collide::Solid,
                                            .body = true});
  cube->AddComponent<Steer>();
  SceneObject* pad = kit::CreatePrimitive(w, kit::Shape::Cube, "Pad",
                                          {.position = {2.5f, 0.05f, 2.5f},
                                           .size = {2, 0.1f, 2},
                                           .color = {0.95f, 0.75f, 0.2f, 1},
                                           .collider = kit::Collide::Trigger});
  Text* label = kit::BuildHint(w, "Arrows or drag: steer the cube on to the pad\nCount: 0");
  pad->AddComponent<Counter>([&](Counter& c) { c.label = label; });
}

}  // namespace crowdpull::content
