// Procedural meshes: counts, closed and outward-facing surfaces, texture coordinates, placement
// and the components that build them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/math/msh.h"
#include "game/math/primitive_shape.h"
#include "game/math/rot_model.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

// Six times the enclosed volume, by the triangles' signed tetrahedra from the origin: positive
// when the triangles face outward.
double SignedVolume6(const Mesh& m) {
  // Each term below is the scalar triple product a · (b × c) of one triangle. The sum equals the
  // volume only for a closed surface, where the parts outside the solid cancel; a hole or a
  // flipped triangle shifts it.
  double sum = 0;
  const auto& v = m.vertices();
  const auto& t = m.triangles();
  // Comparing i + 2 with the size avoids the unsigned wrap that size() - 2 would give on an empty
  // index list, so an empty mesh yields 0.
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3& a = v[size_t(t[i])];
    const Vector3& b = v[size_t(t[i + 1])];
    const Vector3& c = v[size_t(t[i + 2])];
    // The casts carry the products and the running sum in double, so adding up thousands of small
    // float terms doesn't eat into the narrow tolerance the volume checks use.
    sum += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
           double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
           double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
  }
  return sum;
}

// Every triangle's face normal points away from the centre (for star-shaped solids around it).
int InwardFaces(const Mesh& m, const Vector3& centre) {
  int inward = 0;
  const auto& v = m.vertices();
  const auto& t = m.triangles();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3& a = v[size_t(t[i])];
    const Vector3& b = v[size_t(t[i + 1])];
    const Vector3& c = v[size_t(t[i + 2])];
    // Left unnormalised: its length is twice the triangle's area, which lets the next line
    // recognise collapsed triangles, and only its sign matters after that.
    const Vector3 n = Vector3::Cross(b - a, c - a);
    if (n.sqrMagnitude() < 1e-12f) continue;  // degenerate pole triangles
    // The centroid stands for the whole face. This is valid only if every face is visible from the
    // centre, so a torus, whose inner faces look towards its middle, can't be tested this way.
    if (Vector3::Dot(n, (a + b + c) / 3 - centre) < 0) ++inward;
  }
  return inward;
}

// Both ends are inclusive, and a mesh with no texture coordinates passes, so cases with hasUv
// false can keep the default uvInUnitSquare.
bool UvsInRange(const Mesh& m) {
  for (const Vector2& uv : m.uv())
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
  return true;
}

// One row of the builder table. The two last fields have defaults, so a row names them only when
// it departs from them.
struct Built {
  const char* name;
  std::function<void(Mesh&)> build;
  // Indices count three per triangle: the box's 36 are 12 triangles over 24 vertices, four for
  // each of its six faces. In the flat forms both numbers are equal, because no vertex is shared.
  size_t vertices, indices;
  double volume;  // the solid's exact volume (0: skip); the faceted mesh comes under it
  bool hasUv;
  // Coarse solids need a lower bound: a plain icosahedron fills only about 0.605 of its sphere,
  // hence 0.6 for the 12-vertex icospheres, while 32 segments around a cylinder keep over 0.99.
  double minFraction = 0.9;  // how much of that volume the facets keep at least
  bool uvInUnitSquare = true;
};

