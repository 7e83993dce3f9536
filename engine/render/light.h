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

// Flat: every surface gets ambientLight. Gradient: light from the sky above and the ground
// below, by the way a surface faces (up: ambientSkyColor, sideways: ambientEquatorColor, down:
// ambientGroundColor, blended between).
enum class AmbientMode { Flat, Gradient };

// Scene-wide lighting, fog and sky, read by the renderer every frame.
struct RenderSettings {
  static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  static inline AmbientMode ambientMode = AmbientMode::Flat;
  static inline Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline FogMode fogMode = FogMode::Linear;
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;
  static inline float fogDensity = 0.01f;
  // What a camera that clears with CameraClearFlags::Skybox shows behind everything. Off: its
  // background colour. On: a sky from skyHorizonColor at the horizon up to skyZenithColor
  // overhead, fading below the horizon into skyGroundColor, with a glow of sunGlowColor around
  // the main light; with hillHeight above 0 a hazy far shore of hillColor rises along the
  // horizon, up to hillHeight (the sine of its elevation) at its highest, with open sea between
  // its stretches.
  static inline bool sky = false;
  static inline Color skyZenithColor{0.25f, 0.5f, 0.9f, 1.0f};
  static inline Color skyHorizonColor{0.75f, 0.87f, 0.97f, 1.0f};
  static inline Color skyGroundColor{0.3f, 0.45f, 0.6f, 1.0f};
  static inline Color sunGlowColor{1.0f, 0.95f, 0.8f, 1.0f};
  static inline float hillHeight = 0;
  static inline Color hillColor{0.45f, 0.6f, 0.65f, 1.0f};
  // Back to the defaults above.
  static void Reset();
};

}  // namespace engine
