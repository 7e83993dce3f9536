/*
 * Picks the current world's main directional light and restores the default scene-wide lighting
 * and fog.
 */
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
    // Intensity 2 at grayscale 0.4 scores 0.8 and loses to intensity 1 at grayscale 1. The strict
    // comparison leaves ties with the earlier light in the registry.
    if (!best || l->intensity * l->color.grayscale() > best->intensity * best->color.grayscale())
      best = l;
  }
  return best;
}

// These values repeat the initialisers in the header; change both together.
void RenderSettings::Reset() {
  ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogMode = FogMode::Linear;
  fogStartDistance = 0;
  fogEndDistance = 300;
  fogDensity = 0.01f;
}

}  // namespace engine
