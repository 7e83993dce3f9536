// The crowd's bookkeeping: pick-ups, removals, the stair climb, loss, clearing passed objects and
// the forward mover.

#include <cmath>
#include <functional>

#include "crowd_fixture.h"
#include "engine/render/trail_renderer.h"

namespace crowdpull::testing {
namespace {

// Changes the crowd through trigger volumes and direct RemoveMan calls, then checks the count, the
// power, the head's role, the camera target and the forward run. The child order under men is the
// state everything shares: the last child is the head and child 0 the tail, so a removal or a
// pick-up can change who leads. Where the moment of contact matters, tests step frame by frame up
// to a limit and stop as soon as the effect shows. Objects that may be destroyed are held in a
// Ref, which tests false once they are gone. Setting the state to Starting stops the run while the
// per-frame bookkeeping goes on.
TEST_F(CrowdTest, PickUpOfTwoJoinsWithTheHoldersFirstChildAsHeadAndKeepsTheDrag) {
  MakeCrowd(1, 5, 0);
  Man* oldHead = Head();
  // A drag in progress on the head.
  oldHead->lastFrameFingerPositionX = 321;
  oldHead->targetX = 6.5f;
  SceneObject* holder =
      MakeVolume("groupAdd", Vector3(5, 0.9f, 2), Vector3(1.9f, 1, 0.5f), containers["AddMan"]);
  SceneObject* first = MakeMan("Ally0", Vector3(5, 0, 2.5f), holder->transform());
  SceneObject* second = MakeMan("Ally1", Vector3(4, 0, 1.5f), holder->transform());

  // Stops in the frame the count changes, so the checks below see the crowd just as the two men
  // have joined.
  for (int i = 0; i < 30 && player->manCount == 1; ++i) Frames(1);

  EXPECT_EQ(player->manCount, 3);
  EXPECT_EQ(player->manPower, 3);
  // Both allies have grade 0 and so a power of 1 each: 2 were added to the 1 already there.
  EXPECT_EQ(player->lastPower, 2);
  ASSERT_EQ(MenCount(), 3);
  EXPECT_EQ(holder->transform()->childCount(), 0);
  // The new men go behind the old head in the child order, with the holder's first child last,
  // because the last place makes him the head.
  EXPECT_EQ(men->transform()->GetChild(2)->gameObject(), first);
  EXPECT_EQ(men->transform()->GetChild(1)->gameObject(), second);
  Man* head = first->GetComponent<Man>();
  EXPECT_TRUE(head->isHead);
  EXPECT_FALSE(oldHead->isHead);
  EXPECT_EQ(first->tag(), "TeamHead");
  EXPECT_EQ(oldHead->tag(), "TeamMates");
  EXPECT_FLOAT_EQ(head->lastFrameFingerPositionX, 321);
  EXPECT_FLOAT_EQ(head->targetX, 6.5f);
  EXPECT_EQ(player->headMan.get(), first);
  EXPECT_EQ(cam->followTf.get(), first->transform());

  // Other men entering the emptied holder add nothing.
  Frames(30);
  EXPECT_EQ(player->manCount, 3);
  EXPECT_EQ(player->manPower, 3);
}

TEST_F(CrowdTest, RemovingTheHeadHandsOverDragAndCameraAFollowerLeavesTheCamera) {
  MakeCrowd(3);
  GameController::State = GameState::Starting;  // hold the crowd still
  Frames(1);
  Man* head = Head();
  // Values the next man can only have if the drag is handed over to him; without that he would
  // jump when the finger moves next.
  head->lastFrameFingerPositionX = 111;
  head->targetX = 3.5f;
  Man* next = ManAt(1);

  player->RemoveMan(head->gameObject(), true, false);
  EXPECT_EQ(player->manCount, 2);
  EXPECT_EQ(player->manPower, 2);
  EXPECT_EQ(cam->followTf.get(), next->transform());
  EXPECT_FLOAT_EQ(next->lastFrameFingerPositionX, 111);
  EXPECT_FLOAT_EQ(next->targetX, 3.5f);
  EXPECT_TRUE(next->isHead);
  // A removed man leaves the child list at once, so counts and head lookups no longer see him, but
  // he lives on for a while in the trash container.
  EXPECT_EQ(head->transform()->parent(), containers["Trash"]);
  EXPECT_FALSE(head->enabled());

  Man* tail = ManAt(0);
  player->RemoveMan(tail->gameObject(), false, false);
  EXPECT_EQ(player->manCount, 1);
  EXPECT_EQ(cam->followTf.get(), next->transform());

  // Removing a man already gone does nothing.
  Ref<SceneObject> gone = tail->gameObject();
  Frames(90);
  EXPECT_FALSE(gone);
  player->RemoveMan(nullptr, true, false);
  EXPECT_EQ(player->manCount, 1);
}

TEST_F(CrowdTest, ObstacleHitFliesTheManAwayTurningAndDestroysHim) {
  MakeCrowd(2, 5, 0);
  Frames(1);
  Ref<SceneObject> head = Head()->gameObject();
  const Vector3 start = head->transform()->position();
  // Touching an obstacle volume from the front.
  MakeVolume("Obstacle", Vector3(5, 0.9f, start.z + 0.6f), Vector3(4, 2, 0.2f),
             containers["Obstacles"]);
  int frames = 0;
  while (head->transform()->parent() != containers["Trash"] && frames < 30) Frames(1), ++frames;
  ASSERT_EQ(head->transform()->parent(), containers["Trash"]);
  mover->readyToMove = false;  // keep the other man off the obstacle
  EXPECT_EQ(player->manCount, 1);
  EXPECT_TRUE(head->GetComponent<Man>()->hitOnce);
  const Vector3 hitAt = player->stackPos;
  // The flight target is measured from stackPos, the place of the hit: 50 to the side, 30 up and
  // 30 forward.
  EXPECT_NEAR(player->savahPos.x, hitAt.x - 50, 1e-3);  // away from the hit side
  EXPECT_NEAR(player->savahPos.y, hitAt.y + 30, 1e-3);
  EXPECT_NEAR(player->savahPos.z, hitAt.z + 30, 1e-3);

  Frames(30);
  ASSERT_TRUE(head);
  const Vector3 mid = head->transform()->position();
  // After 30 frames the man must be well on his way but not yet destroyed, hence loose lower
  // limits instead of exact positions.
  EXPECT_LT(mid.x, hitAt.x - 10);
  EXPECT_GT(mid.y, hitAt.y + 5);
  EXPECT_GT(head->transform()->eulerAngles().z, 0.1f);  // turning about its own z
  Frames(40);                                           // the shared timer runs out after about 1 s
  EXPECT_FALSE(head);
  EXPECT_FLOAT_EQ(player->timerSavah, 0);
}

TEST_F(CrowdTest, StairStepCostsTheHeadAndLiftsTheCrowd) {
  MakeCrowd(3, 5, 0);
  Frames(1);
  // A follower touching a detector has no effect: only the head reacts.
  Man* tail = ManAt(0);
  // The box is only 0.3 wide and the men stand 1 apart, so the tail alone touches it.
  SceneObject* followerStep =
      MakeVolume("StairDetecter", tail->transform()->position() + Vector3(0, 0.9f, 0),
                 Vector3(0.3f, 0.3f, 0.3f));
  Frames(2);
  EXPECT_TRUE(Ref<SceneObject>(followerStep));
  EXPECT_EQ(player->manCount, 3);
  // Taken away before the head's turn, so that the count below can only change through the second
  // step.
  world.Destroy(followerStep);

  Ref<SceneObject> head = Head()->gameObject();
  Ref<SceneObject> step = MakeVolume(
      "StairDetecter", head->transform()->position() + Vector3(0, 0.9f, 0.5f), Vector3(4, 2, 0.3f));
  int frames = 0;
  while (!player->isStacking && frames++ < 30) Frames(1);
  ASSERT_TRUE(player->isStacking);
  Frames(1);
  EXPECT_FALSE(step);
  EXPECT_EQ(player->manCount, 2);
  EXPECT_TRUE(player->inHighGround);
  EXPECT_FALSE(head->transform()->IsChildOf(men->transform()));

  // The crowd stands while the new head climbs to the step raised 2.5 and 1.5 further on.
  const float rootZ = root->transform()->position().z;
  // Fixed before the climb goes on, from the spot where the old head touched the step.
  const Vector3 target = player->stackPos + Vector3(0, 2.5f, 1.5f);
  Frames(3);
  // The root must not advance during the climb, or the target would be left behind by the crowd.
  EXPECT_FLOAT_EQ(root->transform()->position().z, rootZ);
  frames = 0;
  while (player->isStacking && frames++ < 120) Frames(1);
  EXPECT_FALSE(player->isStacking);
  // The climb counts as finished within 0.1 of the target; the extra 1e-4 allows for rounding.
  EXPECT_LE(Vector3::Distance(Head()->transform()->position(), target), 0.1f + 1e-4f);
  Frames(1);
  EXPECT_GT(root->transform()->position().z, rootZ);  // running again
}

TEST_F(CrowdTest, LosingAllMenIsAGameOver) {
  MakeCrowd(1);
  Frames(1);
  player->RemoveMan(Head()->gameObject(), true, false);
  // No frame runs between the removal and these checks: RemoveMan itself lowers the count to 0 and
  // ends the game.
  EXPECT_EQ(player->manCount, 0);
  EXPECT_EQ(GameController::State, GameState::GameOver);
  Frames(3);  // asked again every frame, without effect
  EXPECT_EQ(GameController::State, GameState::GameOver);
}

TEST_F(CrowdTest, PowerAtZeroWithMenLeftIsAGameOverAndHidesTheLabel) {
  MakeCrowd(2);
  Frames(1);
  EXPECT_EQ(label->text(), "2");
  // Power and count are separate: both men are still there, yet zero power alone ends the game in
  // the next frame.
  player->manPower = 0;
  Frames(1);
  EXPECT_EQ(GameController::State, GameState::GameOver);
  EXPECT_FALSE(label->gameObject()->activeSelf());
  Animator* model = ManAt(0)->ModelAnimator();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->GetBool("isdead"));
}

TEST_F(CrowdTest, PassedObjectsAreDestroyedFourUnitsBehindTheRoot) {
  MakeCrowd(1, 5, 0);
  // The root stays at z 0, so each z in the table is also the distance from the root. The limit
  // belongs to the destroyed side: exactly -4 goes, -3.9 stays.
  GameController::State = GameState::Starting;
  struct Case {
    const char* container;
    float z;
    bool gone;
  } cases[] = {{"Gates", -4, true},      {"Enemy", -3.9f, false}, {"Trash", -10, true},
               {"AddMan", -4.01f, true}, {"Obstacles", 2, false}, {"Gates", -3.5f, false}};
  std::vector<Ref<SceneObject>> objects;
  for (const Case& c : cases) {
    SceneObject* o = world.CreateObject("Thing", containers[c.container]);
    o->transform()->SetPosition(Vector3(3, 0, c.z));
    objects.push_back(o);
  }
  Frames(2);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(!objects[i], cases[i].gone) << cases[i].container << " at z " << cases[i].z;
}

TEST_F(CrowdTest, ForwardSpeedFollowsThePhysicsStepNotTheFrameTime) {
  MakeCrowd(1, 5, 0, 10);
  Frames(1, 1.0f / 30);  // starts
  const float z0 = root->transform()->position().z;
  Frames(10, 1.0f / 30);
  // Ten frames at speed 10 with a step of 0.02 cover 2 units. Going by the frame time of 1/30
  // would give about 3.33.
  EXPECT_NEAR(root->transform()->position().z - z0, 10 * 10 * 0.02f, 1e-3);
  EXPECT_TRUE(mover->isMoving);

  // Outside play the crowd holds still and the run is off.
  GameController::State = GameState::Starting;
  Frames(2);
  EXPECT_FALSE(mover->isMoving);
  EXPECT_FALSE(Head()->ModelAnimator()->GetBool("IsPlaying"));
  const float z1 = root->transform()->position().z;
  Frames(5);
  EXPECT_FLOAT_EQ(root->transform()->position().z, z1);
}

// While the crowd runs every man's model runs and does not pull, whatever else set those bools
// meanwhile; outside play none runs.
TEST_F(CrowdTest, RunBoolsFollowThePlayAfterAnyOtherChange) {
  MakeCrowd(3);
  Frames(2);
  Animator* animator = ManAt(1)->ModelAnimator();
  SceneObject* model = animator->gameObject();
  struct Step {
    const char* what;
    std::function<void()> act;
    bool playing;
  } steps[] = {
      {"another writer stops him", [&] { animator->SetBool("IsPlaying", false); }, true},
      {"another writer makes him pull", [&] { animator->SetBool("isPulling", true); }, true},
      {"a rebind", [&] { model->SetActive(false), model->SetActive(true); }, true},
      {"another man's bool", [&] { ManAt(0)->ModelAnimator()->SetBool("IsPlaying", false); }, true},
      {"play stops", [&] { GameController::State = GameState::Starting; }, false},
      {"another writer starts him", [&] { animator->SetBool("IsPlaying", true); }, false},
      {"play goes on", [&] { GameController::State = GameState::Playing; }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Frames(1);
    for (int i = 0; i < MenCount(); ++i) {
      EXPECT_EQ(ManAt(i)->ModelAnimator()->GetBool("IsPlaying"), step.playing) << i;
      EXPECT_FALSE(ManAt(i)->ModelAnimator()->GetBool("isPulling")) << i;
    }
  }
}

TEST_F(CrowdTest, FollowersTrailTheHeadInSingleFile) {
  MakeCrowd(3, 5, 0);
  Head()->transform()->SetPosition(Vector3(7, 0, 0));
  GameController::State = GameState::Starting;
  // The followers start at x 5 and have to swing over to the head's x 7. With the root at rest,
  // only the trailing moves them.
  Frames(120);
  for (int i = 0; i < 2; ++i) {
    const Vector3 a = ManAt(i)->transform()->position();
    const Vector3 b = ManAt(i + 1)->transform()->position();
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(b.z - a.z, 1, 1e-3);
  }
}

// Each man's trail (his first child named "Trail") shows only while the crowd fights; children
// with other names, or a later "Trail", are not the trail and keep what they had.
TEST_F(CrowdTest, TrailsShowOnlyDuringAFight) {
  MakeCrowd(3, 5, 0);
  GameController::State = GameState::Starting;
  Transform* tail = ManAt(0)->transform();
  std::vector<TrailRenderer*> decoys;
  for (const char* name : {"Trails", "Trai", "Trail"}) {
    SceneObject* decoy = world.CreateObject(name, tail);
    if (std::string_view(name) != "Trail") decoy->transform()->SetAsFirstSibling();
    decoys.push_back(decoy->AddComponent<TrailRenderer>());
  }
  auto trailOf = [&](int i) {
    return ManAt(i)->transform()->Find("Trail")->gameObject()->GetComponent<TrailRenderer>();
  };
  ASSERT_NE(trailOf(0), decoys.back());
  for (bool fighting : {true, false, true}) {
    SCOPED_TRACE(fighting);
    player->isFighting = fighting;
    Frames(1);
    for (int i = 0; i < MenCount(); ++i) EXPECT_EQ(trailOf(i)->enabled(), fighting) << i;
    for (TrailRenderer* decoy : decoys) EXPECT_TRUE(decoy->enabled());
  }
  // A man who joins while the fight goes on shows his trail from the next frame; one who joins
  // after it keeps his hidden, even when he came with it showing.
  for (bool fighting : {true, false}) {
    SCOPED_TRACE(fighting);
    player->isFighting = fighting;
    Frames(1);
    SceneObject* newcomer = world.CreateObject("Newcomer");
    auto* trail = world.CreateObject("Trail", newcomer->transform())->AddComponent<TrailRenderer>();
    trail->SetEnabled(!fighting);
    newcomer->transform()->SetParent(player->Men());
    Frames(1);
    EXPECT_EQ(trail->enabled(), fighting);
  }
}

}  // namespace
}  // namespace crowdpull::testing
