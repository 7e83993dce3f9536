#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  // The tag makes the camera a candidate for Camera::main(). The world owns the object, so the
  // pointer is good only until that object or the world is destroyed.
  Camera* MakeCamera(const Vector3& pos, const Vector3& euler, bool ortho = false) {
    SceneObject* go = world.CreateObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographic = ortho;
    return cam;
  }
};

TEST_F(CameraTest, KnownPointsLandWhereExpected) {
  world.SetScreenSize(540, 960);
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  // The point straight ahead is the screen centre, at its distance.
  const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  // With a 60 degree vertical view, the top edge at distance 10 is 10 * tan 30 up.
  const float top = 10 * std::tan(30 * mathf::kDeg2Rad);
  // Here top is about 5.77. Screen y grows upward, so the upper edge is 960 and not 0.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 0}).y, 960, 1e-2);
  // +x is to the right on screen; the width follows the aspect.
  EXPECT_NEAR(cam->WorldToScreenPoint({top * 540.0f / 960.0f, 0, 0}).x, 540, 1e-2);
  // Behind the camera z is negative.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  world.SetScreenSize(540, 960);
  struct Case {
    Vector3 pos, euler;
    bool ortho;
  };
  // The third case looks along the vertical, where yaw and roll turn about the same axis, so an
  // angle-based shortcut would show up here.
  const Case cases[] = {{{0, 10, -8}, {45, 0, 0}, false},
                        {{3, 4, 5}, {20, 130, 10}, false},
                        {{-2, 6, 1}, {90, 0, 0}, true},
                        {{1, 1, 1}, {10, -40, 0}, true}};
  const Vector3 points[] = {{0, 0, 0}, {1.5f, 0.2f, 3}, {-4, 2, 7}};
  for (const auto& c : cases) {
    Camera* cam = MakeCamera(c.pos, c.euler, c.ortho);
    for (const Vector3& p : points) {
      const Vector3 s = cam->WorldToScreenPoint(p);
      // Points behind the camera or not beyond the near plane are left out of the round trip.
      if (s.z <= cam->nearClipPlane) continue;
      // The z of s is the distance in front of the camera; without it a pixel would name a whole
      // line of points, not one.
      const Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, p.x, 1e-3) << c.euler;
      EXPECT_NEAR(back.y, p.y, 1e-3) << c.euler;
      EXPECT_NEAR(back.z, p.z, 1e-3) << c.euler;
      const Vector3 v = cam->WorldToViewportPoint(p);
      EXPECT_NEAR(v.x * 540, s.x, 1e-2);
      EXPECT_NEAR(v.y * 960, s.y, 1e-2);
    }
    // Destroyed at once, so that each case runs with a single camera in the world.
    world.DestroyImmediate(cam->gameObject());
  }
}

