#pragma once
// The sea's surface around its object, left out where something solid stands in it. The track's
// base reaches down through the sea: the sea under it is hidden from every view, but drawn as a
// whole square it would still be rasterised and depth-tested there every frame (about half the
// sea's pixels behind a running view, at four samples each with multisampling).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {
class Mesh;
}

namespace crowdpull::content {

// Marks a solid block that stands in the sea (its renderer's bounds reach through the surface):
// the sea leaves out the part inside it.
class SeaCover : public engine::Behaviour {
 protected:
  void OnAddedToObject() override { listing_.Join(this); }

 private:
  engine::Listing<SeaCover> listing_;
};

// An area of the surface to leave out, in the sea object's own x and z.
struct SeaHole {
  float x0, z0, x1, z1;
  bool operator==(const SeaHole&) const = default;
  bool operator<(const SeaHole& o) const;
};

// A flat square of side `size` about the origin at height `top`, facing up, without `holes`;
// its texture coordinates are those of the top face of Msh::Box's box of that size, so the
// ripples lie where they would on the whole square. Its material should have no highlight: the
// pieces' corners lie near the camera, where a highlight worked out per vertex would show.
void SeaSurface(engine::Mesh& mesh, float size, float top, const std::vector<SeaHole>& holes);

// The holes of the sea at `seaPosition`, whose surface lies at `top` (world height): the active
// covers' footprints that reach through it, shrunk by `inset` on each side so their walls always
// hide the hole's edge. Sorted, so an unchanged set compares equal.
std::vector<SeaHole> SeaHolesAt(engine::World& world, const engine::Vector3& seaPosition, float top,
                                float inset);

}  // namespace crowdpull::content
