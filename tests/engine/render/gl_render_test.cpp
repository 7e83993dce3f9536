#include <gtest/gtest.h>

#include "gl_fixture.h"

namespace engine::testing {
namespace {

const Color32 kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 255, 0);

// Sets the blend factors, depth write and queue together, since the tests below depend on their
// combination. Factors 1 and 0 replace the colour already there, while 5 and 10 mix by source
// alpha.
void SetMode(Material& m, int src, int dst, bool zWrite, int queue) {
  m.SetFloat("_SrcBlend", float(src));
  m.SetFloat("_DstBlend", float(dst));
  m.SetFloat("_ZWrite", zWrite ? 1.0f : 0.0f);
  m.SetRenderQueue(queue);
}

using GlRenderTest = GlTest;

TEST_F(GlRenderTest, UnlitQuadCoversItsProjectionAndNothingElse) {
  MakeCamera();
  AddQuad({0, 0, 0}, 2, Unlit(Color::red()));
  Frame();
  EXPECT_TRUE(Near(PixelAt({0, 0, 0}), kRed));
  EXPECT_TRUE(Near(Pixel(1, 1), kBlue));
  EXPECT_TRUE(Near(Pixel(kSize - 2, kSize - 2), kBlue));
  // Just inside and just outside the right and top edges.
  const Vector3 corner = camera_->WorldToScreenPoint({1, 1, 0});
  // The two-pixel margin keeps the checks clear of rounding at the edge. The outside checks use
  // the middle row or column, where only the one edge being tested separates red from blue.
  EXPECT_TRUE(Near(Pixel(int(corner.x) - 2, int(corner.y) - 2), kRed));
  EXPECT_TRUE(Near(Pixel(int(corner.x) + 2, kSize / 2), kBlue));
  EXPECT_TRUE(Near(Pixel(kSize / 2, int(corner.y) + 2), kBlue));
}

TEST_F(GlRenderTest, HiddenAndDisabledRenderersDrawNothing) {
  MakeCamera();
  auto* r = AddQuad({0, 0, 0}, 2, Unlit(Color::red()));
  r->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(PixelAt({0, 0, 0}), kBlue));
  // Enabled again first, so that only the inactive object can keep the quad from showing.
  r->SetEnabled(true);
  r->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(Near(PixelAt({0, 0, 0}), kBlue));
}

TEST_F(GlRenderTest, TransparentMaterialBlendsOverOpaque) {
  MakeCamera();
  AddQuad({0, 0, 1}, 4, Unlit(Color::red()));
  // "Fade": source alpha over one minus source alpha, no depth write, transparent queue.
  auto fade = Unlit({0, 1, 0, 0.5f});
  SetMode(*fade, 5, 10, false, 3000);
  AddQuad({0, 0, 0}, 2, fade);
  Frame();
  // Half of green over half of red: 0.5 * 255 is about 128 in both channels. The next point lies
  // beyond the small quad's edge at 1, where the larger red quad shows unmixed.
  EXPECT_TRUE(Near(PixelAt({0, 0, 0}), Color32(128, 128, 0), 3));
  EXPECT_TRUE(Near(PixelAt({1.5f, 1.5f, 1}), kRed));
}

TEST_F(GlRenderTest, RenderQueueComesBeforeDistance) {
  // Two quads that do not write depth: whichever draws last shows.
  struct Case {
    int nearQueue, farQueue;
    Color32 expected;
  };
  // With factors 1 and 0 the last quad drawn replaces the other. In the first case red (3000) is
  // drawn, then green (3001) covers it although it is farther away. In the last case red was added
  // first yet must end on top, so the order comes from distance and not from creation.
  const Case cases[] = {
      {3000, 3001, kGreen},  // the far (green) one is in a later queue: drawn last
      {3001, 3000, kRed},
      {3000, 3000, kRed},  // same queue: back to front, the near one last
  };
  for (const auto& c : cases) {
    // Each case gets a new world, so quads of the case before cannot show in its picture.
    SetUp();
    MakeCamera();
    auto nearM = Unlit(Color::red()), farM = Unlit(Color::green());
    SetMode(*nearM, 1, 0, false, c.nearQueue);
    SetMode(*farM, 1, 0, false, c.farQueue);
    AddQuad({0, 0, 0}, 2, nearM);
    AddQuad({0, 0, 2}, 2, farM);
    Frame();
    EXPECT_TRUE(Near(PixelAt({0, 0, 0}), c.expected)) << c.nearQueue << " vs " << c.farQueue;
    TearDown();
  }
}

