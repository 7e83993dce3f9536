/*
 * Checks, without a window, the data that 2D overlays, debug lines and trails gather for drawing.
 * Test code queues quads or lines or moves an object, then steps the world, and the step is what
 * clears layers, ages lines and records trail points. Counts are therefore read before and after
 * certain steps, and the expected values follow from the 1/60 second step.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(DrawList2DTest, MergesRunsWithTheSameTextureAndClip) {
  DrawList2D list;
  auto a = std::make_shared<Texture2D>(2, 2), b = std::make_shared<Texture2D>(2, 2);
  const Color32 c(255, 0, 0, 255);
  list.AddQuad(a, {0, 0}, {10, 10}, {0, 0}, {1, 1}, c);
  list.AddQuad(a, {10, 0}, {20, 10}, {0, 0}, {1, 1}, c);
  list.AddQuad(b, {0, 0}, {10, 10}, {0, 0}, {1, 1}, c);
  list.AddQuad(b, {0, 0}, {10, 10}, {0, 0}, {1, 1}, c, Rect(0, 0, 5, 5));
  // The first two quads share texture and clip and merge into one command of 2 * 6 = 12 indices.
  // The new texture starts a second command, and the clip rectangle a third.
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_EQ(list.commands[0].indexCount, 12u);
  EXPECT_EQ(list.commands[1].firstIndex, 12u);
  EXPECT_EQ(list.vertices.size(), 16u);
  // The second quad's indices point at its own vertices.
  EXPECT_EQ(list.indices[6], 4u);
  // An index past the given vertices cannot reach another call's geometry.
  const Vertex2D v[3] = {};
  // These three vertices follow the 16 already there and take places 16 to 18. Index 99 is held to
  // the last of them, 18.
  const uint32_t idx[3] = {0, 1, 99};
  list.AddTriangles(nullptr, v, 3, idx, 3);
  EXPECT_EQ(list.indices.back(), 18u);
}

TEST(OverlaySystemTest, LayersAreClearedAtTheEndOfTheFrame) {
  engine::testing::TestWorld world;
  auto& overlay = world.System<OverlaySystem>();
  overlay.Layer(5).AddQuad(nullptr, {0, 0}, {1, 1}, {0, 0}, {1, 1}, Color32());
  overlay.Layer(OverlaySystem::kImmediateGuiOrder)
      .AddQuad(nullptr, {0, 0}, {1, 1}, {0, 0}, {1, 1}, Color32());
  // Asking for a layer is enough to create it, even with nothing added. The listing runs by order
  // number, so -3 comes first though it was made last.
  overlay.Layer(-3);
  std::vector<int> orders;
  for (const auto& [order, list] : overlay.layers()) orders.push_back(order);
  EXPECT_EQ(orders, (std::vector<int>{-3, 5, OverlaySystem::kImmediateGuiOrder}));
  world.Step(1.0f / 60);
  for (const auto& [order, list] : overlay.layers()) EXPECT_TRUE(list.empty()) << order;
}

TEST(DebugLinesTest, LinesLastTheirDurationInGameTime) {
  engine::testing::TestWorld world;
  world.Step(1.0f / 60);
  DebugDraw::Line({0, 0, 0}, {1, 0, 0}, Color::red());         // this frame only
  DebugDraw::Ray({0, 0, 0}, {0, 2, 0}, Color::green(), 0.5f);  // half a second
  auto& lines = world.System<DebugLineSystem>();
  ASSERT_EQ(lines.lines().size(), 2u);
  EXPECT_EQ(lines.lines()[1].to, Vector3(0, 2, 0));
  world.Step(1.0f / 60);
  EXPECT_EQ(lines.lines().size(), 1u);
  world.time().timeScale = 0;  // paused: game time stands still, so does the line
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(lines.lines().size(), 1u);
  world.time().timeScale = 1;
  // With the one step before the pause this makes 31 steps, about 0.517 seconds of game time, just
  // past the line's 0.5.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_FALSE(lines.visible(world));
  world.SetEditor(true);
  EXPECT_TRUE(lines.visible(world));
}

TEST(TrailRendererTest, RecordsTheObjectsPathAndDropsOldPoints) {
  engine::testing::TestWorld world;
  SceneObject* go = world.CreateObject("runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  go->transform()->SetPosition({0, 0, 1});
  world.Step(1.0f / 60);
  EXPECT_EQ(trail->positionCount(), 0) << "nothing records while nothing shows the world";
  world.SetPresenting(true);
  // Each step moves the object at least 1 unit, well over the 0.1 minimum, so every frame can add
  // a point.
  for (int i = 0; i < 30; ++i) {
    go->transform()->SetPosition({0, 0, float(i)});
    world.Step(1.0f / 60);
  }
  // Half a second at 60 frames per second: about 30 points, newest at the object.
  EXPECT_GE(trail->positionCount(), 29);
  EXPECT_EQ(trail->points().back().position, Vector3(0, 0, 29));
  // One second of standing still outlasts the half-second lifetime, so the points of the run are
  // dropped.
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);  // standing still
  EXPECT_LE(trail->positionCount(), 2);
  // With emitting off, the step after Clear adds no new point at the object's position.
  trail->emitting = false;
  trail->Clear();
  world.Step(1.0f / 60);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
