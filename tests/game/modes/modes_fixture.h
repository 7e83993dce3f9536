#pragma once
// A world for the template play modes: the standard systems, a 540 × 960 screen, a bot template
// "Main/Bot" (a Bot on a body with a wanderer) and helpers to drive the pointer.

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/modes/bot.h"
#include "game/modes/bot_random_move_controller.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {

class ModesTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    world->RegisterTemplate("Main/Bot", [](engine::SceneObject& root) {
      root.AddComponent<engine::RigidBody>();
      root.AddComponent<Bot>();
      root.AddComponent<BotRandomMoveController>();
    });
  }

  // A body that a controller of type C steers; gravity on, as a scene would leave it.
  template <class C>
  C* Body(engine::Vector3 at) {
    engine::SceneObject* o = world->CreateObject("Body");
    o->transform()->SetPosition(at);
    o->AddComponent<engine::RigidBody>();
    return o->AddComponent<C>();
  }
};

}  // namespace crowdpull::testing
