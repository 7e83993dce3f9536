/*
 * Creates the canvas and the sun that scenes start from, each as a new root object in the given
 * world.
 */
#include "content/kit/scene_setup.h"

#include "engine/render/light.h"
#include "engine/ui/canvas.h"

namespace crowdpull::content::kit {

using namespace engine;

SceneObject* CreateScreenCanvas(World& w, std::string_view name, int sortingOrder) {
  SceneObject* root = w.CreateObject(name);
  root->AddComponent<Canvas>([&](Canvas& c) { c.sortingOrder = sortingOrder; });
  root->AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {540, 960};
    s.landscapeReferenceResolution = kLandscapeReference;
    // Expand takes the smaller of the two ratios: 1080 x 2400 pixels gives min(2, 2.5) = 2, a
    // canvas of 540 x 1200 units.
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  });
  return root;
}

SceneObject* CreateSun(World& w, Vector3 euler, float intensity, Color ambient) {
  SceneObject* sun = w.CreateObject("Directional Light");
  sun->transform()->SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
  sun->AddComponent<Light>([&](Light& l) {
    l.type = LightType::Directional;
    l.intensity = intensity;
  });
  // Ambient light belongs to the world's settings, not to the sun, so a later call replaces it.
  RenderSettings::Of(w).ambientLight = ambient;
  return sun;
}

}  // namespace crowdpull::content::kit
