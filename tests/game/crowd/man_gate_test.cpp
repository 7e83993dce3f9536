// A man's size grade, gates and steering.

#include <functional>

#include "crowd_fixture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/crowd/gate.h"

namespace crowdpull::testing {
namespace {

// Reads the blend-shape weight from the renderer itself, so a test can tell that a grade reached
// the meshes and not just the man's field. The path is fixed by child order: the man's first
// child, that child's first child, then the mesh by index.
float Weight(Man* man, int mesh, int shape) {
  Transform* body = man->transform()->GetChild(0)->GetChild(0);
  return body->GetChild(mesh)
      ->gameObject()
      ->GetComponent<SkinnedMeshRenderer>()
      ->GetBlendShapeWeight(shape);
}

// No frame runs between BlendChanger and the checks, so grade, power and mesh weights must all
// change within the call. The table steps by 50 and stays put at both ends: 100 up remains 100
// with power 3, and 0 down remains 0 with power 1.
TEST_F(CrowdTest, GatesChangeGradesWithinBoundsAndPowerFollows) {
  struct Case {
    int grade;
    bool up;
    int grade2, power2, nemehtoo2;
  } cases[] = {
      {0, true, 50, 2, 2},    {50, true, 100, 3, 3}, {100, true, 100, 3, 3},
      {100, false, 50, 2, 2}, {50, false, 0, 1, 1},  {0, false, 0, 1, 1},
  };
  MakeCrowd(1);
  GameController::State = GameState::Starting;
  Man* man = Head();
  for (const Case& c : cases) {
    man->firstShapeSize = c.grade;
    // Integer division gives 1, 2 or 3 for the grades 0, 50 and 100, the same rule MakeMan uses.
    man->nemehtoo = 1 + c.grade / 50;
    // The crowd has one man, so its power has to start equal to his or the expected totals would
    // be off.
    player->manPower = man->nemehtoo;
    man->BlendChanger(c.up);
    EXPECT_EQ(man->firstShapeSize, c.grade2) << c.grade << (c.up ? " up" : " down");
    EXPECT_EQ(man->nemehtoo, c.nemehtoo2) << c.grade << (c.up ? " up" : " down");
    EXPECT_EQ(player->manPower, c.power2) << c.grade << (c.up ? " up" : " down");
    for (int mesh = 0; mesh < 3; ++mesh)
      for (int shape = 0; shape < 2; ++shape) EXPECT_FLOAT_EQ(Weight(man, mesh, shape), c.grade2);
  }
}

// Unlike the weights, the gait bools and the damage and health are checked after a frame has run:
// one step up from grade 0 gives 50, hence run2 without run3 and 2 for both stats.
TEST_F(CrowdTest, GradeShowsInGaitAndStatsOnTheNextFrame) {
  MakeCrowd(1);
  GameController::State = GameState::Starting;
  Man* man = Head();
  man->BlendChanger(true);
  Frames(1);
  EXPECT_TRUE(man->ModelAnimator()->GetBool("run2"));
  EXPECT_FALSE(man->ModelAnimator()->GetBool("run3"));
  EXPECT_EQ(man->manDamage, 2);
  EXPECT_EQ(man->manHealth, 2);
}

// The gait follows the grade on every frame, whatever else set the man's bools meanwhile.
TEST_F(CrowdTest, GaitFollowsTheGradeAfterAnyOtherChange) {
  MakeCrowd(2);
  GameController::State = GameState::Starting;
  Man* man = Head();
  Man* other = ManAt(0);
  man->firstShapeSize = 50;
  Frames(1);
  Animator* animator = man->ModelAnimator();
  SceneObject* model = animator->gameObject();
  // The steps build on each other: the grade is 50 for the first three, 100 for the next two and 0
  // at the end. At 100 both bools are set, so run3 adds to run2 and does not replace it.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool run2, run3;
  } steps[] = {
      {"another writer", [&] { animator->SetBool("run2", false); }, true, false},
      {"both set by another writer",
       [&] { animator->SetBool("run2", true), animator->SetBool("run3", true); }, true, false},
      {"a rebind", [&] { model->SetActive(false), model->SetActive(true); }, true, false},
      {"the grade set directly", [&] { man->firstShapeSize = 100; }, true, true},
      {"another man's grade", [&] { other->firstShapeSize = 50; }, true, true},
      {"the grade lowered", [&] { man->firstShapeSize = 0; }, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Frames(1);
    EXPECT_EQ(animator->GetBool("run2"), step.run2);
    EXPECT_EQ(animator->GetBool("run3"), step.run3);
    // The other man is at grade 0 until his own step sets 50, and he never reaches 100, so
    // comparing with 50 is enough here.
    EXPECT_TRUE(other->ModelAnimator()->GetBool("run2") == (other->firstShapeSize == 50));
  }
}

// The head starts at z 0 and the second man at z -1, both at grade 0, so the crowd's power begins
// at 2.
TEST_F(CrowdTest, GateChangesEveryCrowdManOncePerEntryAndIgnoresOthers) {
  MakeCrowd(2, 5, 0);
  SceneObject* gate = world.CreateObject("BlueGate", containers["Gates"]);
  gate->transform()->SetPosition(Vector3(5, 1, 4));
  SceneObject* frame = world.CreateObject("Frame", gate->transform());
  frame->transform()->SetLocalPosition(Vector3());
  frame->AddComponent<BoxCollider>([](BoxCollider& b) {
    b.isTrigger = true;
    b.size = Vector3(4, 3, 0.2f);
  });
  SceneObject* caption = world.CreateObject("Caption", gate->transform());
  Gate* g = frame->AddComponent<Gate>([&](Gate& x) {
    x.powerUp = true;
    x.textToShow = caption->AddComponent<Text>();
  });
  g->SetText();
  EXPECT_EQ(caption->GetComponent<Text>()->text(), "Power Up");
  g->powerUp = false;
  g->SetText();
  EXPECT_EQ(caption->GetComponent<Text>()->text(), "Power Down");
  // Back to raising before the crowd arrives, since the same flag picks both the caption and the
  // direction of the change.
  g->powerUp = true;

  // A stranger (untagged man of no crowd) walking through changes nothing.
  SceneObject* stranger = MakeMan("Stranger", Vector3(5, 0, 4), nullptr);
  // The crowd's men hang under the root's body; this man has no parent, so he brings his own.
  stranger->AddComponent<RigidBody>([](RigidBody& b) {
    b.isKinematic = true;
    b.useGravity = false;
  });
  // Forty frames are about 6.7 units, enough to take both men past the gate's far side at z 4.1.
  Frames(40);  // the crowd runs through at 10 units per second
  EXPECT_EQ(stranger->GetComponent<Man>()->firstShapeSize, 0);
  // Exactly one grade each, though a man overlaps the gate for several frames; a second count
  // would give 100. Two men worth 2 make the power 4.
  EXPECT_EQ(ManAt(0)->firstShapeSize, 50);
  EXPECT_EQ(ManAt(1)->firstShapeSize, 50);
  EXPECT_EQ(player->manPower, 4);
}

TEST_F(CrowdTest, HeadFollowsTheDragWithinTheTrackFollowersDoNot) {
  MakeCrowd(2, 5, 0);
  Frames(1);
  Man* head = Head();
  Man* follower = ManAt(0);
  InputState& in = world.input();
  // Pointer events are queued and read by the next frame, so a frame has to run before each check.
  in.QueuePointer(PointerAction::Down, 200, 100);
  Frames(1);
  EXPECT_FLOAT_EQ(head->lastFrameFingerPositionX, 200);
  // Touching down takes the head's present x as the target, so the first contact causes no jump.
  EXPECT_FLOAT_EQ(head->targetX, 5);
  EXPECT_FLOAT_EQ(follower->targetX, 0);
  in.QueuePointer(PointerAction::Move, 300, 100);  // 100 px: 1.6 units right
  Frames(60);
  // 100 px at 0.016 units each is 1.6, and 5 + 1.6 = 6.6. The target must hold there for all 60
  // frames while the finger rests.
  EXPECT_NEAR(head->targetX, 6.6f, 1e-4);
  EXPECT_NEAR(head->transform()->position().x, 6.6f, 1e-3);

  // Past the right bound the head is put back just inside and takes no drag.
  head->transform()->SetPosition(Vector3(9.5f, 0, head->transform()->position().z));
  // This would be 200 px to the left, or 3.2 units, if it were taken.
  in.QueuePointer(PointerAction::Move, 100, 100);
  Frames(1);
  EXPECT_FLOAT_EQ(head->transform()->position().x, 9 - 0.01f);

  // Beyond z 490 drags no longer move the head.
  root->transform()->SetPosition(Vector3(0, 0, 495));
  const float x = head->transform()->position().x;
  in.QueuePointer(PointerAction::Move, 400, 100);
  Frames(5);
  EXPECT_FLOAT_EQ(head->transform()->position().x, x);
}

}  // namespace
}  // namespace crowdpull::testing
