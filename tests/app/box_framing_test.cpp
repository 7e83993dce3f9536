// Framing boxes with the camera: every corner shows inside the free part of the screen, and the
// camera stands no further off than it must.

#include "content/toolkit/box_framing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "tests/support/test_world.h"

namespace crowdpull::content::toolkit {
namespace {

using engine::Vector3;

TEST(BoxFraming, EveryCornerShowsInsideTheFreeBandsAndTheFitIsTight) {
  struct Case {
    int width, height;
    Framing f;
    std::vector<kit::Box> boxes;
  };
  const std::vector<kit::Box> tower = {{{-1, 0, -1}, {1, 12, 1}}};
  const std::vector<kit::Box> spread = {
      {{-8, 0, -3}, {-6, 1, -1}}, {{5, -2, 4}, {7, 6, 9}}, {{0, 3, 20}, {1, 4, 21}}};
  const std::vector<kit::Box> flat = {{{-20, 0, -2}, {20, 0.1f, 2}}};
  const Case cases[] = {
      {540, 960, {40, -25, 0.16f, 0.12f}, spread},
      {1280, 720, {40, -25, 0.2f, 0.02f}, spread},
      {540, 960, {60, 0, 0, 0}, tower},  // tall and thin: height decides
      {1280, 720, {20, 45, 0.3f, 0.3f}, tower},
      {540, 960, {36, 10, 0.1f, 0.1f}, flat},  // wide and flat: width decides
      {1280, 720, {80, -90, 0, 0}, spread},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    world.SetScreenSize(c.width, c.height);
    engine::SceneObject* go = world.CreateObject("Camera");
    engine::Camera* cam = go->AddComponent<engine::Camera>();
    FrameBoxes(*cam, c.boxes, c.f);
    const char* const which = c.boxes.size() == 3    ? "spread"
                              : c.boxes[0].max.y > 5 ? "tower"
                                                     : "flat";
    // How near a corner comes to the window's edge, over all corners and the four edges: zero
    // means one touches it (the framing adds a few hundredths of the distance as its margin).
    float slack = 1;
    for (const kit::Box& b : c.boxes)
      for (int k = 0; k < 8; ++k) {
        const Vector3 p((k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y,
                        (k & 4) ? b.max.z : b.min.z);
        const Vector3 v = cam->WorldToViewportPoint(p);
        EXPECT_TRUE(v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= c.f.bottom && v.y <= 1 - c.f.top)
            << which << " at " << c.width << "x" << c.height << ": corner at " << v.x << ", "
            << v.y;
        slack = std::min({slack, v.x, 1 - v.x, v.y - c.f.bottom, 1 - c.f.top - v.y});
      }
    EXPECT_LT(slack, 0.08f) << which << " at " << c.width << "x" << c.height
                            << ": the camera stands further off than it must";
  }
}

TEST(BoxFraming, NothingToFrameOrNoRoomLeavesTheCameraWhereItIs) {
  engine::testing::TestWorld world;
  engine::SceneObject* go = world.CreateObject("Camera");
  engine::Camera* cam = go->AddComponent<engine::Camera>();
  go->transform()->SetPosition({1, 2, 3});
  FrameBoxes(*cam, {}, {});
  FrameBoxes(*cam, {{{0, 0, 0}, {1, 1, 1}}}, {40, 0, 0.5f, 0.45f});
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace crowdpull::content::toolkit
