// The pointer-driven controllers of a player body and the building spawner.

#include <cmath>

#include "game/modes/forward_house_spawner.h"
#include "game/modes/player_drag_controller.h"
#include "game/modes/player_joystick_controller.h"
#include "tests/game/modes/modes_fixture.h"
#include "tests/support/input_script.h"
#include "tests/support/log_capture.h"

namespace crowdpull::testing {
namespace {

using engine::PointerAction;
using engine::testing::Pointer;
using ControllersTest = ModesTest;

// Compares axis by axis, so the tolerance applies to each component and a failure shows which one
// is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(ControllersTest, DragMovesTheTargetByTheScreenTravelAndTheBodyStopsOnIt) {
  GameController::State = GameState::Playing;
  auto* drag = Body<PlayerDragController>({1, 0, 2});
  drag->pos = drag->tf()->position();  // a scene that wants it to stand still at first
  Frame();
  RigidBody* body = drag->go()->GetComponent<RigidBody>();
  EXPECT_FALSE(body->useGravity);

  Pointer(*world, PointerAction::Down, {100, 300});
  Pointer(*world, PointerAction::Move, {600, 300});  // 500 pixels to the right
  ExpectNear(drag->pos, {11, 0, 2});
  ExpectNear(drag->tf()->forward(), {1, 0, 0});
  EXPECT_NEAR(body->velocity.magnitude(), 10, 1e-3);  // 10 units away: full speed
  Pointer(*world, PointerAction::Move, {600, 550});   // and 250 pixels up: 5 units deeper
  ExpectNear(drag->pos, {11, 0, 7});

  Pointer(*world, PointerAction::Up, {600, 550});
  Frames(600);
  ExpectNear(drag->tf()->position(), {11, 0, 7});
  EXPECT_EQ(body->velocity, Vector3::zero());

  GameController::State = GameState::Starting;  // outside play it stays put...
  Pointer(*world, PointerAction::Down, {100, 300});
  Pointer(*world, PointerAction::Move, {600, 300});
  EXPECT_EQ(body->velocity, Vector3::zero());
  drag->isPlaying = true;  // ...unless told to drive anyway
  Pointer(*world, PointerAction::Move, {700, 300});
  EXPECT_GT(body->velocity.magnitude(), 0);
}

TEST_F(ControllersTest, JoystickSpeedFollowsTheDeflectionAndTheAnchorTrailsByTheRadius) {
  GameController::State = GameState::Playing;
  auto* stick = Body<PlayerJoystickController>({0, 0, 0});
  RigidBody* body = stick->go()->GetComponent<RigidBody>();
  Pointer(*world, PointerAction::Down, {200, 200});
  EXPECT_EQ(stick->mp, Vector3(200, 200, 0));

  Pointer(*world, PointerAction::Move,
          {200, 250});  // 50 pixels up the screen: forward at half speed
  ExpectNear(body->velocity, {0, 0, 5});
  EXPECT_EQ(stick->mp, Vector3(200, 200, 0));

  Pointer(*world, PointerAction::Move,
          {500, 200});  // 300 pixels to the right: full speed, anchor dragged
  EXPECT_NEAR(stick->dis, 300, 1e-3);
  ExpectNear(body->velocity, {10, 0, 0});
  ExpectNear(stick->mp, {400, 200, 0});
  ExpectNear(stick->tf()->forward(), {1, 0, 0});

  Pointer(*world, PointerAction::Up, {500, 200});
  EXPECT_EQ(body->velocity, Vector3::zero());
  GameController::State = GameState::GameOver;
  Pointer(*world, PointerAction::Down, {200, 200});
  Pointer(*world, PointerAction::Move, {200, 400});
  EXPECT_EQ(body->velocity, Vector3::zero());
}

// A press of one frame or two, released 250 pixels to the right of where it went down with no
// move between: the drag target takes the release's place (in one frame the input knows only
// the last place, so there is no travel); the joystick stops on the release either way.
TEST_F(ControllersTest, BothControllersTakeAPressOfOneFrameOrTwo) {
  GameController::State = GameState::Playing;
  auto* drag = Body<PlayerDragController>({1, 0, 2});
  drag->pos = drag->tf()->position();
  auto* stick = Body<PlayerJoystickController>({-4, 0, 0});
  Frame();
  for (engine::testing::PressSpan span : engine::testing::kPressSpans) {
    SCOPED_TRACE(engine::testing::Describe(span));
    const Vector3 start = drag->tf()->position();
    const Vector3 stickAt = stick->tf()->position();
    engine::testing::Press(*world, {100, 300}, {350, 300}, span);
    const float travel = span == engine::testing::PressSpan::TwoFrames ? 5 : 0;
    ExpectNear(drag->pos, start + Vector3(travel, 0, 0));
    EXPECT_EQ(stick->go()->GetComponent<RigidBody>()->velocity, Vector3::zero());
    Frames(600);
    ExpectNear(drag->tf()->position(), drag->pos);
    ExpectNear(stick->tf()->position(), stickAt);
  }
}

// Each controller of a ground body, alone on its body, turns gravity off and freezes the height
// and every rotation at its first frame: let go after a run, the body stands where it stopped.
template <class C>
class GroundBodyTest : public ModesTest {};
using GroundControllers =
    ::testing::Types<PlayerJoystickController, PlayerDragController, BotRandomMoveController>;
TYPED_TEST_SUITE(GroundBodyTest, GroundControllers);

TYPED_TEST(GroundBodyTest, TheFirstFrameKeepsTheBodyLevel) {
  GameController::State = GameState::Playing;
  MB* controller = this->template Body<TypeParam>({0, 0, 0});
  RigidBody* body = controller->go()->GetComponent<RigidBody>();
  this->Frame();
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(body->constraints,
            RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);

  Pointer(*this->world, PointerAction::Down, {200, 200});
  Pointer(*this->world, PointerAction::Move, {260, 300});
  Pointer(*this->world, PointerAction::Up, {260, 300});
  GameController::State = GameState::Starting;  // every controller stops outside play
  this->Frames(30);
  EXPECT_EQ(body->velocity, Vector3::zero());
  EXPECT_EQ(controller->tf()->position().y, 0);
}

class HouseSpawnerTest : public ModesTest {
 protected:
  // Registers a template whose root has just a trigger box, which is what the spawner measures.
  // size is captured by value because the template is built after this function has returned.
  void Building(const char* path, Vector3 size) {
    world->RegisterTemplate(path, [size](SceneObject& root) {
      root.AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.isTrigger = true;
        b.size = size;
      });
    });
  }
};