TEST_F(CameraTest, ScreenRayPassesThroughThePixel) {
  Camera* cam = MakeCamera({0, 5, -5}, {30, 10, 0});
  const Vector3 target{1, 0, 2};
  const Vector3 s = cam->WorldToScreenPoint(target);
  const Ray ray = cam->ScreenPointToRay(s);
  // Measured from the ray's own origin, so the check holds wherever along the line of sight the
  // ray starts. A dot product within 1e-5 of 1 allows about a quarter of a degree.
  const Vector3 toTarget = (target - ray.origin).normalized();
  EXPECT_NEAR(Vector3::Dot(toTarget, ray.direction), 1.0f, 1e-5);
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithScreenMapping) {
  world.SetScreenSize(800, 600);
  Camera* cam = MakeCamera({2, 3, -6}, {15, 25, 0});
  // The right-hand matrix applies first: world to camera, then projection. MultiplyPoint has to
  // divide by w for the result to be comparable with pixels.
  const Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
  const Vector3 p{0.5f, 1, 2};
  const Vector3 ndc = vp.MultiplyPoint(p);
  const Vector3 s = cam->WorldToScreenPoint(p);
  // Maps -1..1 to 0..1 and then to pixels: an ndc.x of 0.2 becomes 0.6 * 800 = 480.
  EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 800, s.x, 1e-2);
  EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 600, s.y, 1e-2);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject* untagged = world.CreateObject("Other");
  untagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera({}, {});
  Camera* b = MakeCamera({}, {});
  EXPECT_EQ(Camera::main(), a);
  // The two ways to drop out are tried in turn: a loses its component's enabled flag, while b
  // stays enabled on an object that goes inactive.
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
// Each world keeps its own renderers, trails, cameras, lights and canvases: a second world
// alive beside the first sees none of them, and the first keeps them when the second goes.
TEST(WorldRegistriesTest, TwoWorldsNeverSeeEachOthersComponents) {
  engine::testing::TestWorld first;
  SceneObject* cam = first.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  first.CreateObject("Sun")->AddComponent<Light>();
  first.CreateObject("Ui")->AddComponent<Canvas>();
  first.CreateObject("Box")->AddComponent<MeshRenderer>();
  first.CreateObject("Trail")->AddComponent<TrailRenderer>();
  {
    engine::testing::TestWorld second;  // the current world while it lives
    second.CreateObject("Other")->AddComponent<MeshRenderer>();
    // Camera::main() and Light::mainDirectional() take no world and answer for the current one, so
    // null here shows that the first world's camera and light do not leak through.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Light::mainDirectional(), nullptr);
    EXPECT_TRUE(Canvas::enabledCanvases(second).empty());
    EXPECT_EQ(second.registry<Renderer>().all().size(), 1u);
    EXPECT_TRUE(second.registry<TrailRenderer>().all().empty());
  }
  // The inner block has ended the second world, so these lookups must answer for the first again.
  EXPECT_NE(Camera::main(), nullptr);
  EXPECT_NE(Light::mainDirectional(), nullptr);
  EXPECT_EQ(Canvas::enabledCanvases(first).size(), 1u);
  // A trail is filed both as a Renderer and as a TrailRenderer, so it counts here and in the next
  // check.
  EXPECT_EQ(first.registry<Renderer>().all().size(), 2u) << "the mesh and the trail";
  EXPECT_EQ(first.registry<TrailRenderer>().all().size(), 1u);
}

// Collider, rigid body and camera of one object of world A join A's physics and A's registry,
// though world B is the current one when they are added; and A's physics steps them.
TEST(WorldRegistriesTest, AnObjectsComponentsJoinItsOwnWorldNotTheCurrentOne) {
  struct Counter : Behaviour {
    int enters = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
  };
  engine::testing::TestWorld a;
  engine::testing::TestWorld b;  // current from here on
  ASSERT_EQ(&World::Current(), &b);
  SceneObject* probe = a.CreateObject("Probe");
  probe->AddComponent<BoxCollider>()->isTrigger = true;
  probe->AddComponent<RigidBody>()->isKinematic = true;
  Camera* camera = probe->AddComponent<Camera>();
  Counter* counter = probe->AddComponent<Counter>();
  a.CreateObject("Block")->AddComponent<BoxCollider>();
  ASSERT_EQ(&World::Current(), &b);

  EXPECT_EQ(a.System<PhysicsWorld>().colliderCount(), 2u);
  EXPECT_EQ(b.System<PhysicsWorld>().colliderCount(), 0u);
  const auto& camerasOfA = a.registry<Camera, true>().all();
  const auto& camerasOfB = b.registry<Camera, true>().all();
  ASSERT_EQ(camerasOfA.size(), 1u);
  EXPECT_EQ(camerasOfA[0], camera);
  EXPECT_TRUE(camerasOfB.empty());
  a.Frames(3);
  EXPECT_EQ(counter->enters, 1) << "the overlap is found by A's physics";
  EXPECT_EQ(b.System<PhysicsWorld>().pairCount(), 0u);
}

// Render settings, the GUI's tint and screenshot requests are each world's own; render settings
// also start from the defaults with each scene load.
TEST(WorldRegistriesTest, PerWorldStateIsNotShared) {
  engine::testing::TestWorld a;
  a.RegisterScene("Plain", [](World&) {});
  RenderSettings::Of(a).fog = true;
  GUI::color() = Color::red();
  ScreenCapture::CaptureScreenshot("a.png");
  {
    engine::testing::TestWorld b;  // current while it lives
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(GUI::color(), Color::white());
    EXPECT_TRUE(ScreenCapture::TakeRequests().empty());
    RenderSettings::Current().fogEndDistance = 5;
  }
  EXPECT_TRUE(RenderSettings::Of(a).fog);
  EXPECT_EQ(RenderSettings::Of(a).fogEndDistance, 300);
  EXPECT_EQ(GUI::color(), Color::red());
  EXPECT_EQ(ScreenCapture::TakeRequests(a).size(), 1u);
  a.LoadScene("Plain");
  EXPECT_FALSE(RenderSettings::Of(a).fog) << "a new scene starts from the defaults";
}

}  // namespace engine
