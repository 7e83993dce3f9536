/*
 * Stateless screen geometry: projects a transform to fractions of the camera's pixel size, tests
 * whether it is in view, and pushes a pixel point out to the screen border. isOnScreen() expects
 * the fractions ScreenPosition() returns, while GetPivot() and Marge() work in pixels, sized by
 * CamSize(), which falls back to the world's screen size when Cam() finds no camera.
 */
#include <cmath>
#include <cstdio>

#include "engine/render/camera.h"
#include "game/ui/hwp.h"

namespace crowdpull {
namespace {

Vector2 CamSize() {
  if (Camera* cam = HWPUtility::Cam())
    return {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
  const World& w = World::Current();
  return {static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight())};
}

}  // namespace

Camera* HWPUtility::Cam() {
  if (Camera* cam = Camera::main()) return cam;
  const auto all = Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

Vector3 HWPUtility::ScreenPosition(const Transform& t) {
  Camera* cam = Cam();
  // Without a camera the centre is reported, which isOnScreen() then accepts.
  if (!cam) return {0.5f, 0.5f, 0.5f};
  const Vector3 p = cam->WorldToScreenPoint(t.position());
  // z is the transform's world z, not its depth from the camera, so it cannot tell front from
  // behind.
  return {p.x / cam->pixelWidth(), p.y / cam->pixelHeight(), t.position().z};
}

bool HWPUtility::isOnScreen(const Vector3& pos, const Transform& t) {
  if (pos.x < 0.001f || pos.x > 0.999f || pos.y < 0.001f || pos.y > 0.999f) return false;
  Camera* cam = Cam();
  if (!cam) return true;
  const Transform* ct = cam->transform();
  // A point behind the camera can still project into the 0..1 range; the sign of the dot product
  // rules it out.
  return Vector3::Dot(ct->forward(), t.position() - ct->position()) > 0;
}

float HWPUtility::RetineAspect() {
  const HWPManager* m = HWPManager::instance();
  if (!m) return 1;
  const World& w = World::Current();
  // Blending logarithms keeps opposite ratios balanced: twice the width and half the height at
  // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
  const float a = std::log2(w.screenWidth() / m->m_ReferenceResolution.x);
  const float b = std::log2(w.screenHeight() / m->m_ReferenceResolution.y);
  return std::exp2(a + (b - a) * mathf::Clamp01(m->m_MatchWidthOrHeight));
}

Rect HWPUtility::ScalerRect(const Rect& rect) {
  const float f = RetineAspect();
  return Rect(rect.x * f, rect.y * f, rect.width * f, rect.height * f);
}

Vector2 HWPUtility::GetPivot(float h, float v, float size) {
  const Vector2 screen = CamSize();
  const float w = screen.x, hgt = screen.y;
  const float hc = h - w / 2, vc = v - hgt / 2, s = size / 2;
  const float slope = hgt / w;
  // The exact centre has no direction (0/0), so the middle of the right edge is used. With hc
  // alone zero the ratio is infinite and the top/bottom branch takes it.
  if (hc == 0 && vc == 0) return {w - s, static_cast<float>(MidlleHeight())};
  const float ratio = vc / hc;
  // Steeper than the screen diagonal means the top or bottom edge is hit first. On 2000x1000 with
  // size 100, point (1200, 1000) has ratio 2.5 against slope 0.5, giving y = 950 and x = 200 *
  // 450/500 + 1000 = 1180.
  if (ratio > slope || ratio < -slope) {
    const float y = vc < 0 ? s : hgt - s;
    return {hc * std::fabs((hgt / 2 - s) / vc) + MiddleWidth(), y};
  }
  const float x = hc < 0 ? s : w - s;
  return {x, vc * std::fabs((w / 2 - s) / hc) + MidlleHeight()};
}

float HWPUtility::GetRotation(float x1, float y1, float x2, float y2) {
  float angle = std::atan((y2 - y1) / (x2 - x1)) * mathf::kRad2Deg;
  // atan only covers -90..90, so leftward directions need half a turn: (0,0) to (-1,1) gives -45 +
  // 180 = 135.
  if (x2 - x1 < 0) angle += 180;
  return angle;
}

Vector2 HWPUtility::Marge(const Vector2& v, float size) {
  const Vector2 half = CamSize() / 2;
  auto axis = [size](float value, float d) {
    // A step of at most 50 towards the centre, per axis. With d = 960 and size 40, 1900 gives -50,
    // 20 gives 50, and 940 gives 0.
    return value + size >= d ? mathf::Clamp(d - value, -50.0f, 0.0f)
                             : mathf::Clamp(d - value, 0.0f, 50.0f);
  };
  return {axis(v.x, half.x), axis(v.y, half.y)};
}

float HWPUtility::GetScreenSlope() {
  const Vector2 s = CamSize();
  return s.y / s.x;
}
int HWPUtility::MidlleHeight() { return static_cast<int>(CamSize().y) / 2; }
int HWPUtility::MiddleWidth() { return static_cast<int>(CamSize().x) / 2; }

std::string DistanceText(float d) {
  const double rounded = std::round(static_cast<double>(d));
  // NaN and infinity become 0, as casting them to an integer is undefined.
  long long n = std::isfinite(rounded) ? static_cast<long long>(rounded) : 0;
  const bool negative = n < 0;
  if (negative) n = -n;
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes wherever a multiple of three digits remains: 1234567 gets one with 6 and one
    // with 3 left.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (negative ? "-" : "") + out + "m";
}

}  // namespace crowdpull
