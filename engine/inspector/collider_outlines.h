#pragma once
// Outlines of the world's colliders as debug lines: a box's twelve edges, a sphere's three great
// circles. Trigger volumes and solid colliders take different colours; disabled ones and those
// on inactive objects are left out.

#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class World;
struct WorldShape;

using Segment = std::pair<Vector3, Vector3>;

inline const Color kTriggerOutline{0.2f, 1, 0.4f, 1};
inline const Color kColliderOutline{1, 0.75f, 0.2f, 1};

// The outline of one shape.
std::vector<Segment> OutlineSegments(const WorldShape& shape, int circleSegments = 24);
// Adds this frame's outline of every enabled collider on an active object; the number of
// colliders drawn.
int DrawColliderOutlines(World& world);

}  // namespace engine