TEST(Msh, BuildersCountsVolumesAndUvs) {
  const double pi = 3.14159265358979;
  // The expected volumes are the smooth solids' formulas. The sector, for example, has radius 2,
  // height 1 and a 90 degree span, so pi * 4 / 4. Icosphere levels 0 and 1 expect the same 12
  // vertices, and each level after that has four times the triangles: 60, 240, 960 indices.
  const std::vector<Built> cases{
      {"box",
       [](Mesh& m) {
         Msh::Box(m, {1, 2, 3});
       },
       24, 36, 6, true},
      {"cone", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, true); }, 130, 372, pi * 0.25 / 3, true},
      {"flat cone", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, false); }, 372, 372, pi * 0.25 / 3,
       true},
      {"cylinder", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0.5f, 2, true); }, 130, 372, pi * 0.25 * 2,
       true},
      {"uv sphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, true); }, 559, 2880,
       4 * pi * 0.125 / 3, true},
      {"flat uv sphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, false); }, 2880, 2880,
       4 * pi * 0.125 / 3, true},
      {"icosphere 1", [](Mesh& m) { Msh::IcoSphere(m, 1, 1); }, 12, 60, 4 * pi / 3, false, 0.6},
      {"icosphere 0", [](Mesh& m) { Msh::IcoSphere(m, 0, 1); }, 12, 60, 4 * pi / 3, false, 0.6},
      {"icosphere 2", [](Mesh& m) { Msh::IcoSphere(m, 2, 1); }, 42, 240, 4 * pi / 3, false, 0.85},
      {"icosphere 3", [](Mesh& m) { Msh::IcoSphere(m, 3, 1); }, 162, 960, 4 * pi / 3, false},
      {"torus", [](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, true); }, 637, 3456,
       2 * pi * pi * 0.5 * 0.125 * 0.125, true},
      {"flat torus", [](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, false); }, 3456, 3456,
       2 * pi * pi * 0.5 * 0.125 * 0.125, true},
      {"lathe",
       [](Mesh& m) {
         // Two points give three bands once the ends are closed to the axis: bottom cap, wall and
         // top cap. With 8 segments and two triangles per quad that makes 8 * 3 * 2 * 3 = 144
         // indices.
         const std::vector<Vector2> prof{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
         Msh::RotModel(m, true, true, 8, prof, Tf());
       },
       144, 144, 0, true},
      {"road",
       [](Mesh& m) {
         // Three points with a bend, so the road has two stretches of different direction as well
         // as its two ends.
         const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 5}, {3, 0, 9}};
         Msh::Road(m, false, path, {}, {2, 0.5f});
       },
       60, 60, 0, true, 0.9, false},  // the end caps' v runs past 1, for a repeating texture
      {"sector", [](Mesh& m) { Msh::SectorSegment(m, 2, 1, 0, 90, 90, 6, false); }, 84, 84,
       pi * 4 / 4, false},
      {"segment", [](Mesh& m) { Msh::SectorSegment(m, 2, 1, 0, 90, 180, 8, true); }, 102, 102,
       pi * 4 / 2, false},
  };
  for (const Built& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh m;
    c.build(m);
    EXPECT_EQ(m.vertices().size(), c.vertices);
    EXPECT_EQ(m.triangles().size(), c.indices);
    // Normals are stored per vertex, so their count must match exactly; texture coordinates either
    // match as well or are absent altogether.
    EXPECT_EQ(m.normals().size(), m.vertices().size());
    EXPECT_EQ(m.uv().size(), c.hasUv ? m.vertices().size() : 0u);
    if (c.uvInUnitSquare) {
      EXPECT_TRUE(UvsInRange(m));
    }
    const double vol = SignedVolume6(m) / 6;
    // Rows with volume 0 skip the bounds below, which leaves this sign as their only check on the
    // winding.
    EXPECT_GT(vol, 0) << "faces point inward";
    if (c.volume > 0) {
      // The small excess allows for float rounding in solids whose facets are exact, such as the
      // box, whose volume should come out at 6 itself.
      EXPECT_LE(vol, c.volume * 1.0001);
      EXPECT_GT(vol, c.volume * c.minFraction);
    }
  }
}

