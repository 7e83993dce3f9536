#pragma once
// The camera and the light of a scene seen from above: a camera that keeps a rectangle of the
// floor in view whatever the screen's shape, the sun, and a hint line across the top of the screen.

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace crowdpull::content::kit {

// Looks down at `pitch` degrees on the centre of a floor rectangle and backs off until the
// rectangle (plus a margin) fits the screen: at creation and every frame (so a resized window
// still sees it, and a new field value takes effect at once).
class FitCamera : public engine::Behaviour {
 public:
  engine::Vector3 centre;
  engine::Vector2 halfSize{10, 10};  // half the rectangle along x and z
  float pitch = 62;
  float margin = 1.5f;
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

// The main camera (tagged "MainCamera", fitted to the rectangle), the sun and the clear colour;
// returns the camera's object.
engine::SceneObject* BuildView(engine::World& w, engine::Vector3 centre, engine::Vector2 halfSize,
                               float pitch = 62);
// A screen-space canvas with one line of text at the top; returns the text to update.
engine::Text* BuildHint(engine::World& w, std::string_view text);
// The point of the floor plane y = 0 under a screen position, if the ray meets it.
bool FloorPoint(engine::Vector3 screen, engine::Vector3& point);

}  // namespace crowdpull::content::kit
