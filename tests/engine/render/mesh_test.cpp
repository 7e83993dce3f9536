#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/gl/batching.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

Mesh Quad() {
  Mesh m("quad");
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  m.SetTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

TEST(MeshTest, EveryChangeBumpsTheVersionAndBoundsFollowVertices) {
  Mesh m = Quad();
  uint64_t v = m.version();
  m.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_GT(m.version(), v);
  v = m.version();
  m.RecalculateNormals();
  EXPECT_GT(m.version(), v);
  EXPECT_EQ(m.bounds().center, Vector3(0.5f, 0.5f, 0));
  EXPECT_EQ(m.bounds().size(), Vector3(1, 1, 0));
  m.Clear();
  EXPECT_EQ(m.vertexCount(), 0);
  EXPECT_TRUE(m.triangles().empty());
}

TEST(MeshTest, NormalsPointToTheSideTheTrianglesAreClockwiseFrom) {
  // Seen from -z (looking along +z) the quad's triangles run clockwise, so it faces -z.
  Mesh m = Quad();
  m.RecalculateNormals();
  for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

// A UV sphere of `radius` around the origin, wound clockwise seen from outside.
Mesh Sphere(float radius) {
  const int S = 12, R = 8;
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int r = 0; r <= R; ++r) {
    const float phi = 3.14159265f * (float(r) / R - 0.5f);
    for (int s = 0; s <= S; ++s) {
      const float th = 6.2831853f * float(s) / S;
      v.push_back(
          Vector3(std::cos(phi) * std::cos(th), std::sin(phi), std::cos(phi) * std::sin(th)) *
          radius);
    }
  }
  for (int r = 0; r < R; ++r)
    for (int s = 0; s < S; ++s) {
      const int a = r * (S + 1) + s, b = a + S + 1;
      t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  Mesh m("sphere");
  m.SetVertices(v);
  m.SetTriangles(t);
  return m;
}

TEST(MeshTest, SmoothNormalsAreUnitLengthAndPointOutwardAtAnyScale) {
  // Face sums grow with the square of the size: at radius 0.01 they are around 1e-6 long.
  for (float radius : {100.0f, 1.0f, 0.01f, 1e-4f, 1e-9f}) {
    Mesh m = Sphere(radius);
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), m.vertices().size());
    for (size_t i = 0; i < m.normals().size(); ++i) {
      const Vector3 n = m.normals()[i];
      const Vector3 out = m.vertices()[i] / radius;
      EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << "radius " << radius << " vertex " << i;
      // The poles' copies sit on slivers and lean sideways; every other vertex faces out.
      if (std::fabs(out.y) < 0.99f) {
        EXPECT_GT(Vector3::Dot(n, out), 0.95f) << "radius " << radius << " vertex " << i;
      }
    }
  }
  // A vertex no triangle uses, and a triangle with no area, give zero normals.
  Mesh flat("flat");
  flat.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}});
  flat.SetTriangles({0, 1, 2});
  flat.RecalculateNormals();
  for (const Vector3& n : flat.normals()) EXPECT_EQ(n, Vector3::zero());
}

TEST(MeshTest, BadArraysAreRefusedAndLeaveTheMeshAsItWas) {
  Mesh m = Quad();
  const auto before = m.triangles();
  m.SetTriangles({0, 1, 7});  // past the vertices
  EXPECT_EQ(m.triangles(), before);
  m.SetTriangles({0, 1});  // not whole triangles
  EXPECT_EQ(m.triangles(), before);
  m.SetNormals({{0, 0, 1}});  // wrong length
  EXPECT_TRUE(m.normals().empty());
  EXPECT_FALSE(m.AddBlendShapeFrame("s", 100, {{0, 0, 0}}));
  EXPECT_EQ(m.blendShapeCount(), 0);
}

TEST(MeshTest, BlendShapesMixByWeightBetweenFrames) {
  Mesh m = Quad();
  const std::vector<Vector3> up(4, Vector3(0, 1, 0));
  const std::vector<Vector3> side(4, Vector3(2, 0, 0));
  ASSERT_TRUE(m.AddBlendShapeFrame("grow", 100, up));
  // Two frames: 0..50 reaches `side`, 50..100 goes on to 2 * side.
  ASSERT_TRUE(m.AddBlendShapeFrame("slide", 50, side));
  ASSERT_TRUE(m.AddBlendShapeFrame("slide", 100, {4, Vector3(4, 0, 0)}));
  EXPECT_FALSE(m.AddBlendShapeFrame("slide", 80, side));  // weights must rise
  EXPECT_EQ(m.blendShapeCount(), 2);
  EXPECT_EQ(m.GetBlendShapeIndex("slide"), 1);
  EXPECT_EQ(m.GetBlendShapeIndex("none"), -1);

  struct Case {
    float grow, slide;
    Vector3 vertex0;
  };
  const Case cases[] = {{0, 0, {0, 0, 0}},  {50, 0, {0, 0.5f, 0}}, {100, 25, {1, 1, 0}},
                        {0, 50, {2, 0, 0}}, {0, 75, {3, 0, 0}},    {200, 0, {0, 2, 0}}};
  for (const auto& c : cases) {
    std::vector<Vector3> v, n;
    m.ApplyBlendShapes({c.grow, c.slide}, v, n);
    EXPECT_EQ(v[0], c.vertex0) << c.grow << " " << c.slide;
  }
}