TEST_F(GlRenderTest, OpaqueQueuesUseTheDepthBuffer) {
  // A far opaque quad in a later queue still stays behind the near one.
  MakeCamera();
  auto farM = Unlit(Color::green());
  // Green is drawn after red here, so draw order alone would show green. Neither material goes
  // through SetMode, and the depth left by the near quad rejects the far one.
  farM->SetRenderQueue(2450);
  AddQuad({0, 0, 0}, 2, Unlit(Color::red()));
  AddQuad({0, 0, 2}, 2, farM);
  Frame();
  EXPECT_TRUE(Near(PixelAt({0, 0, 0}), kRed));
}

TEST_F(GlRenderTest, AlphaTestCutsOutBelowTheCutoff) {
  MakeCamera();
  auto tex = std::make_shared<Texture2D>(2, 1);
  // Point filtering keeps the two texels apart. The quad spans x from -1 to 1 as u from 0 to 1, so
  // x = -0.5 reads u = 0.25, the first texel, and x = 0.5 reads u = 0.75, the second.
  tex->filterMode = FilterMode::Point;
  tex->SetPixel(0, 0, Color(1, 1, 1, 0.2f));
  tex->SetPixel(1, 0, Color(1, 1, 1, 1));
  tex->Apply();
  auto m = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  m->SetColor(Color::red());
  m->SetMainTexture(tex);
  m->EnableKeyword("_ALPHATEST_ON");
  m->SetRenderQueue(2450);
  AddQuad({0, 0, 0}, 2, m);
  Frame();
  EXPECT_TRUE(Near(PixelAt({-0.5f, 0, 0}), kBlue));  // alpha 0.2 < 0.5: cut
  EXPECT_TRUE(Near(PixelAt({0.5f, 0, 0}), kRed));
}

TEST_F(GlRenderTest, MainTextureTimesColourWithOffsetAndScale) {
  MakeCamera();
  auto tex = std::make_shared<Texture2D>(2, 1);
  tex->filterMode = FilterMode::Point;
  tex->SetPixel(0, 0, Color::white());
  tex->SetPixel(1, 0, Color(0, 1, 0, 1));
  tex->Apply();
  auto m = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  m->SetColor({1, 0.5f, 1, 1});
  m->SetMainTexture(tex);
  AddQuad({0, 0, 0}, 2, m);
  Frame();
  // White times (1, 0.5, 1) gives (255, 128, 255). The green texel keeps only its green channel,
  // halved to 128.
  EXPECT_TRUE(Near(PixelAt({-0.5f, 0, 0}), Color32(255, 128, 255), 2));
  EXPECT_TRUE(Near(PixelAt({0.5f, 0, 0}), Color32(0, 128, 0), 2));
  // At x = -0.5, u goes from 0.25 to 0.75, which lands on the second texel.
  m->SetMainTextureOffset({0.5f, 0});  // halves swap
  Frame();
  EXPECT_TRUE(Near(PixelAt({-0.5f, 0, 0}), Color32(0, 128, 0), 2));
  // Changing the pixels shows after Apply.
  tex->SetPixel(1, 0, Color(0, 0, 0, 1));
  // The offset is still set, so the left half reads the changed second texel and turns black.
  tex->Apply();
  Frame();
  EXPECT_TRUE(Near(PixelAt({-0.5f, 0, 0}), Color32(0, 0, 0), 2));
}

// Instanced, merged into one mesh on the CPU, and one draw per object: the same picture, also
// after an object moves (a merged batch must not keep its old placement).
TEST_F(GlRenderTest, InstancedAndMergedDrawsMatchOneDrawPerObject) {
  MakeCamera({0.2f, 0.2f, 0.2f, 1});
  SceneObject* lightGo = world_->CreateObject("Sun");
  lightGo->transform()->SetEulerAngles({50, -30, 0});
  lightGo->AddComponent<Light>();
  // Leaning back, so that a stretch turns its normal.
  auto mesh = QuadMesh(0.5f);
  std::vector<Vector3> leaning = mesh->vertices();
  for (Vector3& v : leaning) v.z = v.y * 0.8f;
  mesh->SetVertices(leaning);
  mesh->RecalculateNormals();
  auto shared = std::make_shared<Material>(Shader::Find("Standard"));
  int n = 0;
  Transform* moved = nullptr;
  for (int y = -4; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      SceneObject* go = world_->CreateObject("tile");
      go->transform()->SetPosition({x * 0.6f, y * 0.6f, float((x + y) & 1)});
      go->transform()->SetEulerAngles({float(x * 5), float(y * 7), 0});
      // Stretched ones: their normals need the inverse of the stretch.
      if (x % 3 == 0) go->transform()->SetLocalScale({1.3f, 0.6f, 2});
      go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
      auto* r = go->AddComponent<MeshRenderer>();
      r->SetSharedMaterial(shared);
      // Every third one gets its own colour through a material instance: still one batch.
      if (n++ % 3 == 0) r->material()->SetColor(Color::HSVToRGB(float(n) / 81, 0.8f, 1));
      moved = go->transform();
    }
  }
  struct Way {
    bool instancing, merge;
    int draws;
  };
  const Way ways[] = {{true, false, 1}, {true, true, 1}, {false, false, 81}};
  for (int round = 0; round < 2; ++round) {
    if (round == 1) moved->SetPosition({-1, -1, -0.5f});  // in front of the others
    std::vector<Color32> first;
    for (const Way& way : ways) {
      renderer_->options.instancing = way.instancing;
      renderer_->options.mergeInstances = way.merge;
      Frame();
      EXPECT_EQ(renderer_->stats().drawCalls, way.draws);
      if (first.empty()) {
        first = pixels_;
        continue;
      }
      size_t differing = 0, covered = 0;
      for (size_t i = 0; i < pixels_.size(); ++i) {
        if (!Near(pixels_[i], first[i], 1)) ++differing;
        if (!Near(pixels_[i], Color32(51, 51, 51), 3)) ++covered;
      }
      EXPECT_EQ(differing, 0u) << "round " << round << ", merged " << way.merge;
      EXPECT_GT(covered, pixels_.size() / 10);
    }
  }
}

