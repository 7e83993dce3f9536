#pragma once
// Crv: polylines (length, even resampling) and curves (Bezier, Catmull-Rom) in 3D.

#include <span>
#include <vector>

#include "game/common.h"

namespace crowdpull {

class Crv {
 public:
  // A smooth path through the points, smt points per segment; closed (ending on the first
  // point) with isLoop, else from the second to the last but one point. Resampled to steps of
  // spc when spc > 0.01.
  static std::vector<Vector3> CatmullRomSpline(std::span<const Vector3> pnts, int smt = 5,
                                               float spc = -1.0f, bool isLoop = true);
  // The points of the segment from p1 to p2: p1 if isStaIn, smt - 1 inner points, p2 if isEndIn.
  static std::vector<Vector3> CatmullRomSpline(const Vector3& p0, const Vector3& p1,
                                               const Vector3& p2, const Vector3& p3, int smt,
                                               bool isStaIn = true, bool isEndIn = true);
  static Vector3 GetCatmullRomPosition(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                       const Vector3& p3, float t);
  // The path resampled with straight steps of length dis; corners closer than dis are cut.
  static std::vector<Vector3> PntsSameDisBetPnts(std::span<const Vector3> pnts, float dis);
  static float PntsDis(std::span<const Vector3> pnts);
  static Vector3 QuadraticCurve(const Vector3& a, const Vector3& b, const Vector3& c, float t);
  static Vector3 CubicCurve(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                            float t);

 private:
  static void AppendSegment(std::vector<Vector3>& out, const Vector3& p0, const Vector3& p1,
                            const Vector3& p2, const Vector3& p3, int smt, bool isStaIn,
                            bool isEndIn);
};

}  // namespace crowdpull
