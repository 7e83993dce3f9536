#pragma once
// Light: the scene's directional light shines along its object's +z. RenderSettings holds the
// scene-wide lighting and fog.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color{1.0f, 0.95686275f, 0.8392157f, 1.0f};
  float intensity = 1;
  LightShadows shadows = LightShadows::Soft;
  float range = 10;  // point and spot lights

  // The brightest enabled directional light on an active object of the current world, or null.
  static Light* mainDirectional();

 protected:
  void OnAddedToObject() override;

 private:
  Listing<Light, true> listing_;  // in its world's light registry
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide lighting and fog, read by the renderer every frame. Each world holds its own, and
// they belong to its loaded scene: every scene load starts from the defaults below.
struct RenderSettings {
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;

  static RenderSettings& Of(World& world);
  // The current world's.
  static RenderSettings& Current();
  // The current world's back to the defaults.
  static void Reset();
};

}  // namespace engine