TEST_F(GlRenderTest, LightAndFogShade) {
  MakeCamera({0, 0, 0, 1});
  SceneObject* lightGo = world_->CreateObject("Sun");
  lightGo->transform()->SetEulerAngles({0, 0, 0});  // shining along +z: onto the quads' fronts
  Light* light = lightGo->AddComponent<Light>();
  light->color = Color::white();
  RenderSettings& rs = RenderSettings::Of(*world_);
  rs.ambientLight = Color::black();
  auto m = std::make_shared<Material>(Shader::Find("Standard"));
  m->SetColor(Color::red());
  m->SetFloat("_Glossiness", 0);
  AddQuad({-1.2f, 0, 0}, 2, m);
  Frame();
  const Color32 lit = PixelAt({-1.2f, 0, 0});
  EXPECT_GT(lit.r, 200);
  EXPECT_LT(lit.g, 30);
  // Glossy and facing both the light and the camera: a white highlight over the red, unless the
  // material switches highlights off.
  m->SetFloat("_Glossiness", 1);
  Frame();
  EXPECT_GT(PixelAt({-1.2f, 0, 0}).g, lit.g + 40);
  m->SetFloat("_SpecularHighlights", 0);
  Frame();
  EXPECT_TRUE(Near(PixelAt({-1.2f, 0, 0}), Color32(lit.r, 0, 0), 2)) << "red alone";
  m->SetFloat("_Glossiness", 0);
  lightGo->transform()->SetEulerAngles({0, 180, 0});  // from behind: only ambient (black)
  Frame();
  EXPECT_LT(PixelAt({-1.2f, 0, 0}).r, 20);

  lightGo->transform()->SetEulerAngles({0, 0, 0});
  rs.fog = true;
  rs.fogColor = Color::green();
  rs.fogStartDistance = 0;
  rs.fogEndDistance = 10;
  Frame();  // at distance about 10: all fog
  EXPECT_TRUE(Near(PixelAt({-1.2f, 0, 0}), kGreen, 40));
}

TEST_F(GlRenderTest, OverlayQuadsDrawAtTheirPixelsInLayerOrderAndClip) {
  MakeCamera();
  auto& overlay = world_->System<OverlaySystem>();
  Frame();  // nothing queued: background only
  EXPECT_TRUE(Near(Pixel(15, 25), kBlue));
  // The top layer is queued first on purpose: layers are drawn by their order number, not by the
  // order of these calls.
  overlay.Layer(OverlaySystem::kImmediateGuiOrder)
      .AddQuad(nullptr, {10, 20}, {30, 40}, {0, 0}, {1, 1}, Color32(255, 0, 0));
  overlay.Layer(0).AddQuad(nullptr, {10, 20}, {50, 40}, {0, 0}, {1, 1}, Color32(0, 255, 0));
  // The clip rectangle covers x from 60 to 80 of a quad that reaches 100, so pixel 70 is drawn and
  // pixel 90 is not. Alpha 128 lifts red and green from 0 to about 128, and blue stays at 255.
  overlay.Layer(1).AddQuad(nullptr, {60, 60}, {100, 100}, {0, 0}, {1, 1},
                           Color32(255, 255, 255, 128), Rect(60, 60, 20, 40));
  Frame();
  EXPECT_TRUE(Near(Pixel(15, 25), kRed));    // the later layer is on top
  EXPECT_TRUE(Near(Pixel(40, 25), kGreen));  // only layer 0 reaches here
  EXPECT_TRUE(Near(Pixel(10, 20), kRed));    // the quad's first pixel
  EXPECT_TRUE(Near(Pixel(9, 25), kBlue));
  EXPECT_TRUE(Near(Pixel(15, 40), kBlue));                      // max is exclusive
  EXPECT_TRUE(Near(Pixel(70, 70), Color32(128, 128, 255), 2));  // half white over blue
  EXPECT_TRUE(Near(Pixel(90, 70), kBlue));                      // clipped away
  Frame();  // the lists were cleared at the end of the frame
  EXPECT_TRUE(Near(Pixel(15, 25), kBlue));
}