// Two separate properties are checked: the winding of the triangles, by InwardFaces, and then the
// stored normals against that winding. Each solid here is centred on the origin and star-shaped
// around it, as InwardFaces requires.
TEST(Msh, NormalsPointOutward) {
  struct Solid {
    const char* name;
    std::function<void(Mesh&)> build;
  };
  for (const Solid& s :
       std::vector<Solid>{{"box",
                           [](Mesh& m) {
                             Msh::Box(m, {1, 1, 1});
                           }},
                          {"cone", [](Mesh& m) { Msh::Cone(m, 16, 1, 0.5f, 1, true); }},
                          {"uv sphere", [](Mesh& m) { Msh::UvSphere(m, 12, 8, 1, true); }},
                          {"icosphere", [](Mesh& m) { Msh::IcoSphere(m, 3, 1); }},
                          {"lathe", [](Mesh& m) {
                             // Narrow at both ends and widest at y = 0, so the walls slope both up
                             // and down and still face away from the origin.
                             const std::vector<Vector2> prof{{0.3f, -1}, {1, 0}, {0.3f, 1}};
                             Msh::RotModel(m, true, false, 12, prof, Tf());
                           }}}) {
    SCOPED_TRACE(s.name);
    Mesh m;
    s.build(m);
    EXPECT_EQ(InwardFaces(m, {0, 0, 0}), 0);
    // Stored normals agree with the winding: each vertex normal leans the way its faces face.
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    const auto& n = m.normals();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3 face = Vector3::Cross(v[size_t(t[i + 1])] - v[size_t(t[i])],
                                          v[size_t(t[i + 2])] - v[size_t(t[i])]);
      // A collapsed triangle has no direction to compare with, so it is passed over as in
      // InwardFaces.
      if (face.sqrMagnitude() < 1e-12f) continue;
      // All three corners are tested. The slightly negative limit accepts a normal that rounding
      // leaves just past perpendicular to its face.
      for (int k = 0; k < 3; ++k)
        ASSERT_GT(Vector3::Dot(face, n[size_t(t[i + k])]), -1e-6f) << "triangle " << i / 3;
    }
  }
}

TEST(Msh, FlatFormsCarryTheirFaceNormals) {
  // Flat (unshared) forms write their face normals directly: they must equal what the engine
  // recomputes from the triangles.
  for (const auto& build : std::vector<std::function<void(Mesh&)>>{
           [](Mesh& m) { Msh::Cone(m, 12, 1, 0.3f, 2, false); },
           [](Mesh& m) { Msh::UvSphere(m, 10, 6, 1, false); },
           [](Mesh& m) { Msh::Torus(m, 10, 6, 1, 0.3f, false); },
           [](Mesh& m) { Msh::SectorSegment(m, 2, 1, 0, 0, 120, 5, false); },
           [](Mesh& m) {
             const std::vector<Vector3> path{{0, 0, 0}, {0, 0, 5}, {3, 0, 9}};
             Msh::Road(m, true, path, {}, {2, 0.5f});
           }}) {
    Mesh m;
    build(m);
    // A copy is recomputed so that the normals the builder wrote stay in m for the comparison.
    Mesh recomputed = m;
    recomputed.RecalculateNormals();
    // This must stop the test on a mismatch, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(m.normals().size(), recomputed.normals().size());
    for (size_t i = 0; i < m.normals().size(); ++i)
      ASSERT_EQ(m.normals()[i], recomputed.normals()[i]) << i;
  }
}

