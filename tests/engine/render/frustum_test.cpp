#include "engine/render/frustum.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(Frustum, KeepsWhatTheCameraCanSee) {
  engine::testing::TestWorld world;
  SceneObject* eye = world.CreateObject("Camera");
  auto* camera = eye->AddComponent<Camera>();
  camera->farClipPlane = 100;
  const Frustum f = Frustum::FromMatrix(camera->projectionMatrix() * camera->worldToCameraMatrix());
  struct Case {
    Vector3 center, size;
    bool visible;
  };
  const Case cases[] = {
      {{0, 0, 10}, {1, 1, 1}, true},      // straight ahead
      {{0, 0, -10}, {1, 1, 1}, false},    // behind
      {{0, 0, 150}, {1, 1, 1}, false},    // past the far plane
      {{0, 0, 99.8f}, {1, 1, 1}, true},   // straddles the far plane
      {{40, 0, 10}, {1, 1, 1}, false},    // far to the right
      {{3.5f, 0, 10}, {1, 1, 1}, true},   // at the right edge (portrait: ±3.25 at 10 ahead)
      {{4.5f, 0, 10}, {1, 1, 1}, false},  // just past it
      {{0, -30, 10}, {1, 1, 1}, false},   // below
      {{0, 0, 0}, {50, 50, 50}, true},    // around the camera
      {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},  // nearer than the near plane
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.Intersects(Bounds(c.center, c.size)), c.visible) << c.center;
  }
}

}  // namespace
}  // namespace engine
