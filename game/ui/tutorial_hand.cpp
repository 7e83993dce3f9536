/*
 * Start() samples the curve once; each Update() then places the hand at dis before advancing it,
 * so the first frame shows distance 0.
 */
#include "game/ui/tutorial_hand.h"

#include <cmath>

#include "game/math/crv.h"

namespace crowdpull {

void TutorialHand::Start() { lis = Crv::CatmullRomSpline(points, smooth, spacing, true); }

Vector3 TutorialHand::GetPoint(float dis_) const {
  const int n = static_cast<int>(lis.size());
  if (n == 0 || spacing <= 0) return Vector3::zero();
  const long long step = static_cast<long long>(std::floor(dis_ / spacing));
  // The second modulo keeps negative steps in range: with 4 samples, step -1 becomes 3.
  const int i = static_cast<int>(((step % n) + n) % n);
  const int j = (i + 1) % n;
  // The share of the way to the next sample: spacing 10 and distance 25 give halfway between
  // samples 2 and 3.
  const float f = mathf::Clamp01(std::fmod(dis_, spacing) / spacing);
  return lis[i] + (lis[j] - lis[i]) * f;
}

void TutorialHand::Update() {
  if (handTf) handTf->SetPosition(tf()->TransformPoint(GetPoint(dis)));
  dis += DT() * speed;
}

}  // namespace crowdpull
