#include "engine/render/light.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/registry.h"

namespace engine {

using LightRegistry = Registry<Light, true>;

Light::Light() { LightRegistry::Add(this); }
Light::~Light() { LightRegistry::Remove(this); }

Light* Light::mainDirectional() {
  const World* w = World::CurrentOrNull();
  Light* best = nullptr;
  for (Light* l : LightRegistry::all()) {
    if (!l->gameObject() || &l->gameObject()->world() != w) continue;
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
}

}  // namespace engine
