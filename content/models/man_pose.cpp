#include "content/models/man_pose.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "content/models/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/crowd/man_params.h"

namespace crowdpull::content {

namespace {

struct Pose {
  float armL = 0, armR = 0, legL = 0, legR = 0;  // swing about x, degrees
  float armSpread = 0;                           // arms raised sideways (z), degrees
  float lean = 0;                                // the body's lean about x, degrees
  float drop = 0;                                // the model lowered (lying down)
};

Pose PoseFor(const engine::Animator& animator) {
  const std::string& state = animator.currentStateName();
  const float t = animator.stateTime();
  Pose p;
  if (state == "Run") {
    const bool run3 = animator.GetBool(man_params::kRun3),
               run2 = animator.GetBool(man_params::kRun2);
    const float rate = run3 ? 14.0f : run2 ? 12.0f : 10.0f;
    const float stride = run3 ? 55.0f : run2 ? 45.0f : 35.0f;
    const float s = std::sin(t * rate);
    p.armL = -s * stride;
    p.armR = s * stride;
    p.legL = s * stride;
    p.legR = -s * stride;
    p.lean = run3 ? 12.0f : 6.0f;
  } else if (state == "Pull" || state == "PullRest" || state == "test1") {
    // Both arms forward on the rope, leaning back; the jerk snaps back harder.
    const float jerk = state == "test1" ? std::sin(std::fmin(t / 0.35f, 1.0f) * 3.14159f) : 0;
    p.armL = p.armR = -70 - 15 * jerk;
    p.legL = -20;
    p.legR = 15;
    p.lean = -15 - 20 * jerk - 5 * std::sin(t * 6);
  } else if (state == "Fall") {
    p.armSpread = 150 + 20 * std::sin(t * 20);
    p.legL = 30 * std::sin(t * 15);
    p.legR = -p.legL;
    p.lean = 25;
  } else if (state == "die") {
    const float k = std::fmin(t / 0.5f, 1.0f);
    p.lean = -90 * k;
    p.drop = 0.4f * k;
    p.armSpread = 60 * k;
  } else if (state == "Victory") {
    p.armSpread = 150 + 15 * std::sin(t * 10);
    p.drop = -0.15f * std::fabs(std::sin(t * 6));  // little jumps
  }
  return p;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// The size grade as the body meshes show it: 0 at grade 0, 1 at the top grade.
float Grade(const engine::SkinnedMeshRenderer* torso) {
  return torso ? std::clamp(torso->GetBlendShapeWeight(0) / 100.0f, 0.0f, 1.0f) : 0;
}

// Limbs follow the body's size grade: the torso widens by 0.7 and grows 0.2 at the top grade
// (its "Thick" and "Broad" shapes), so the joints move out and up with it and the limbs thicken.
void Fit(engine::Transform* pivot, float x, float y, float grade) {
  if (!pivot) return;
  pivot->SetLocalPosition(engine::Vector3(x * (1 + 0.7f * grade), y * (1 + 0.2f * grade), 0));
  const float thick = 1 + 0.6f * grade;
  pivot->SetLocalScale(engine::Vector3(thick, 1 + 0.2f * grade, thick));
}

}  // namespace

void ManPose::Turn(engine::Transform* part, float x, float z, Turned& last) {
  if (!part) return;
  const engine::Quaternion& now = part->localRotation();
  if (last.set && SameBits(last.x, x) && SameBits(last.z, z) && SameBits(last.q[0], now.x) &&
      SameBits(last.q[1], now.y) && SameBits(last.q[2], now.z) && SameBits(last.q[3], now.w))
    return;
  part->SetLocalEulerAngles(engine::Vector3(x, 0, z));
  const engine::Quaternion& q = part->localRotation();
  last = {x, z, {q.x, q.y, q.z, q.w}, true};
}

bool ManPose::Resolve() {
  engine::Transform* model = transform();
  const bool fresh = animator_ && childCount_ == model->childCount() &&
                     std::all_of(pivots_.begin(), pivots_.end(), [](auto& p) { return bool(p); }) &&
                     (!hasTorso_ || torso_);
  if (fresh) return true;
  animator_ = gameObject()->GetComponent<engine::Animator>();
  childCount_ = model->childCount();
  if (!animator_ || childCount_ < 5) {
    childCount_ = -1;
    return false;
  }
  for (int i = 0; i < 4; ++i) pivots_[size_t(i)] = model->GetChild(i + 1);
  turned_ = {};
  engine::Transform* body = model->GetChild(0);
  torso_ = body && body->childCount() > 0
               ? body->GetChild(0)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()
               : nullptr;
  hasTorso_ = bool(torso_);
  return true;
}

void ManPose::LateUpdate() {
  // The pose is only seen: nothing of the game stands on the limbs.
  if (!gameObject()->world().presenting() || !Resolve()) return;
  engine::Transform* model = transform();
  const Pose p = PoseFor(*animator_);
  const float grade = Grade(torso_.get());
  engine::Transform* armL = pivots_[0].get();
  engine::Transform* armR = pivots_[1].get();
  engine::Transform* legL = pivots_[2].get();
  engine::Transform* legR = pivots_[3].get();
  Fit(armL, -kShoulderX, kShoulderY, grade);
  Fit(armR, kShoulderX, kShoulderY, grade);
  Fit(legL, -kHipX, kHipY, grade);
  Fit(legR, kHipX, kHipY, grade);
  Turn(model, p.lean, 0, turned_[0]);
  model->SetLocalPosition(engine::Vector3(0, -p.drop, 0));
  Turn(armL, p.armL, p.armSpread, turned_[1]);
  Turn(armR, p.armR, -p.armSpread, turned_[2]);
  Turn(legL, p.legL, 0, turned_[3]);
  Turn(legR, p.legR, 0, turned_[4]);
}

}  // namespace crowdpull::content
