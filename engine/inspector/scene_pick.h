#pragma once
// Picking in the 3D view and the selection's highlight, for the inspector.

#include "engine/math/color.h"
#include "engine/math/ray.h"

namespace engine {

class SceneObject;
class World;

// The object whose drawn box the ray meets nearest (renderers that would draw: enabled, on active
// objects), or null.
SceneObject* PickObject(World& world, const Ray& ray);
// The ray from the main camera through a window point (origin top left, y down), for a screen
// of the world's size; false without a main camera.
bool ViewRay(World& world, float windowX, float windowY, Ray& ray);
// Outlines the drawn boxes of the object and its children for this frame; how many it drew.
int DrawSelectionOutline(SceneObject* object);

// Apart from the collider (orange) and trigger (green) outlines.
inline constexpr Color kSelectionOutline{1.0f, 0.3f, 0.95f, 1};

}  // namespace engine
