#include "engine/render/light.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Light::Light() = default;
Light::~Light() = default;

void Light::OnAddedToObject() { listing_.Join(this); }

Light* Light::mainDirectional() {
  World* w = World::CurrentOrNull();
  if (!w) return nullptr;
  Light* best = nullptr;
  for (Light* l : w->registry<Light, true>().all()) {
    if (!l->enabled() || !l->gameObject()->activeInHierarchy()) continue;
    if (l->type != LightType::Directional) continue;
    if (!best || l->intensity * l->color.grayscale() > best->intensity * best->color.grayscale())
      best = l;
  }
  return best;
}

void RenderSettings::Reset() {
  ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogMode = FogMode::Linear;
  fogStartDistance = 0;
  fogEndDistance = 300;
  fogDensity = 0.01f;
  ambientMode = AmbientMode::Flat;
  ambientSkyColor = {0.212f, 0.227f, 0.259f, 1.0f};
  ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.0f};
  ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.0f};
  sky = false;
  skyZenithColor = {0.25f, 0.5f, 0.9f, 1.0f};
  skyHorizonColor = {0.75f, 0.87f, 0.97f, 1.0f};
  skyGroundColor = {0.3f, 0.45f, 0.6f, 1.0f};
  sunGlowColor = {1.0f, 0.95f, 0.8f, 1.0f};
  hillHeight = 0;
  hillColor = {0.45f, 0.6f, 0.65f, 1.0f};
}

}  // namespace engine
