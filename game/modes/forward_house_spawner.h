#pragma once
// ForwardHouseSpawner: lines both sides of a straight road along +z with buildings, shoulder to
// shoulder over 100 units from startZ, each facing the road. The buildings are the templates
// under the resource folder "Shop"; each one's box trigger gives its size.

#include <vector>

#include "game/frame/mb.h"

namespace engine {
class Template;
}

namespace crowdpull {

class ForwardHouseSpawner : public Behaviour {
 public:
  static constexpr float kRoadLength = 100;

  float roadWidth = 30;
  float leftLen = 0;   // road length lined on the left so far
  float rightLen = 0;  // and on the right
  float startZ = 0;
  std::vector<const Template*> buildings;  // every template under "Shop", loaded at creation

  void Awake() override;
  void Start() override { CreateLeftBuildings(); }

  // Fills both road sides.
  void CreateLeftBuildings();
  // The object's box trigger size times its world scale, axis by axis; zero without a box.
  static Vector3 GetSize(SceneObject* go);

 private:
  // Lines one side; false (and a log line) when no building has any depth to line it with.
  bool LineSide(float& len, bool right);
};

}  // namespace crowdpull
