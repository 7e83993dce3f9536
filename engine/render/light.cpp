/*
 * Chooses the main light from those that joined their world's registry on being added to an
 * object, and keeps one set of render settings per world, renewed on first access after a scene
 * load.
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
    // Brightness is intensity times grey level: 2 × 0.4 = 0.8 loses to 1 × 0.9. On a tie the
    // earlier one stays.
    if (!best || l->intensity * l->color.grayscale() > best->intensity * best->color.grayscale())
      best = l;
  }
  return best;
}

namespace {

struct SceneRenderSettings {
  RenderSettings settings;
  long sceneLoad = 0;  // the scene load they belong to
};

}  // namespace

RenderSettings& RenderSettings::Of(World& world) {
  SceneRenderSettings& slot = world.ctx<SceneRenderSettings>();
  if (slot.sceneLoad != world.sceneLoadCount()) {
    // Overwritten in place, so references obtained before the load now see the defaults.
    slot.settings = RenderSettings{};
    slot.sceneLoad = world.sceneLoadCount();
  }
  return slot.settings;
}

RenderSettings& RenderSettings::Current() { return Of(World::Current()); }

void RenderSettings::Reset() { Current() = RenderSettings{}; }

}  // namespace engine