TEST(Msh, SpotValues) {
  Mesh box;
  Msh::Box(box, {1, 1, 1});
  // A unit box is centred on the origin, so its corners lie at half the size on each axis.
  EXPECT_EQ(box.vertices()[0], Vector3(-0.5f, -0.5f, 0.5f));
  EXPECT_EQ(box.uv()[0], Vector2(0, 0.33333334f));
  EXPECT_EQ(box.normals()[0], Vector3(-1, 0, 0));
  EXPECT_EQ(box.uv()[13], Vector2(0.25f, 1));

  Mesh sphere;
  Msh::UvSphere(sphere, 32, 16, 0.75f, true);
  const auto& sv = sphere.vertices();
  // The poles are the last two vertices, bottom before top; code that relies on this order would
  // break if the builder wrote them elsewhere.
  EXPECT_EQ(sv[sv.size() - 2], Vector3(0, -0.75f, 0));
  EXPECT_EQ(sv.back(), Vector3(0, 0.75f, 0));
  for (const Vector3& p : sv) ASSERT_NEAR(p.magnitude(), 0.75f, 1e-5);

  Mesh ico;
  Msh::IcoSphere(ico, 4, 2);
  // Splitting every triangle in four turns V vertices into 4V - 6, so the levels run 12, 42, 162,
  // 642. The split points must also be pushed out to the radius, which the next loop checks.
  EXPECT_EQ(ico.vertices().size(), 642u);
  for (const Vector3& p : ico.vertices()) ASSERT_NEAR(p.magnitude(), 2, 1e-5);

  Mesh torus;
  Msh::Torus(torus, 48, 12, 0.5f, 0.125f, true);
  // The first vertex is the outermost point on +X: ring radius 0.5 plus tube radius 0.125.
  EXPECT_EQ(torus.vertices()[0], Vector3(0.625f, 0, 0));
  // The smooth torus leaves its normals as long as the tube radius instead of unit length. UpdTf
  // brings them to length 1, as UpdTfPlacesVerticesAndNormals checks.
  EXPECT_NEAR(torus.normals()[5].magnitude(), 0.125f, 1e-5);

  Mesh tip;
  Msh::Cone(tip, 32, 0.5f, 0, 1, true);
  // A zero top radius keeps the full vertex layout, so a pointed cone has the same 130 vertices as
  // a cylinder, and 129 is the last of them.
  EXPECT_EQ(tip.vertices()[1], Vector3(0, 0.5f, 0));  // the top ring collapses onto the axis
  EXPECT_EQ(tip.vertices()[129], Vector3(0, 0.5f, 0));

  // The lathe's v runs 0 to 1 over the profile, spaced by length with isDisUv.
  const std::vector<Vector2> prof{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
  for (bool byDistance : {true, false}) {
    Mesh lathe;
    Msh::RotModel(lathe, true, byDistance, 8, prof, Tf());
    // Each bound starts at the opposite end of the range, so the loop has to find real values near
    // 0 and 1 to move them there.
    float lo = 1, hi = 0;
    for (const Vector2& uv : lathe.uv()) {
      lo = std::min(lo, uv.y);
      hi = std::max(hi, uv.y);
    }
    EXPECT_FLOAT_EQ(lo, 0);
    EXPECT_FLOAT_EQ(hi, 1);
    // The first ring pair (the bottom cap, 0.5 of a profile 2 long) ends at v = 0.25 by length,
    // at 1/3 when evenly spaced.
    EXPECT_NEAR(lathe.uv()[1].y, byDistance ? 0.25f : 1.0f / 3, 1e-5);
  }
}

TEST(Msh, RefusedCountsLeaveTheMeshEmpty) {
  struct Refused {
    const char* name;
    std::function<bool(Mesh&)> build;
  };
  // The low counts sit just under the smallest accepted ones, 3 around and 2 rings. The icosphere
  // row tests the upper end instead, where the triangle count would grow fourfold per level.
  for (const Refused& r : std::vector<Refused>{
           {"cone 2", [](Mesh& m) { return Msh::Cone(m, 2, 1, 1, 1, true); }},
           {"sphere rings 1", [](Mesh& m) { return Msh::UvSphere(m, 8, 1, 1, true); }},
           {"sphere segments 2", [](Mesh& m) { return Msh::UvSphere(m, 2, 8, 1, false); }},
           {"torus tube 2", [](Mesh& m) { return Msh::Torus(m, 8, 2, 1, 0.2f, true); }},
           {"ico 12", [](Mesh& m) { return Msh::IcoSphere(m, 12, 1); }},
           {"lathe 2",
            [](Mesh& m) {
              const std::vector<Vector2> prof{{1, 0}, {1, 1}};
              return Msh::RotModel(m, false, true, 2, prof, Tf());
            }},
           {"sector 0", [](Mesh& m) { return Msh::SectorSegment(m, 1, 1, 0, 0, 90, 0, false); }},
       }) {
    Mesh m;
    // The mesh starts out filled, so finding it empty afterwards proves that the refused call
    // cleared it.
    Msh::Box(m, {1, 1, 1});
    EXPECT_FALSE(r.build(m)) << r.name;
    EXPECT_TRUE(m.vertices().empty()) << r.name;
    EXPECT_TRUE(m.triangles().empty()) << r.name;
  }
  Mesh m;
  Msh::Box(m, {1, 1, 1});
  const std::vector<Vector3> single{{0, 0, 0}};
  // Road differs from the builders above: it returns false for a single point but leaves the old
  // contents, here the box's 24 vertices.
  EXPECT_FALSE(Msh::Road(m, false, single, {}, {1, 1}));
  EXPECT_EQ(m.vertices().size(), 24u);  // a road of one point changes nothing
  // Minimum counts do build.
  EXPECT_TRUE(Msh::UvSphere(m, 3, 2, 1, true));
  EXPECT_GT(SignedVolume6(m), 0);
}

TEST(Msh, UpdTfPlacesVerticesAndNormals) {
  Mesh m;
  Msh::Torus(m, 8, 6, 1, 0.25f, true);
  // Taken by value, because UpdTf rewrites the mesh's own list in place.
  const std::vector<Vector3> before = m.vertices();
  Msh::UpdTf(m, Tf());
  EXPECT_EQ(m.vertices(), before);
  for (const Vector3& n : m.normals()) ASSERT_NEAR(n.magnitude(), 1, 1e-5);

  Msh::Box(m, {1, 1, 1});
  // The uneven scale matters: vertices take scale, rotation and translation in that order, whereas
  // the normal must still come out with length 1 and unmoved.
  Msh::UpdTf(m, Tf({10, 0, 0}, Vector3{0, 90, 0}, {2, 1, 1}));
  // Vertex 0 (-0.5, -0.5, 0.5): scaled to (-1, -0.5, 0.5), turned to (0.5, -0.5, 1), moved.
  EXPECT_EQ(m.vertices()[0], Vector3(10.5f, -0.5f, 1));
  EXPECT_EQ(m.normals()[0], Vector3(0, 0, 1));  // -X turned a quarter about Y
}

TEST(Msh, InitBindsOnceAndKeepsMaterials) {
  engine::testing::TestWorld world;
  SceneObject* go = world.CreateObject("shape");
  auto* filter = go->AddComponent<MeshFilter>();
  auto* renderer = go->AddComponent<MeshRenderer>();
  std::shared_ptr<Mesh> mesh;
  // The pointer goes in null: Init creates the mesh, hands it to the filter and gives the renderer
  // a material because it has none.
  Msh::Init(mesh, go);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(filter->sharedMesh(), mesh);
  ASSERT_TRUE(renderer->sharedMaterial());
  const auto material = renderer->sharedMaterial();
  // Kept to compare identity: a second Init must reuse both the mesh and the material, not make
  // new ones.
  const auto first = mesh;
  Msh::Init(mesh, go);
  EXPECT_EQ(mesh, first);
  EXPECT_EQ(renderer->sharedMaterial(), material);

  SceneObject* other = world.CreateObject("own material");
  other->AddComponent<MeshFilter>();
  auto* own = other->AddComponent<MeshRenderer>();
  const auto mine = std::make_shared<Material>("Standard");
  // A material set beforehand must survive Init, which only fills an empty slot.
  own->SetSharedMaterial(mine);
  std::shared_ptr<Mesh> otherMesh;
  Msh::Init(otherMesh, other);
  EXPECT_EQ(own->sharedMaterial(), mine);

  // No components: a clear log entry, nothing added, and the mesh can still be built.
  SceneObject* bare = world.CreateObject("bare");
  engine::testing::LogCapture log;
  std::shared_ptr<Mesh> bareMesh;
  Msh::Init(bareMesh, bare);
  const std::vector<std::string> errors = log.Messages(LogType::Error);
  EXPECT_TRUE(bareMesh);
  EXPECT_EQ(bare->GetComponent<MeshFilter>(), nullptr);
  // Two errors are expected for an object that has neither component, the first of them naming the
  // filter.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("MeshFilter"), std::string::npos);
}

TEST(PrimitiveShape, RebuildsEveryFrameFromItsFields) {
  engine::testing::TestWorld world;
  SceneObject* go = world.CreateObject("primitive");
  go->AddComponent<MeshFilter>();
  go->AddComponent<MeshRenderer>();
  auto* shape = go->AddComponent<PrimitiveShape>();
  // The component builds its mesh during the frame step, so every edit below needs another Step
  // before its result can be read.
  world.Step(1.0f / 60);
  ASSERT_TRUE(shape->mesh);
  EXPECT_EQ(shape->mesh->vertexCount(), 24);
  EXPECT_EQ(shape->mesh->vertices()[0], Vector3(-0.5f, -0.5f, 0.5f));
  EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh(), shape->mesh);

  // Holds the first mesh so the loop can tell rewriting in place from replacement, which would
  // leave other holders with a stale mesh.
  const auto mesh = shape->mesh;
  struct Edit {
    PrimitiveShapeType type;
    int vertices;
  };
  for (const Edit& e :
       {Edit{PrimitiveShapeType::Cone, 130}, Edit{PrimitiveShapeType::Cylinder, 130},
        Edit{PrimitiveShapeType::UvSphere, 559}, Edit{PrimitiveShapeType::IcoSphere, 42},
        Edit{PrimitiveShapeType::Torus, 637}}) {
    shape->type = e.type;
    world.Step(1.0f / 60);
    EXPECT_EQ(shape->mesh->vertexCount(), e.vertices) << static_cast<int>(e.type);
    EXPECT_EQ(shape->mesh, mesh) << "the same mesh is rewritten";
  }
  shape->type = PrimitiveShapeType::Box;
  shape->t = Tf({0, 3, 0});
  world.Step(1.0f / 60);
  EXPECT_EQ(shape->mesh->vertices()[0], Vector3(-0.5f, 2.5f, 0.5f));  // placed afresh, not twice
  // A second frame with unchanged fields must give the same place. If the transform were applied
  // to the already placed vertices, y would reach 5.5.
  world.Step(1.0f / 60);
  EXPECT_EQ(shape->mesh->vertices()[0], Vector3(-0.5f, 2.5f, 0.5f));
}

TEST(RotModel, UpdateMeshBuildsTheLathe) {
  engine::testing::TestWorld world;
  SceneObject* go = world.CreateObject("vase");
  go->AddComponent<MeshFilter>();
  go->AddComponent<MeshRenderer>();
  auto* lathe = go->AddComponent<RotModel>();
  // Called directly, with no world step: this component's mesh is built on request.
  lathe->UpdateMesh();
  ASSERT_TRUE(lathe->mesh);
  EXPECT_EQ(lathe->mesh->triangles().size(), 144u);
  lathe->n = 16;
  lathe->t = Tf({0, 1, 0});
  lathe->UpdateMesh();
  // Twice the 144 indices above, as n = 16 doubles the segments; the second call replaces the
  // first mesh's contents.
  EXPECT_EQ(lathe->mesh->triangles().size(), 288u);
  float lowest = 10;
  for (const Vector3& v : lathe->mesh->vertices()) lowest = std::min(lowest, v.y);
  // The untransformed lathe reaches down to -0.5, and t lifts it by 1.
  EXPECT_FLOAT_EQ(lowest, 0.5f);
}

}  // namespace
}  // namespace crowdpull
