// The sea's surface without the parts that stand inside the track's base.

#include <gtest/gtest.h>

#include "content/kit/blocks.h"
#include "content/main/sea.h"
#include "engine/render/mesh.h"
#include "game/math/msh.h"
#include "tests/support/test_world.h"

namespace crowdpull::content {
namespace {

using namespace engine;

bool Inside(const SeaHole& o, float x, float z) {
  return x > o.x0 && x < o.x1 && z > o.z0 && z < o.z1;
}

// How many of the mesh's triangles hold the point (seen from above).
int Covering(const Mesh& mesh, float x, float z) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  int n = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 a = v[size_t(t[i])], b = v[size_t(t[i + 1])], c = v[size_t(t[i + 2])];
    const auto side = [&](const Vector3& p, const Vector3& q) {
      return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
    };
    const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) ++n;
  }
  return n;
}

TEST(SeaSurfaceTest, CoversTheSquareOnceOutsideItsHolesAndKeepsTheRipplesInPlace) {
  constexpr float kSize = 200, kTop = 0.05f;
  // Two holes in a row along z (two track tiles with a gap) and one off to the side.
  const std::vector<SeaHole> holes = {{-7, -40, 7, 9}, {-7, 10.5f, 7, 60}, {30, -5, 45, 5}};
  Mesh sea("Sea");
  SeaSurface(sea, kSize, kTop, holes);
  Mesh box("Box");
  Msh::Box(box, {kSize, 0.1f, kSize});
  // The whole box's top face: its corner at -x -z and the uv steps along x and z.
  Vector2 uv00{}, du{}, dv{};
  for (size_t i = 0; i < box.vertices().size(); ++i) {
    const Vector3& p = box.vertices()[i];
    if (box.normals()[i].y < 0.5f) continue;
    if (p.x < 0 && p.z < 0) uv00 = box.uv()[i];
    if (p.x > 0 && p.z < 0) du = box.uv()[i];
    if (p.x < 0 && p.z > 0) dv = box.uv()[i];
  }
  du = du - uv00;
  dv = dv - uv00;
  for (size_t i = 0; i < sea.vertices().size(); ++i) {
    const Vector3& p = sea.vertices()[i];
    EXPECT_FLOAT_EQ(p.y, kTop);
    EXPECT_FLOAT_EQ(sea.normals()[i].y, 1);
    const Vector2 want = uv00 + du * (p.x / kSize + 0.5f) + dv * (p.z / kSize + 0.5f);
    EXPECT_NEAR(sea.uv()[i].x, want.x, 1e-5f) << p.x << ", " << p.z;
    EXPECT_NEAR(sea.uv()[i].y, want.y, 1e-5f) << p.x << ", " << p.z;
  }
  // Points on a grid that misses the holes' edges: one triangle over each outside a hole, none
  // inside one.
  for (float x = -99.3f; x < 100; x += 2.1f)
    for (float z = -99.7f; z < 100; z += 1.3f) {
      const bool holed = std::any_of(holes.begin(), holes.end(),
                                     [&](const SeaHole& o) { return Inside(o, x, z); });
      EXPECT_EQ(Covering(sea, x, z), holed ? 0 : 1) << x << ", " << z;
    }
  // Every triangle is wound as the box's top face is (drawn from above, not culled).
  const auto up = [](const Mesh& m, size_t i) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    const Vector3 a = v[size_t(t[i])];
    return Vector3::Cross(v[size_t(t[i + 1])] - a, v[size_t(t[i + 2])] - a).y;
  };
  float boxTop = 0;
  for (size_t i = 0; i + 2 < box.triangles().size(); i += 3)
    if (box.normals()[size_t(box.triangles()[i])].y > 0.5f) boxTop = up(box, i);
  ASSERT_NE(boxTop, 0);
  for (size_t i = 0; i + 2 < sea.triangles().size(); i += 3)
    EXPECT_GT(up(sea, i) * boxTop, 0) << "triangle " << i / 3;
}

TEST(SeaSurfaceTest, HolesAreTheActiveCoversThroughTheSurfaceInsetAndNothingElse) {
  engine::testing::TestWorld world;
  world.SetPresenting(true);
  Transform* tiles = world.CreateObject("Tiles")->transform();
  tiles->SetPosition({5, 0, 100});
  auto cover = [&](const char* name, Vector3 min, Vector3 max) {
    SceneObject* block = kit::Block(tiles, name, min, max, Color::white());
    block->AddComponent<SeaCover>();
    return block;
  };
  cover("Through", {-7, -4, 0}, {7, -0.5f, 50});
  cover("Above", {-7, -2, 60}, {7, -0.5f, 70});  // stands clear of the surface at -3
  SceneObject* hidden = cover("Inactive", {-7, -4, 80}, {7, -0.5f, 90});
  hidden->SetActive(false);
  kit::Block(tiles, "NoCover", {20, -4, 0}, {30, 0, 10}, Color::white());
  const Vector3 sea{12, -3.05f, 300};
  const std::vector<SeaHole> holes = SeaHolesAt(world, sea, -3, 0.25f);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].x0, 5 - 7 + 0.25f - 12, 1e-4f);
  EXPECT_NEAR(holes[0].x1, 5 + 7 - 0.25f - 12, 1e-4f);
  EXPECT_NEAR(holes[0].z0, 100 + 0.25f - 300, 1e-4f);
  EXPECT_NEAR(holes[0].z1, 150 - 0.25f - 300, 1e-4f);
  hidden->SetActive(true);
  EXPECT_EQ(SeaHolesAt(world, sea, -3, 0.25f).size(), 2u);
}

}  // namespace
}  // namespace crowdpull::content
