/*
 * Checks how materials get their defaults from a shader, store changes and compare with each
 * other, and how a renderer moves from a shared material to one of its own. The plain material
 * tests need no world. The renderer tests do, as components live on its objects: reading
 * sharedMaterial leaves the renderer's material as it is, while calling material gives the
 * renderer a private copy that then takes the shared one's place.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(ShaderTest, FindsKnownNamesAndRefusesOthers) {
  for (const char* name :
       {"Standard", "Unlit/Color", "Unlit/Texture", "UI/Default", "Sprites/Default"}) {
    const Shader* s = Shader::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->name(), name);
  }
  // Capturing starts after the valid lookups, so the entry checked below comes from the refused
  // name.
  engine::testing::LogCapture log;
  EXPECT_EQ(Shader::Find("Legacy/Bumped"), nullptr);
  ASSERT_FALSE(log.entries.empty());
  EXPECT_NE(log.entries.back().message.find("Legacy/Bumped"), std::string::npos);
}

TEST(MaterialTest, StandardDefaults) {
  Material m(Shader::Find("Standard"));
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_EQ(m.mainTexture(), Texture2D::whiteTexture());
  const std::pair<const char*, float> floats[] = {
      {"_Mode", 0},      {"_SrcBlend", 1},      {"_DstBlend", 0}, {"_ZWrite", 1},
      {"_Cutoff", 0.5f}, {"_Glossiness", 0.5f}, {"_Metallic", 0}};
  for (auto [name, value] : floats) {
    EXPECT_TRUE(m.HasProperty(name)) << name;
    EXPECT_EQ(m.GetFloat(name), value) << name;
  }
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
  EXPECT_EQ(m.renderQueue(), 2000);
  // A missing property reads as 0, the same as a real property set to 0. Only HasProperty tells
  // them apart.
  EXPECT_FALSE(m.HasProperty("_Nope"));
  EXPECT_EQ(m.GetFloat("_Nope"), 0);
}

TEST(MaterialTest, RenderQueueFollowsTheShaderUntilSet) {
  Material sprite(Shader::Find("Sprites/Default"));
  EXPECT_EQ(sprite.renderQueue(), 3000);
  Material m(Shader::Find("Standard"));
  m.SetRenderQueue(2450);
  EXPECT_EQ(m.renderQueue(), 2450);
  // A queue of -1 removes the override, so the shader's own 2000 shows again.
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.renderQueue(), 2000);
}

TEST(MaterialTest, PropertiesKeywordsAndTextureSlots) {
  Material m("Standard");
  const uint64_t v0 = m.version();
  m.SetTextureOffset("_MainTex", {0.25f, -1});
  m.SetTextureScale("_MainTex", {2, 3});
  m.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_GT(m.version(), v0);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, -1));
  EXPECT_EQ(m.mainTextureScale(), Vector2(2, 3));
  EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  m.DisableKeyword("_ALPHABLEND_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  // A new texture slot keeps the offset it was given before any texture.
  m.SetTextureOffset("_BumpMap", {1, 1});
  EXPECT_TRUE(m.HasProperty("_BumpMap"));
  EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(1, 1));
}

TEST(MaterialTest, DrawsLikeComparesEverythingButOptionallyTheMainColour) {
  Material a("Standard"), b("Standard");
  EXPECT_TRUE(a.DrawsLike(b));
  b.SetColor(Color::red());
  EXPECT_FALSE(a.DrawsLike(b));
  // Passing true leaves the main colour out of the comparison, so red and white match. The
  // glossiness of 0.9 against the default 0.5 still counts as a difference.
  EXPECT_TRUE(a.DrawsLike(b, true));
  b.SetFloat("_Glossiness", 0.9f);
  EXPECT_FALSE(a.DrawsLike(b, true));
}

// Each test gets a new fixture and so an empty world, which holds the objects it creates.
class RendererMaterialTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
};

TEST_F(RendererMaterialTest, InstancePerRendererLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>(Shader::Find("Standard"));
  shared->name = "Body";
  auto* r1 = world.CreateObject("a")->AddComponent<MeshRenderer>();
  auto* r2 = world.CreateObject("b")->AddComponent<MeshRenderer>();
  r1->SetSharedMaterial(shared);
  r2->SetSharedMaterial(shared);

  // The first call makes the copy and installs it on r1 alone, so colouring it must not reach r2
  // or the shared material.
  auto own = r1->material();
  own->SetColor(Color::red());
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Body (Instance)");
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(r2->sharedMaterial(), shared);
  // The instance is kept: asking again gives the same one, and it is now the shared material.
  EXPECT_EQ(r1->material(), own);
  EXPECT_EQ(r1->sharedMaterial(), own);
  // Giving a new shared material drops the instance.
  r1->SetSharedMaterial(shared);
  // The local pointer keeps the old instance alive, so a new one cannot reuse its address and look
  // equal by chance.
  EXPECT_NE(r1->material(), own);
}

TEST_F(RendererMaterialTest, RendererWithoutMaterialGetsAStandardOne) {
  auto* r = world.CreateObject("a")->AddComponent<MeshRenderer>();
  // Must be read before material(), which creates a Standard material when there is none.
  EXPECT_EQ(r->sharedMaterial(), nullptr);
  auto m = r->material();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader()->name(), "Standard");
}

TEST_F(RendererMaterialTest, WorldBoundsFollowTheTransform) {
  SceneObject* go = world.CreateObject("box");
  auto mesh = std::make_shared<Mesh>();
  // Two opposite corners are enough, because mesh bounds come from vertices and need no triangles.
  mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<MeshRenderer>();
  go->transform()->SetPosition({10, 0, 0});
  go->transform()->SetLocalScale({2, 1, 1});
  go->transform()->SetEulerAngles({0, 90, 0});
  const Bounds b = r->bounds();
  EXPECT_EQ(b.center, Vector3(10, 0, 0));
  // The half sizes (1, 1, 1) become (2, 1, 1) by scale, and the quarter turn about y swaps x and
  // z, giving (1, 1, 2).
  EXPECT_EQ(b.extents, Vector3(1, 1, 2));
}

}  // namespace
}  // namespace engine
