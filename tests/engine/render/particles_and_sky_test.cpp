// Particle systems (their pool, their own random sequence, ageing in game time, instanced
// drawing) and the sky and ambient gradient of the render settings.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "gl_fixture.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

ParticleSystem* MakeSystem(World& world, int pool) {
  SceneObject* go = world.CreateObject("sparks");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->maxParticles = pool;
  ps->lifetime = 1;
  ps->lifetimeJitter = 0;
  ps->gravity = 0;
  return ps;
}

TEST(ParticleSystemTest, PoolNeverGrowsAndAFullPoolReusesTheOldest) {
  engine::testing::TestWorld world;
  ParticleSystem* ps = MakeSystem(world, 4);
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 0) << "nothing is emitted while nothing shows the world";
  world.SetPresenting(true);
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 3);
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);  // the first three are half a second old
  ps->Emit(3);  // one free slot, then the two oldest are taken over
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_EQ(ps->particles().size(), 4u);
  int young = 0;
  for (const auto& p : ps->particles()) young += p.alive && p.age < 0.1f;
  EXPECT_EQ(young, 3);
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);  // the last old one reaches its end
  EXPECT_EQ(ps->particleCount(), 3);
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, MovesInGameTimeAndStandsStillWhilePaused) {
  engine::testing::TestWorld world;
  world.SetPresenting(true);
  ParticleSystem* ps = MakeSystem(world, 8);
  ps->speed = 6;
  ps->speedJitter = 0;
  ps->spread = 0;
  ps->direction = {1, 0, 0};
  ps->lifetime = 10;
  ps->startSize = 1;
  ps->endSize = 0;
  ps->EmitAt({0, 2, 0}, 1);
  world.time().timeScale = 0;
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(ps->particles()[0].position, Vector3(0, 2, 0));
  world.time().timeScale = 1;
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.position.x, 6, 0.2f);
  EXPECT_NEAR(p.position.y, 2, 1e-4f);
  EXPECT_NEAR(ps->SizeOf(p), p.size * 0.9f, 0.02f) << "a tenth of its life gone";
  // Gravity pulls it down from here on.
  ps->gravity = 20;
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_LT(ps->particles()[0].position.y, 0.0f);
}

TEST(ParticleSystemTest, OwnSequenceLeavesTheGameRandomAloneAndRepeatsBySeed) {
  auto burst = [](uint32_t seed) {
    engine::testing::TestWorld world;
    world.SetPresenting(true);
    Random::InitState(5);
    ParticleSystem* ps = MakeSystem(world, 16);
    ps->seed = seed;
    ps->spread = 60;
    ps->EmitAt({}, 16);
    std::vector<Vector3> v;
    for (const auto& p : ps->particles()) {
      v.push_back(p.velocity);
      // Every particle leaves within the cone about +y.
      EXPECT_GE(Vector3::Angle(p.velocity, Vector3::up()), 0.0f);
      EXPECT_LE(Vector3::Angle(p.velocity, Vector3::up()), 60.5f);
    }
    const int next = Random::Range(0, 1000000);
    Random::InitState(5);
    EXPECT_EQ(next, Random::Range(0, 1000000))
        << "a burst takes nothing from the game's random sequence";
    return v;
  };
  EXPECT_EQ(burst(3), burst(3));
  EXPECT_NE(burst(3), burst(4));
}

using ParticleDrawTest = engine::testing::GlTest;

TEST_F(ParticleDrawTest, LiveParticlesDrawAsOneInstancedBatchInTheirColour) {
  MakeCamera({0, 0, 1, 1});
  ParticleSystem* ps = MakeSystem(*world_, 32);
  ps->mesh = QuadMesh(1);
  ps->SetSharedMaterial(Unlit(Color::white()));
  ps->startColor = ps->endColor = Color::red();
  ps->startSize = ps->endSize = 1;
  ps->speed = 0;
  ps->maxSpin = 0;
  ps->lifetime = 0.5f;
  ps->EmitAt({0, 0, 0}, 20);
  Frame();
  EXPECT_EQ(renderer_->stats().instances, 20);
  EXPECT_EQ(renderer_->stats().batches, 1);
  EXPECT_TRUE(engine::testing::Near(PixelAt({0, 0, 0}), Color32(255, 0, 0), 3));
  for (int i = 0; i < 40; ++i) world_->Step(1.0f / 60);
  Frame();
  EXPECT_EQ(renderer_->stats().instances, 0) << "their life is over";
  EXPECT_TRUE(engine::testing::Near(PixelAt({0, 0, 0}), Color32(0, 0, 255), 3));
}