TEST_F(GlRenderTest, BlendShapeWeightChangesTheSilhouette) {
  MakeCamera();
  // The right edge starts at x = 1, and the shape's last two offsets belong to its two vertices.
  // Weight 100 moves it to 2, past the check at 1.5. Weight 40 moves it to 1.4, which leaves 1.5
  // blue and makes 1.3 red.
  auto mesh = QuadMesh(2);
  // Shape 0 moves the right edge 1 unit further right.
  mesh->AddBlendShapeFrame("wide", 100, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  SceneObject* go = world_->CreateObject("man");
  auto* r = go->AddComponent<SkinnedMeshRenderer>();
  r->SetSharedMesh(mesh);
  r->SetSharedMaterial(Unlit(Color::red()));
  Frame();
  EXPECT_TRUE(Near(PixelAt({1.5f, 0, 0}), kBlue));
  r->SetBlendShapeWeight(0, 100);
  Frame();
  EXPECT_TRUE(Near(PixelAt({1.5f, 0, 0}), kRed));
  r->SetBlendShapeWeight(0, 40);
  Frame();
  EXPECT_TRUE(Near(PixelAt({1.5f, 0, 0}), kBlue));
  EXPECT_TRUE(Near(PixelAt({1.3f, 0, 0}), kRed));
}

TEST_F(GlRenderTest, TrailsAndDebugLinesDraw) {
  MakeCamera();
  SceneObject* go = world_->CreateObject("runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->startColor = trail->endColor = Color::red();
  trail->startWidth = trail->endWidth = 0.5f;
  // Eleven frames carry the object from x = -2 to 0. The trail grows as frames run, so each move
  // needs its own Frame. The check at x = -1 is halfway along the path.
  for (int i = 0; i <= 10; ++i) {
    go->transform()->SetPosition({-2 + i * 0.2f, -1, 0});
    Frame();
  }
  EXPECT_TRUE(Near(PixelAt({-1, -1, 0}), kRed, 8));
  EXPECT_TRUE(Near(PixelAt({-1, 1, 0}), kBlue));

  // Debug lines are visible only once the world is in editor mode.
  world_->SetEditor(true);
  DebugDraw::Line({-3, 1, 0}, {3, 1, 0}, Color::green(), 0, false);
  Frame();
  EXPECT_TRUE(Near(PixelAt({0, 1, 0}), kGreen, 8));
  Frame();  // a one-frame line is gone
  EXPECT_TRUE(Near(PixelAt({0, 1, 0}), kBlue));
}

TEST_F(GlRenderTest, BlobShadowDarkensTheGroundUnderACaster) {
  // SetUp turns blob shadows off for the other tests, so this one must turn them on.
  renderer_->options.blobShadows = true;
  Camera* cam = MakeCamera({0, 0, 0, 1});
  cam->transform()->SetPosition({0, 6, -6});
  cam->transform()->SetEulerAngles({45, 0, 0});
  SceneObject* ground = world_->CreateObject("ground");
  ground->transform()->SetEulerAngles({90, 0, 0});  // the quad faces up
  ground->AddComponent<MeshFilter>()->SetSharedMesh(QuadMesh(20));
  // The ground is unlit white, so light direction cannot darken it and a darker pixel must come
  // from the shadow.
  ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Unlit(Color::white()));
  auto* caster = AddQuad({3, 0.5f, 0}, 1, Unlit(Color::red()));
  caster->transform()->SetLocalScale({1, 1, 1});
  Frame();
  // Just in front of the caster (which hides what lies behind it from this camera).
  const Color32 under = PixelAt({3, 0.01f, -0.3f}), away = PixelAt({-3, 0, -0.3f});
  EXPECT_TRUE(Near(away, Color32(255, 255, 255), 2));
  EXPECT_LT(under.r, 230);
  // The same point must return to white with casting off, which proves that the dark pixel was
  // shadow and not part of the caster itself.
  caster->shadowCastingMode = ShadowCastingMode::Off;
  Frame();
  EXPECT_TRUE(Near(PixelAt({3, 0.01f, -0.3f}), Color32(255, 255, 255), 2));
}

}  // namespace
}  // namespace engine::testing
