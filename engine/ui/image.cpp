/*
 * Turns an Image's settings into quads or a triangle fan. PopulateMesh picks the shape by `type`:
 * one quad, up to nine quads cut at the sprite's borders, or a part of the rectangle. Positions
 * and texture coordinates are cut at matching places, so a fill uncovers the sprite rather than
 * squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect SpriteUv(const std::shared_ptr<Sprite>& sprite) {
  return sprite && sprite->texture ? sprite->textureRect() : Rect(0, 0, 1, 1);
}

std::shared_ptr<const Texture2D> SpriteTexture(const std::shared_ptr<Sprite>& sprite) {
  return sprite ? sprite->texture : nullptr;
}

Vector2 UvAt(const Rect& uv, Vector2 t) { return Rect::NormalizedToPoint(uv, t); }

}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = mathf::Clamp01(v); }

Vector2 Image::preferredSize() const {
  if (!sprite) return {100, 100};
  return sprite->rect.size();
}

void Image::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) {
    const Vector2 size = preferredSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  }
}

Rect Image::DrawingRect(const Rect& rect) const {
  // Zero heights would divide by zero below, so they keep the full rect.
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || rect.height == 0) return rect;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const float rectAspect = rect.width / rect.height;
  Rect r = rect;
  const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
  // A 200 × 100 sprite in a 100 × 100 rect has aspect 2 against 1: the height becomes 50 and a
  // centred pivot moves y by 25. A pivot of 0 would leave the spare space above.
  if (spriteAspect > rectAspect) {
    const float h = rect.width / spriteAspect;
    r.y += (rect.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = rect.height * spriteAspect;
    r.x += (rect.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(UIMesh& mesh, const Rect& rect, float /*pixelScale*/) {
  switch (type) {
    case Type::Sliced:
      // Sliced reads the sprite's border, so it needs a sprite; without borders one quad will do.
      // Neither path goes through DrawingRect, so preserveAspect has no effect on this type.
      if (sprite && sprite->border != Vector4{}) {
        Sliced(mesh, rect);
        return;
      }
      Simple(mesh, rect);
      return;
    case Type::Filled:
      Filled(mesh, DrawingRect(rect));
      return;
    case Type::Simple:
    default:
      Simple(mesh, DrawingRect(rect));
      return;
  }
}

void Image::Simple(UIMesh& mesh, const Rect& r) const {
  const Rect uv = SpriteUv(sprite);
  mesh.AddQuad(SpriteTexture(sprite), r.min(), r.max(), uv.min(), uv.max(), color);
}

void Image::Sliced(UIMesh& mesh, const Rect& r) const {
  const Rect uv = SpriteUv(sprite);
  const Vector4 b = sprite->border;  // left, bottom, right, top in sprite pixels
  const Vector2 spriteSize = sprite->rect.size();
  // Borders are drawn at one canvas unit per sprite pixel, shrunk when the rect is too small.
  float left = b.x, right = b.z, bottom = b.y, top = b.w;
  // Borders of 30 and 10 in a rect 20 wide get k = 0.5 and become 15 and 5, which leaves a middle
  // column of zero width for the loop to skip.
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Uses the unshrunk borders: a small rect squeezes the border art instead of cropping it.
  const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / spriteSize.x,
                       uv.xMax() - uv.width * b.z / spriteSize.x, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / spriteSize.y,
                       uv.yMax() - uv.height * b.w / spriteSize.y, uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      mesh.AddQuad(SpriteTexture(sprite), {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                   {us[x + 1], vs[y + 1]}, color);
    }
}

void Image::Filled(UIMesh& mesh, const Rect& r) const {
  if (fillAmount_ <= 0) return;
  const Rect uv = SpriteUv(sprite);
  if (fillMethod == FillMethod::Radial360) {
    // A full sweep would start and end at the same edge point, so the whole rect is drawn as one
    // quad instead.
    if (fillAmount_ >= 1) {
      Simple(mesh, r);
      return;
    }
    Radial(mesh, r, uv);
    return;
  }
  Vector2 lo(0, 0), hi(1, 1);  // normalised part of the rect that shows
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  // With fillAmount 0.25, origin 1 shows 0.75 to 1 of the axis, and any other origin shows 0 to
  // 0.25.
  if (fillOrigin == 1)
    lo[axis] = 1 - fillAmount_;
  else
    hi[axis] = fillAmount_;
  mesh.AddQuad(SpriteTexture(sprite), Rect::NormalizedToPoint(r, lo),
               Rect::NormalizedToPoint(r, hi), UvAt(uv, lo), UvAt(uv, hi), color);
}

// Radial fill in the rect's normalised square: a fan from the centre sweeping fillAmount × 360
// degrees from the origin side, clockwise unless fillClockwise is off.
void Image::Radial(UIMesh& mesh, const Rect& r, const Rect& uv) const {
  // Start directions (in the normalised square, y up): bottom, right, top, left.
  static constexpr float kStart[4] = {270, 0, 90, 180};
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float sweep = fillAmount_ * 360.0f * (fillClockwise ? -1.0f : 1.0f);
  auto edgePoint = [](float degrees) {
    const float a = degrees * mathf::kDeg2Rad;
    const float dx = std::cos(a), dy = std::sin(a);
    // Stretches the direction until its longer component reaches the side at 0.5: 45 degrees gives
    // (1, 1), 0 degrees gives (1, 0.5).
    const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2(0.5f + dx * k, 0.5f + dy * k);
  };
  std::vector<Vector2> points{{0.5f, 0.5f}, edgePoint(start)};
  // Corners passed on the way, in sweep order: corners sit at 45 + 90k degrees.
  const float step = fillClockwise ? -90.0f : 90.0f;
  // The nearest corner in the sweep's direction. Clockwise from 270, 225 / 90 = 2.5 is floored to
  // 2, which gives 225 degrees.
  float corner = fillClockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f
                               : std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
  if (corner == start) corner += step;
  const float end = start + sweep;
  // Half a clockwise turn from 270 ends at 90 and passes 225 and 135. The comparison is strict, so
  // a corner that falls on the end is added once, by the line after the loop.
  while (fillClockwise ? corner > end : corner < end) {
    points.push_back(edgePoint(corner));
    corner += step;
  }
  points.push_back(edgePoint(end));
  std::vector<UIVertex> fan;
  for (Vector2 p : points) fan.push_back({Rect::NormalizedToPoint(r, p), UvAt(uv, p), color});
  mesh.AddFan(SpriteTexture(sprite), fan);
}

void RawImage::PopulateMesh(UIMesh& mesh, const Rect& rect, float /*pixelScale*/) {
  mesh.AddQuad(texture, rect.min(), rect.max(), uvRect.min(), uvRect.max(), color);
}

}  // namespace engine
