/*
 * Builds polylines from Catmull-Rom splines, evaluates Bezier curves, and measures and respaces
 * paths. The point-list spline slides a window of four control points along its input, has
 * AppendSegment write the samples between the middle two, and can pass the result on to
 * PntsSameDisBetPnts for even spacing. No state is kept between calls.
 */
#include "game/math/crv.h"

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3.h"
#include "game/math/m.h"

namespace crowdpull {

Vector3 Crv::GetCatmullRomPosition(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                   const Vector3& p3, float t) {
  // These are twice the coefficients of the cubic, hence the final 0.5. At t = 0 only a remains
  // and gives p1; at t = 1 the four add up to 2 * p2 and give p2, so neighbouring segments meet.
  const Vector3 a = 2.0f * p1;
  const Vector3 b = p2 - p0;
  const Vector3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  const Vector3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
  return 0.5f * (a + b * t + c * (t * t) + d * (t * t * t));
}

void Crv::AppendSegment(std::vector<Vector3>& out, const Vector3& p0, const Vector3& p1,
                        const Vector3& p2, const Vector3& p3, int smt, bool isStaIn, bool isEndIn) {
  if (isStaIn) out.push_back(p1);
  // The ends are left to the two flags, so smt = 5 samples t = 0.2, 0.4, 0.6 and 0.8. With smt of
  // 1 or less the loop never runs, and nothing is divided by zero.
  for (int i = 1; i < smt; ++i)
    out.push_back(GetCatmullRomPosition(p0, p1, p2, p3, static_cast<float>(i) / smt));
  if (isEndIn) out.push_back(p2);
}

std::vector<Vector3> Crv::CatmullRomSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                           const Vector3& p3, int smt, bool isStaIn, bool isEndIn) {
  std::vector<Vector3> out;
  out.reserve(static_cast<size_t>(smt > 0 ? smt + 1 : 2));
  AppendSegment(out, p0, p1, p2, p3, smt, isStaIn, isEndIn);
  return out;
}

std::vector<Vector3> Crv::CatmullRomSpline(std::span<const Vector3> pnts, int smt, float spc,
                                           bool isLoop) {
  std::vector<Vector3> path;
  const int count = static_cast<int>(pnts.size());
  if (count == 0) return path;
  // Wraps on both sides, so with four points index -1 reads point 3 and index 4 reads point 0.
  const auto at = [&](int i) -> const Vector3& {
    return pnts[static_cast<size_t>(M::RepIdx(i, count))];
  };
  if (isLoop) {
    path.reserve(static_cast<size_t>(count) * static_cast<size_t>(smt > 0 ? smt : 1));
    // Four points give idx -1 to 2: segments 0-1, 1-2, 2-3 and 3-0. Each adds only its end, so
    // joints are not doubled.
    for (int idx = -1; idx <= count - 2; ++idx)
      AppendSegment(path, at(idx), at(idx + 1), at(idx + 2), at(idx + 3), smt, false, true);
  } else {
    // The outer points only shape the curve, so fewer than four points give an empty path. Only
    // the first segment writes its start.
    for (int idx = 0; idx <= count - 4; ++idx)
      AppendSegment(path, at(idx), at(idx + 1), at(idx + 2), at(idx + 3), smt, idx == 0, true);
  }
  if (spc > 0.01f) return PntsSameDisBetPnts(path, spc);
  return path;
}

std::vector<Vector3> Crv::PntsSameDisBetPnts(std::span<const Vector3> pnts, float dis) {
  std::vector<Vector3> out;
  if (pnts.empty()) return out;
  out.push_back(pnts[0]);
  // A step that is not positive could never reach the next point: keep the input corners.
  if (!(dis > 0.0f)) {
    out.assign(pnts.begin(), pnts.end());
    return out;
  }
  Vector3 cur = pnts[0];
  for (size_t i = 1; i < pnts.size(); ++i) {
    const Vector3& q = pnts[i];
    // cur carries over from one corner to the next. Points at 0, 1 and 2.5 on a line with dis = 1
    // give 0, 1, 2 and then the end 2.5, so the last step may be shorter.
    while (V3::Dis(cur, q) > dis) {
      cur = V3::Move(cur, q, dis);
      out.push_back(cur);
    }
  }
  out.push_back(pnts.back());
  return out;
}

float Crv::PntsDis(std::span<const Vector3> pnts) {
  float sum = 0.0f;
  for (size_t i = 1; i < pnts.size(); ++i) sum += V3::Dis(pnts[i - 1], pnts[i]);
  return sum;
}

// De Casteljau's scheme: blend a-b and b-c, then blend the two results by the same t.
Vector3 Crv::QuadraticCurve(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
  return V3::Lerp(V3::Lerp(a, b, t), V3::Lerp(b, c, t), t);
}

Vector3 Crv::CubicCurve(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                        float t) {
  return V3::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

}  // namespace crowdpull
