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

// Scene-wide lighting, fog and sky, read by the renderer every frame. Each world holds its own,
// and they belong to its loaded scene: every scene load starts from the defaults below.
struct RenderSettings {
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;
  // What a camera that clears with CameraClearFlags::Skybox shows behind everything. Off: its
  // background colour. On: a sky from skyHorizonColor at the horizon up to skyZenithColor
  // overhead, fading below the horizon into skyGroundColor, with a glow of sunGlowColor around
  // the main light; with hillHeight above 0 a hazy far shore of hillColor rises along the
  // horizon, up to hillHeight (the sine of its elevation) at its highest, with open sea between
  // its stretches.
  bool sky = false;
  Color skyZenithColor{0.25f, 0.5f, 0.9f, 1.0f};
  Color skyHorizonColor{0.75f, 0.87f, 0.97f, 1.0f};
  Color skyGroundColor{0.3f, 0.45f, 0.6f, 1.0f};
  Color sunGlowColor{1.0f, 0.95f, 0.8f, 1.0f};
  float hillHeight = 0;
  Color hillColor{0.45f, 0.6f, 0.65f, 1.0f};
  // A promise of the scene: an opaque level surface (a sea) lies at skyFloorHeight (or above it)
  // wherever the camera looks down at that height nearer than its far plane. The sky is then
  // left out where that surface covers it, instead of being tested there pixel by pixel.
  bool skyFloor = false;
  float skyFloorHeight = 0;

  static RenderSettings& Of(World& world);
  // The current world's.
  static RenderSettings& Current();
  // The current world's back to the defaults.
  static void Reset();
};

}  // namespace engine
