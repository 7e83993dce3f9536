/*
 * Checks how rigid bodies move from step to step under gravity, forces, drag, spin, sleep, frozen
 * axes and kinematic moves, and how colliders find the body they belong to. A typical test sets up
 * a body, advances the world by whole fixed steps and compares the result with a closed formula.
 * The formulas read dt from the world, but the step counts 50 and 25 rely on a fixed step of 0.02
 * seconds.
 */
#include "physics_fixture.h"
#include "tests/support/test_world.h"

namespace engine::physics_test {
namespace {

TEST(RigidBody, DynamicBodyFallsUnderGravityWithFrozenAxesHeld) {
  engine::testing::TestWorld world;
  SceneObject* free = Object(world, "Free", {0, 10, 0});
  RigidBody* freeBody = free->AddComponent<RigidBody>();
  SceneObject* pinned = Object(world, "Pinned", {0, 10, 0});
  // Starts with speed along the frozen y axis and with spin, so the constraints have something to
  // cancel; x is left free.
  RigidBody* pinnedBody = pinned->AddComponent<RigidBody>([](RigidBody& b) {
    b.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    b.velocity = {1, 5, 0};
    b.angularVelocity = {0, 3, 0};
  });
  SceneObject* floating = Object(world, "Floating", {0, 10, 0});
  floating->AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });

  StepPhysics(world, 50);  // one second
  // Semi-implicit Euler: v_n = n g dt, y drops by g dt^2 n(n+1)/2.
  const float dt = world.time().fixedDeltaTime;
  // With dt = 0.02 this is 9.81 * 0.0004 * 1275 = 5.003, a little more than the exact 4.905,
  // because each step updates the velocity before the position.
  const float drop = 9.81f * dt * dt * 50 * 51 / 2;
  EXPECT_NEAR(free->transform()->position().y, 10 - drop, 1e-3f);
  EXPECT_NEAR(freeBody->velocity.y, -9.81f, 1e-3f);
  EXPECT_EQ(pinned->transform()->position(), Vector3(1, 10, 0)) << "only x moves";
  // The frozen part is removed from the velocity itself, not just left out of the position.
  EXPECT_EQ(pinnedBody->velocity, Vector3(1, 0, 0));
  EXPECT_EQ(pinned->transform()->rotation(), Quaternion::identity());
  EXPECT_EQ(floating->transform()->position(), Vector3(0, 10, 0));
}

