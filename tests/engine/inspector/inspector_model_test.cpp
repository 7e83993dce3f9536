// The inspector's parts that need no window: frame times, collider outlines, pointer ownership,
// the log console.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/inspector/collider_outlines.h"
#include "engine/inspector/frame_times.h"
#include "engine/inspector/log_console.h"
#include "engine/inspector/pointer_owner.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/shapes.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/debug_lines.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

TEST(FrameTimes, KeepsTheLastSecondsAndSummarisesThem) {
  FrameTimes times(1.0f);
  for (int i = 0; i < 100; ++i) times.Add(1.0f / 60);
  // About one second of 60 Hz frames stays.
  EXPECT_GE(times.millis().size(), 59u);
  EXPECT_LE(times.millis().size(), 61u);
  EXPECT_NEAR(times.averageMillis(), 16.667f, 0.01f);
  times.Add(0.1f);  // one slow frame
  EXPECT_NEAR(times.maxMillis(), 100, 1e-3f);
  EXPECT_NEAR(times.millis().back(), 100, 1e-3f);
  times.Add(5.0f);  // longer than the whole span: only it stays
  ASSERT_EQ(times.millis().size(), 1u);
  times.Add(-1.0f);
  EXPECT_EQ(times.millis().back(), 0);

  FrameTimes capped(100.0f, 8);
  for (int i = 0; i < 20; ++i) capped.Add(0.01f * float(i));
  EXPECT_EQ(capped.millis().size(), 8u);
  EXPECT_NEAR(capped.millis().front(), 120, 1e-3f);
}

TEST(ColliderOutlines, BoxEdgesAndSphereCircles) {
  const WorldShape box = WorldShape::Box({1, 2, 3}, {1, 0.5f, 2}, Quaternion::Euler(0, 90, 0));
  const auto edges = OutlineSegments(box);
  ASSERT_EQ(edges.size(), 12u);
  int lengths[3] = {};  // edges of length 2, 1 and 4
  for (const auto& [a, b] : edges) {
    const float len = Vector3::Distance(a, b);
    lengths[0] += std::abs(len - 2) < 1e-4f;
    lengths[1] += std::abs(len - 1) < 1e-4f;
    lengths[2] += std::abs(len - 4) < 1e-4f;
    // Every corner lies at the half-diagonal from the centre.
    EXPECT_NEAR(Vector3::Distance(a, box.center), std::sqrt(1 + 0.25f + 4), 1e-4f);
  }
  EXPECT_EQ(lengths[0], 4);
  EXPECT_EQ(lengths[1], 4);
  EXPECT_EQ(lengths[2], 4);

  const WorldShape ball = WorldShape::Sphere({0, 1, 0}, 2);
  const auto arcs = OutlineSegments(ball, 16);
  ASSERT_EQ(arcs.size(), 48u);
  for (const auto& [a, b] : arcs) EXPECT_NEAR(Vector3::Distance(a, ball.center), 2, 1e-4f);
}

TEST(ColliderOutlines, DrawsEnabledCollidersOnActiveObjectsInTheirColours) {
  World world;
  InstallStandardSystems(world);
  world.CreateObject("Trigger")->AddComponent<BoxCollider>(
      [](BoxCollider& b) { b.isTrigger = true; });
  world.CreateObject("Solid")->AddComponent<SphereCollider>();
  world.CreateObject("Off")->AddComponent<BoxCollider>()->SetEnabled(false);
  SceneObject* hidden = world.CreateObject("Hidden");
  hidden->AddComponent<BoxCollider>();
  hidden->SetActive(false);

  EXPECT_EQ(DrawColliderOutlines(world), 2);
  int trigger = 0, solid = 0;
  for (const DebugLine& line : world.System<DebugLineSystem>().lines()) {
    trigger += line.color == kTriggerOutline;
    solid += line.color == kColliderOutline;
    EXPECT_TRUE(line.oneFrame);
  }
  EXPECT_EQ(trigger, 12);
  EXPECT_EQ(solid, 3 * 24);
}

TEST(PointerOwner, APressBelongsToWhereItStarted) {
  PointerOwner owner;
  owner.SetWindows({Rect(10, 10, 100, 50)});
  using A = PointerOwner::Action;
  // Started over the inspector: it keeps the moves and the release, wherever they are.
  EXPECT_TRUE(owner.Take(A::Down, {20, 20}));
  EXPECT_TRUE(owner.Take(A::Move, {400, 400}));
  EXPECT_TRUE(owner.Take(A::Up, {400, 400}));
  // Started over the game: the game keeps it, release over the inspector included.
  EXPECT_FALSE(owner.Take(A::Down, {300, 300}));
  EXPECT_FALSE(owner.Take(A::Move, {20, 20}));
  EXPECT_FALSE(owner.Take(A::Up, {20, 20}));
  // Hover alone is the game's.
  EXPECT_FALSE(owner.Take(A::Move, {20, 20}));
  // A held press forgotten (the inspector was hidden) no longer takes its release.
  EXPECT_TRUE(owner.Take(A::Down, {20, 20}));
  owner.Release();
  EXPECT_FALSE(owner.Take(A::Up, {20, 20}));
}

// The console keeps the newest entries up to its capacity and counts each kind since a Clear;
// after it is gone the log no longer calls it.
TEST(LogConsole, KeepsTheNewestEntriesAndCountsEachKind) {
  Debug::SetEchoLevel(LogType::Assert);  // keep the test's own lines off stderr
  {
    LogConsole console(3);
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    Debug::LogException("four", "Player.Update");
    const auto entries = console.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().message, "two");
    EXPECT_EQ(entries.back().where, "Player.Update");
    EXPECT_EQ(console.logs(), 1u);
    EXPECT_EQ(console.warnings(), 1u);
    EXPECT_EQ(console.errors(), 2u);  // errors with exceptions
    console.Clear();
    EXPECT_TRUE(console.entries().empty());
    EXPECT_EQ(console.errors(), 0u);
  }
  Debug::Log("after");  // no console listens any more
  Debug::SetEchoLevel(LogType::Log);
}

}  // namespace
}  // namespace engine
