// ManPose keeps its parts from frame to frame: the pose must still follow the size grade, the
// animator's state and whatever else turned a limb, and survive parts going away.

#include <gtest/gtest.h>

#include "content/models/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

using content::kShoulderX;

TEST(ManPoseTest, PoseFollowsGradeStateAndOutsideTurns) {
  engine::testing::TestWorld world;
  world.SetPresenting(true);
  engine::SceneObject* man = world.CreateObject("Man");
  content::BuildMan(*man, content::kPlayerLook);
  auto step = [&] { world.Step(1.0f / 60); };
  step();
  engine::Transform* model = man->transform()->GetChild(0);
  engine::Transform* armL = model->GetChild(1);
  EXPECT_NEAR(armL->localPosition().x, -kShoulderX, 1e-5f);

  // The top grade widens the torso: the shoulders move out and the arms thicken.
  auto* torso =
      model->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(torso, nullptr);
  torso->SetBlendShapeWeight(0, 100);
  step();
  EXPECT_NEAR(armL->localPosition().x, -kShoulderX * 1.7f, 1e-5f);
  EXPECT_NEAR(armL->localScale().x, 1.6f, 1e-5f);

  // Standing still the arms hang straight: a turn from elsewhere is undone the next frame.
  const engine::Quaternion still = armL->localRotation();
  armL->SetLocalEulerAngles(engine::Vector3(33, 0, 0));
  step();
  EXPECT_FLOAT_EQ(engine::Quaternion::Angle(armL->localRotation(), still), 0);

  // The cheer raises the arms sideways.
  model->gameObject()->GetComponent<engine::Animator>()->Play("Victory");
  step();
  step();
  EXPECT_GT(armL->localEulerAngles().z, 90);

  // An arm gone: the model no longer has its parts and is left alone, without faults.
  world.DestroyImmediate(armL->gameObject());
  const engine::Vector3 before = model->localPosition();
  EXPECT_NO_THROW(step());
  EXPECT_EQ(model->localPosition(), before);
}

TEST(ManPoseTest, NothingIsPosedWhileNothingShowsTheWorld) {
  engine::testing::TestWorld world;
  engine::SceneObject* man = world.CreateObject("Man");
  content::BuildMan(*man, content::kPlayerLook);
  engine::Transform* armL = man->transform()->GetChild(0)->GetChild(1);
  armL->SetLocalEulerAngles(engine::Vector3(33, 0, 0));
  const engine::Quaternion turned = armL->localRotation();
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(engine::Quaternion::Angle(armL->localRotation(), turned), 0);
  world.SetPresenting(true);
  world.Step(1.0f / 60);
  EXPECT_GT(engine::Quaternion::Angle(armL->localRotation(), turned), 1);
}

}  // namespace
}  // namespace crowdpull
