#pragma once
// Gate: on child [0] of a gate, with its trigger volume. Every man of the crowd who runs through
// it gets one size grade up (powerUp, the blue "Power Up" gate) or down (the red "Power Down").

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace engine {
class Text;
}

namespace crowdpull {

class Man;
class Player;
class gameManager;

class Gate : public MB {
 public:
  bool powerUp = false;           // set by the level spawner before SetText
  int gateInfromationOfTime = 0;  // random 0..2 from the level spawner; nothing reads it
  bool onlygate = false;          // declared, no behaviour
  Ref<SceneObject> friendGate;    // declared, no behaviour
  Ref<Player> player;
  Ref<Man> man2;
  Ref<crowdpull::gameManager> gameManager;
  Ref<Text> textToShow;  // the caption

  void Start() override;
  void OnTriggerEnter(Collider* other) override;

  // The caption: "Power Up" or "Power Down".
  void SetText();
  // Clear the game manager's onlygate1 / onlygate after a while; nothing starts them.
  Routine Door();
  Routine Only1Gate();
};

}  // namespace crowdpull