TEST_F(HouseSpawnerTest, ThirtyUnitBuildingsGiveFourASideFacingTheRoad) {
  Building("Shop/House", {12, 9, 30});
  auto* spawner = world->CreateObject("Houses")->AddComponent<ForwardHouseSpawner>();
  Frame();
  ASSERT_EQ(spawner->transform()->childCount(), 8);
  // Three buildings reach only 90, short of 100, so a fourth brings each side to 4 * 30 = 120.
  EXPECT_EQ(spawner->leftLen, 120);
  EXPECT_EQ(spawner->rightLen, 120);
  for (int i = 0; i < 4; ++i) {
    // The children are ordered by side: 0 to 3 on the left, 4 to 7 on the right.
    Transform* left = spawner->transform()->GetChild(i);
    Transform* right = spawner->transform()->GetChild(4 + i);
    // Positions are box centres, so the first sits at half its depth and the rest follow 30 apart:
    // 15, 45, 75, 105.
    const float z = 15 + 30.0f * i;
    ExpectNear(left->position(), {-21, 0, z});
    ExpectNear(right->position(), {21, 0, z});
    ExpectNear(left->forward(), {0, 0, 1});
    ExpectNear(right->forward(), {0, 0, -1});
  }
}

TEST_F(HouseSpawnerTest, SizeIsTheBoxTimesTheWorldScale) {
  Building("Shop/House", {4, 5, 6});
  SceneObject* house = world->Instantiate(*world->LoadResource("Shop/House"));
  house->transform()->SetLocalScale({2, 1, 0.5f});
  ExpectNear(ForwardHouseSpawner::GetSize(house), {8, 5, 3});
  // An object without a box gives a zero size, which callers must not use as a step along the
  // road.
  EXPECT_EQ(ForwardHouseSpawner::GetSize(world->CreateObject("Bare")), Vector3::zero());
}

TEST_F(HouseSpawnerTest, NothingToLineTheRoadWithIsLoggedInsteadOfSpinning) {
  engine::testing::LogCapture log;
  auto* empty = world->CreateObject("Houses")->AddComponent<ForwardHouseSpawner>();
  Frame();
  EXPECT_EQ(empty->transform()->childCount(), 0);
  Building("Shop/Flat", {10, 3, 0});
  auto* flat = world->CreateObject("Flats")->AddComponent<ForwardHouseSpawner>();
  Frame();
  // A depth of 0 adds nothing to the length, so repeating the building could never fill the side.
  EXPECT_EQ(flat->leftLen, 0);
  // The first spawner lives through both frames, so a total of two also shows that it does not log
  // again each frame.
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_EQ(log.Count(LogType::Error, "no building templates"), 1);
  EXPECT_EQ(log.Count(LogType::Error, {"Flat", "no box trigger"}), 1);
}

}  // namespace
}  // namespace crowdpull::testing
