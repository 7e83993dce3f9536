#include "content/models/man_pose.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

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
    const bool run3 = animator.GetBool("run3"), run2 = animator.GetBool("run2");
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

void Swing(engine::Transform* pivot, float x, float z) {
  if (pivot) pivot->SetLocalEulerAngles(engine::Vector3(x, 0, z));
}

}  // namespace

void ManPose::LateUpdate() {
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  engine::Transform* model = transform();
  if (!animator || model->childCount() < 5) return;
  const Pose p = PoseFor(*animator);
  model->SetLocalEulerAngles(engine::Vector3(p.lean, 0, 0));
  model->SetLocalPosition(engine::Vector3(0, -p.drop, 0));
  Swing(model->GetChild(1), p.armL, p.armSpread);
  Swing(model->GetChild(2), p.armR, -p.armSpread);
  Swing(model->GetChild(3), p.legL, 0);
  Swing(model->GetChild(4), p.legR, 0);
}

}  // namespace crowdpull::content
