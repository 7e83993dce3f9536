// The finish formation and completion, and the camera rig's follow and fight views.

#include <algorithm>
#include <cmath>

#include "crowd_fixture.h"

namespace crowdpull::testing {
namespace {

// The angle between two rotations, in degrees.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; otherwise equal rotations could come out as 360 degrees apart.
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // The dot product is the cosine of half the angle, hence the factor 2. Rounding can lift it
  // slightly above 1, where acos would return NaN, so it is capped first.
  return 2 * std::acos(std::min(dot, 1.0f)) * 57.29578f;
}

TEST_F(CrowdTest, FinishFormationIsAnArrowOfRowsOfSeven) {
  MakeCrowd(10, 5, 0);
  mover->readyToMove = false;  // the root stands still while the men line up
  Frames(1);
  SceneObject* line = MakeVolume("endingLine", Vector3(5, 0, 20), Vector3(20, 2, 0.5f));
  std::vector<Transform*> order = men->transform()->children();  // before the formation
  player->AutoPositioning(line->transform());
  Frames(240);
  struct Slot {
    int ind;
    float x, z;
  } slots[] = {{0, 2, 25}, {3, 5, 28}, {4, 6, 27}, {6, 8, 25}, {7, 2, 23}, {9, 4, 25}};
  // The column is ind % 7 and the row ind / 7. Across, x runs from 2 to 8; along the track, z is
  // 25 plus 3 minus the column's distance from the middle, less 2 for each further row. So ind 3
  // is the tip at 25 + 3 = 28, and ind 9, column 2 of the second row, stands at 23 + 2 = 25.
  for (const Slot& s : slots) {
    // The head is the last child and has ind 0, so ind counts backwards through the saved order.
    const Vector3 p = order[order.size() - 1 - s.ind]->position();
    EXPECT_NEAR(p.x, s.x, 0.11f) << "ind " << s.ind;
    EXPECT_NEAR(p.z, s.z, 0.11f) << "ind " << s.ind;
  }
  EXPECT_FALSE(player->powerCanvas->activeSelf());
}

TEST_F(CrowdTest, LevelCompletesInTheFirstFrameTheTailIsAtTheLine) {
  MakeCrowd(4, 5, 0);
  Frames(1);
  SceneObject* line = MakeVolume("endingLine", Vector3(5, 1, 3), Vector3(20, 2, 0.5f));
  const float lineZ = line->transform()->position().z;
  Ref<SceneObject> tail = ManAt(0)->gameObject();
  int frames = 0;
  while (!mover->Victory && frames++ < 60) Frames(1);
  ASSERT_TRUE(mover->Victory);
  EXPECT_EQ(mover->tempPosZ.get(), line->transform());
  EXPECT_TRUE(Head()->ModelAnimator()->GetBool("isvictory"));
  float before = tail->transform()->position().z;
  // The position before each step is kept, so that the end of the loop brackets the crossing: the
  // tail was short of the line one frame earlier and has reached it now. Completing a frame early
  // or late would fail one of the two checks. The frame counter carries on from the first loop and
  // bounds both.
  while (GameController::State == GameState::Playing && frames++ < 600) {
    before = tail->transform()->position().z;
    Frames(1);
  }
  EXPECT_EQ(GameController::State, GameState::LevelCompleted);
  EXPECT_LT(before, lineZ);
  EXPECT_GE(tail->transform()->position().z, lineZ);
}

// 28 men: the formation's last row stands 1 unit behind the line, so while the root still runs
// the formation walks the tail back every frame after the root has carried it forward. The level
// completes only once the tail stands at the line where a frame leaves it.
TEST_F(CrowdTest, ALongCrowdCompletesOnlyOnceItsTailStandsAtTheLine) {
  MakeCrowd(28, 5, 0);
  Frames(1);
  SceneObject* line = MakeVolume("endingLine", Vector3(5, 1, 2), Vector3(20, 2, 0.5f));
  const float lineZ = line->transform()->position().z;
  Ref<SceneObject> tail = ManAt(0)->gameObject();
  int frames = 0;
  float before = tail->transform()->position().z;
  while (GameController::State == GameState::Playing && frames++ < 1200) {
    before = tail->transform()->position().z;
    Frames(1);
  }
  ASSERT_EQ(GameController::State, GameState::LevelCompleted);
  EXPECT_GT(frames, 60) << "the formation had begun to pull the tail back";
  EXPECT_LT(before, lineZ);
  EXPECT_GE(tail->transform()->position().z, lineZ);
}

// In a fight the enemy group hangs on the root's body: an enemy reaching the end line is no
// finish; the first man of the crowd reaching it is.
TEST_F(CrowdTest, OnlyTheCrowdsOwnMenReachTheEndLine) {
  MakeCrowd(2, 5, 0);
  SceneObject* enemy =
      MakeVolume("EnemyMan", Vector3(5, 1, 8), Vector3(1, 2, 1), root->transform());
  Frames(1);
  SceneObject* line = MakeVolume("endingLine", Vector3(5, 1, 12), Vector3(20, 2, 0.5f));
  const auto manTouches = [&] {
    return ManAt(1)->transform()->position().z + 0.4f >= line->transform()->position().z - 0.25f;
  };
  int frames = 0;
  while (!manTouches() && frames++ < 120) {
    EXPECT_FALSE(mover->Victory) << "frame " << frames << ", enemy at z "
                                 << enemy->transform()->position().z;
    Frames(1);
  }
  ASSERT_GT(frames, 30) << "the enemy reached the line well before the head";
  Frames(1);
  EXPECT_TRUE(mover->Victory);
  EXPECT_EQ(mover->tempPosZ.get(), line->transform());
}

TEST_F(CrowdTest, SecondEndLineContactDoesNotRestartTheFinish) {
  MakeCrowd(2, 5, 0);
  Frames(1);
  SceneObject* first = MakeVolume("endingLine", Vector3(5, 1, 1), Vector3(20, 2, 0.5f));
  SceneObject* second = MakeVolume("endingLine", Vector3(5, 1, 3), Vector3(20, 2, 0.5f));
  Frames(30);
  EXPECT_EQ(mover->tempPosZ.get(), first->transform());
  (void)second;
}

TEST_F(CrowdTest, RigidFollowKeepsTheOffsetAndFightViewGoesAndComesBack) {
  MakeCrowd(1, 5, 0);
  Frames(1);
  const Vector3 offset = cam->offset;
  EXPECT_EQ(offset, rig->transform()->position() - Head()->transform()->position());
  Frames(10);
  EXPECT_EQ(rig->transform()->position(), Head()->transform()->position() + offset);
  const Quaternion followRot = rig->transform()->rotation();

  // The container's origin at x 5: the head right or left of it picks the side.
  men->transform()->SetPosition(Vector3(5, 0, 0));
  // The head is placed in world space after the container was moved, since moving the container
  // carries the head along.
  for (bool right : {true, false}) {
    Transform* head = Head()->transform();
    head->SetPosition(Vector3(right ? 7.0f : 3.0f, 0, head->position().z));
    // One frame of ordinary following brings the rig level with the new head position, so the
    // fight position can be measured from there: with the head at 7 it is x 7 + 7 = 14, with the
    // head at 3 it is 3 + 5 = 8.
    Frames(1);
    const Vector3 before = rig->transform()->position();
    player->isFighting = true;
    Frames(1);
    EXPECT_TRUE(cam->getFightPosOnce);
    EXPECT_EQ(cam->fightPos, before + Vector3(right ? 7.0f : 5.0f, 0, 0));
    Frames(300);
    EXPECT_NEAR(Vector3::Distance(rig->transform()->position(), cam->fightPos), 0, 0.01f);
    EXPECT_NEAR(AngleBetween(rig->transform()->rotation(), Quaternion::Euler(45, -15, 0)), 0, 0.5f);
    player->isFighting = false;
    Frames(1);
    EXPECT_FALSE(cam->getFightPosOnce);
    // The position is back in a single frame, while the rotation eases back and gets 300 frames.
    EXPECT_EQ(rig->transform()->position(), Head()->transform()->position() + offset);
    Frames(300);
    EXPECT_NEAR(AngleBetween(rig->transform()->rotation(), followRot), 0, 0.5f);
  }
}

TEST_F(CrowdTest, SmoothFollowHalvesTheSidewaysMove) {
  MakeCrowd(1, 5, 0);
  cam->isSmooth = true;
  mover->readyToMove = false;
  Frames(1);
  for (float x : {5.0f, 9.0f}) {
    Head()->transform()->SetPosition(Vector3(x, 0, Head()->transform()->position().z));
    Frames(600);
    // A head at 5 gives 5 and a head at 9 gives 7, so a sideways move of 4 shifts the rig by 2.
    EXPECT_NEAR(rig->transform()->position().x, x * 0.5f + 2.5f + cam->offset.x, 1e-3);
  }
}

}  // namespace
}  // namespace crowdpull::testing