TEST(SkinnedMeshRendererTest, BakedMeshFollowsWeightsAndIgnoresBadIndices) {
  engine::testing::TestWorld world;
  auto mesh = std::make_shared<Mesh>(Quad());
  mesh->AddBlendShapeFrame("wide", 100, std::vector<Vector3>(4, Vector3(1, 0, 0)));
  auto* r = world.CreateObject("man")->AddComponent<SkinnedMeshRenderer>();
  r->SetSharedMesh(mesh);
  EXPECT_EQ(r->BakeMesh(), mesh);  // no weights: the mesh itself
  r->SetBlendShapeWeight(0, 50);
  r->SetBlendShapeWeight(3, 50);  // no such shape: logged and ignored
  EXPECT_EQ(r->GetBlendShapeWeight(0), 50);
  EXPECT_EQ(r->GetBlendShapeWeight(3), 0);
  auto baked = r->BakeMesh();
  EXPECT_EQ(baked->vertices()[0], Vector3(0.5f, 0, 0));
  EXPECT_EQ(r->BakeMesh(), baked);  // kept while nothing changes
  EXPECT_EQ(r->localBounds().center, Vector3(1, 0.5f, 0));
  EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0, 0));
}

TEST(SkinnedMeshRendererTest, RenderersAtTheSameWeightsShareOneBakedMeshAndBatch) {
  engine::testing::TestWorld world;
  auto mesh = std::make_shared<Mesh>(Quad());
  mesh->AddBlendShapeFrame("wide", 100, std::vector<Vector3>(4, Vector3(1, 0, 0)));
  mesh->AddBlendShapeFrame("tall", 100, std::vector<Vector3>(4, Vector3(0, 1, 0)));
  auto material = std::make_shared<Material>(Shader::Find("Standard"));
  SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  std::vector<SkinnedMeshRenderer*> men;
  for (int i = 0; i < 4; ++i) {
    auto* r = world.CreateObject("man")->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetSharedMaterial(material);
    men.push_back(r);
  }
  // Grades as the crowd sets them: two men at 50, one at 100, one at 50 then back to 0.
  men[0]->SetBlendShapeWeight(0, 50);
  men[1]->SetBlendShapeWeight(0, 50);
  men[1]->SetBlendShapeWeight(1, 0);  // an explicit zero weighs as a missing one
  men[2]->SetBlendShapeWeight(0, 100);
  men[3]->SetBlendShapeWeight(0, 50);
  men[3]->SetBlendShapeWeight(0, 0);
  EXPECT_EQ(men[0]->BakeMesh(), men[1]->BakeMesh());
  EXPECT_NE(men[0]->BakeMesh(), men[2]->BakeMesh());
  EXPECT_EQ(men[3]->BakeMesh(), mesh);
  EXPECT_EQ(men[0]->BakeMesh()->vertices()[0], Vector3(0.5f, 0, 0));
  EXPECT_EQ(men[2]->BakeMesh()->vertices()[0], Vector3(1, 0, 0));
  EXPECT_EQ(gl::BuildBatches(world, {0, 0, -10}, true).batches.size(), 3u);

  // A change of the source bakes anew, once for the men who share it.
  const auto before = men[0]->BakeMesh();
  std::vector<Vector3> moved = mesh->vertices();
  for (Vector3& v : moved) v.z += 2;
  mesh->SetVertices(moved);
  EXPECT_NE(men[0]->BakeMesh(), before);
  EXPECT_EQ(men[0]->BakeMesh(), men[1]->BakeMesh());
  EXPECT_EQ(men[1]->BakeMesh()->vertices()[0], Vector3(0.5f, 0, 2));

  // Moving to another man's grade joins his mesh.
  men[1]->SetBlendShapeWeight(0, 100);
  EXPECT_EQ(men[1]->BakeMesh(), men[2]->BakeMesh());
  EXPECT_EQ(men[1]->BakeMesh()->vertices()[0], Vector3(1, 0, 2));
}

}  // namespace
}  // namespace engine