TEST(RigidBody, KinematicBodyStaysAndMovesOnlyWhenMoved) {
  engine::testing::TestWorld world;
  SceneObject* o = Object(world, "Kinematic", {0, 10, 0});
  RigidBody* body = Kinematic(o);
  // Neither a set velocity nor a force may move a kinematic body.
  body->velocity = {3, 0, 0};
  body->AddForce({0, 100, 0});
  StepPhysics(world, 10);
  EXPECT_EQ(o->transform()->position(), Vector3(0, 10, 0));

  body->MovePosition({1, 2, 3});
  body->MoveRotation(Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(body->position(), Vector3(0, 10, 0)) << "the move happens at the next step";
  // A single step carries out both requested moves in full.
  StepPhysics(world);
  EXPECT_EQ(body->position(), Vector3(1, 2, 3));
  EXPECT_EQ(body->rotation(), Quaternion::Euler(0, 45, 0));
}

TEST(RigidBody, ForcesDragAndSpin) {
  engine::testing::TestWorld world;
  // Without gravity, the velocities below come from the pushes alone.
  Physics::SetGravity(Vector3::zero());
  const float dt = world.time().fixedDeltaTime;
  struct Case {
    ForceMode mode;
    Vector3 velocityAfterOneStep;  // mass 2, push (4, 0, 0)
  };
  // Force is divided by mass and spread over dt, giving 0.04; Acceleration ignores mass, giving
  // 0.08. Impulse divides by mass but not time, giving 2, and VelocityChange adds the push as it
  // is.
  const Case cases[] = {{ForceMode::Force, {4 / 2.0f * dt, 0, 0}},
                        {ForceMode::Acceleration, {4 * dt, 0, 0}},
                        {ForceMode::Impulse, {2, 0, 0}},
                        {ForceMode::VelocityChange, {4, 0, 0}}};
  for (const Case& c : cases) {
    RigidBody* body =
        Object(world, "Pushed", {})->AddComponent<RigidBody>([](RigidBody& b) { b.mass = 2; });
    body->AddForce({4, 0, 0}, c.mode);
    StepPhysics(world);
    EXPECT_EQ(body->velocity, c.velocityAfterOneStep) << int(c.mode);
    // No new push is given before this second step. The unchanged velocity also shows that a body
    // has no linear drag unless it is set.
    StepPhysics(world);
    EXPECT_EQ(body->velocity, c.velocityAfterOneStep) << "forces last one step only";
  }

  RigidBody* dragged = Object(world, "Dragged", {})->AddComponent<RigidBody>([](RigidBody& b) {
    b.velocity = {10, 0, 0};
    b.drag = 5;
  });
  StepPhysics(world);
  // Drag divides by 1 + drag * dt, here 10 / 1.1 = 9.09. For positive drag this form slows the
  // body without reversing it.
  EXPECT_NEAR(dragged->velocity.x, 10 / (1 + 5 * dt), 1e-4f);

  RigidBody* spinner = Object(world, "Spinner", {})->AddComponent<RigidBody>([](RigidBody& b) {
    b.angularVelocity = {0, mathf::kPi, 0};  // half a turn per second, about +y
    // Angular drag would slow the spin and leave the body short of the expected angle.
    b.angularDrag = 0;
  });
  // 25 steps of 0.02 seconds are half a second, so half a turn per second gives 90 degrees.
  StepPhysics(world, 25);
  EXPECT_EQ(spinner->rotation(), Quaternion::Euler(0, 90, 0));

  RigidBody* sleeper = Object(world, "Sleeper", {})->AddComponent<RigidBody>([](RigidBody& b) {
    b.velocity = {1, 0, 0};
  });
  // Sleep holds the body for one step only. It then wakes with its velocity intact and covers 1 *
  // dt in the next step.
  sleeper->Sleep();
  StepPhysics(world);
  EXPECT_EQ(sleeper->position(), Vector3::zero());
  EXPECT_FALSE(sleeper->IsSleeping());
  StepPhysics(world);
  EXPECT_EQ(sleeper->position(), Vector3(dt, 0, 0));
}

TEST(RigidBody, NoPhysicsStepWhilePausedAndConstraintsCombineAsBits) {
  engine::testing::TestWorld world;
  world.time().timeScale = 0;
  SceneObject* o = Object(world, "Paused", {0, 1, 0});
  o->AddComponent<RigidBody>();
  // Steps whole frames instead of fixed steps: the ten frames add up to 0.167 seconds, enough for
  // eight physics steps if time were running.
  for (int i = 0; i < 10; ++i) world.Step(1 / 60.0f);
  EXPECT_EQ(o->transform()->position(), Vector3(0, 1, 0));

  using C = RigidbodyConstraints;
  EXPECT_EQ(C::FreezePositionX | C::FreezePositionY | C::FreezePositionZ, C::FreezePosition);
  EXPECT_EQ(C::FreezePosition | C::FreezeRotation, C::FreezeAll);
  // FreezeAll is the sum of six bits, 2 + 4 + 8 + 16 + 32 + 64 = 126; clearing 32 frees rotation
  // about y.
  EXPECT_EQ(int(C::FreezeAll & ~C::FreezeRotationY), 126 - 32);
  EXPECT_TRUE(HasFlags(C::FreezeAll, C::FreezeRotationZ));
  EXPECT_FALSE(HasFlags(C::FreezePosition, C::FreezeRotationX));
}

TEST(Collider, AttachedRigidbodyFollowsReparentingAndRecords) {
  engine::testing::TestWorld world;
  SceneObject* a = Object(world, "A", {});
  RigidBody* bodyA = Kinematic(a);
  SceneObject* b = Object(world, "B", {});
  RigidBody* bodyB = b->AddComponent<RigidBody>();
  SceneObject* child = Object(world, "Child", {}, a->transform());
  SceneObject* grandChild = Object(world, "GrandChild", {}, child->transform());
  SphereCollider* c = Sphere(grandChild);
  // The body is found on an ancestor, two levels above the collider.
  EXPECT_EQ(c->attachedRigidbody(), bodyA);
  // Only the parent of the collider's object is moved, so the answer must follow changes higher up
  // in the hierarchy. With no body above, it becomes null.
  child->transform()->SetParent(b->transform());
  EXPECT_EQ(c->attachedRigidbody(), bodyB);
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);

  Collision hitBody{c, bodyB};
  EXPECT_EQ(hitBody.gameObject(), b) << "the body's object, not the collider's";
  // Without a body, the record falls back to the collider's own object.
  Collision hitLoose{c, nullptr};
  EXPECT_EQ(hitLoose.gameObject(), grandChild);
  Collision2D flat{grandChild};
  EXPECT_EQ(flat.gameObject(), grandChild);
  // The records outlive the object here and must then report null rather than a stale pointer.
  world.DestroyImmediate(grandChild);
  EXPECT_EQ(hitLoose.gameObject(), nullptr);
  EXPECT_EQ(flat.transform(), nullptr);

  // Read without a step after creation: the centre (1, 2, 3) minus and plus half the size gives
  // the corners.
  Bounds bounds = Box(Object(world, "Bounded", {1, 2, 3}), {2, 4, 6})->bounds();
  EXPECT_EQ(bounds.min(), Vector3(0, 0, 0));
  EXPECT_EQ(bounds.max(), Vector3(2, 4, 6));
}

}  // namespace
}  // namespace engine::physics_test