using SkyTest = engine::testing::GlTest;

TEST_F(SkyTest, SkyShowsBehindASkyboxCameraOnlyWhenSwitchedOn) {
  Camera* cam = MakeCamera({0, 0, 0, 1});
  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings::Current().skyZenithColor = Color(0, 0, 1, 1);
  RenderSettings::Current().skyHorizonColor = Color(1, 1, 1, 1);
  RenderSettings::Current().skyGroundColor = Color(0, 1, 0, 1);
  Frame();
  EXPECT_TRUE(engine::testing::Near(Pixel(kSize / 2, kSize - 2), Color32(0, 0, 0))) << "off";
  RenderSettings::Current().sky = true;
  cam->transform()->SetEulerAngles({0, 0, 0});
  Frame();
  // Looking at the horizon: near white at mid height, bluer above, green below.
  const Color32 mid = Pixel(kSize / 2, kSize / 2), top = Pixel(kSize / 2, kSize - 2),
                bottom = Pixel(kSize / 2, 1);
  EXPECT_GT(mid.r, 220);
  EXPECT_GT(mid.g, 220);
  EXPECT_LT(top.r, mid.r - 60);
  EXPECT_GT(top.b, 200);
  EXPECT_GT(bottom.g, 200);
  EXPECT_LT(bottom.r, 80);
  // A solid-colour camera keeps its background.
  cam->clearFlags = CameraClearFlags::SolidColor;
  Frame();
  EXPECT_TRUE(engine::testing::Near(Pixel(kSize / 2, kSize - 2), Color32(0, 0, 0)));
}

TEST_F(SkyTest, SkyLeavesOutOnlyWhatItsFloorCovers) {
  Camera* cam = MakeCamera({0, 0, 0, 1});
  cam->clearFlags = CameraClearFlags::Skybox;
  RenderSettings& rs = RenderSettings::Current();
  rs.sky = true;
  rs.skyHorizonColor = Color(1, 1, 1, 1);
  rs.skyGroundColor = Color(0, 1, 0, 1);
  rs.skyFloor = true;
  const Vector3 eye = cam->transform()->position();
  const struct {
    float floorBelowEye;
    bool bottomLeftOut;
  } cases[] = {{1, true}, {-1, false}};  // a floor above the eye covers nothing below it
  for (const auto& c : cases) {
    rs.skyFloorHeight = eye.y - c.floorBelowEye;
    Frame();
    // Looking level: the floor under the eye covers the bottom of the screen, while the horizon,
    // which it meets only beyond the far plane, stays sky.
    EXPECT_EQ(engine::testing::Near(Pixel(kSize / 2, 1), Color32(0, 0, 0)), c.bottomLeftOut)
        << c.floorBelowEye;
    EXPECT_GT(Pixel(kSize / 2, kSize / 2).r, 200) << c.floorBelowEye;
  }
}

TEST_F(SkyTest, GradientAmbientLightsFacesByWhereTheyLook) {
  MakeCamera({0, 0, 0, 1});
  RenderSettings::Current().ambientLight = Color::black();
  RenderSettings::Current().ambientSkyColor = Color(0, 0, 1, 1);
  RenderSettings::Current().ambientEquatorColor = Color(0, 1, 0, 1);
  RenderSettings::Current().ambientGroundColor = Color(1, 0, 0, 1);
  auto white = std::make_shared<Material>(Shader::Find("Standard"));
  white->SetFloat("_Glossiness", 0);
  auto* quad = AddQuad({0, 0, 0}, 4, white);  // faces the camera: sideways
  Frame();
  EXPECT_TRUE(engine::testing::Near(PixelAt({0, 0, 0}), Color32(0, 0, 0), 3)) << "flat: black";
  RenderSettings::Current().ambientMode = AmbientMode::Gradient;
  const struct {
    float pitch;  // tipped forward (its front turns up) or back (down)
    Color32 expected;
  } cases[] = {{0, Color32(0, 255, 0)}, {60, Color32(0, 34, 221)}, {-60, Color32(221, 34, 0)}};
  for (const auto& c : cases) {
    quad->transform()->SetEulerAngles({c.pitch, 0, 0});
    Frame();
    EXPECT_TRUE(engine::testing::Near(PixelAt({0, 0, 0}), c.expected, 12)) << c.pitch;
  }
}

}  // namespace
}  // namespace engine
