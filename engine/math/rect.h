#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2int.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is its minimum corner. Width and height may be negative,
// in which case xMin > xMax (resp. yMin > yMax).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return mathf::Min(x, x + width); }
  constexpr float xMax() const { return mathf::Max(x, x + width); }
  constexpr float yMin() const { return mathf::Min(y, y + height); }
  constexpr float yMax() const { return mathf::Max(y, y + height); }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Moving one edge keeps the opposite edge where it is.
  constexpr void SetXMin(float v) {
    const float oldMax = x + width;
    x = v;
    width = oldMax - x;
  }
  constexpr void SetXMax(float v) { width = v - x; }
  constexpr void SetYMin(float v) {
    const float oldMax = y + height;
    y = v;
    height = oldMax - y;
  }
  constexpr void SetYMax(float v) { height = v - y; }
  constexpr void SetMin(Vector2 v) {
    SetXMin(v.x);
    SetYMin(v.y);
  }
  constexpr void SetMax(Vector2 v) {
    SetXMax(v.x);
    SetYMax(v.y);
  }
  // Moving the position or the centre keeps the size.
  constexpr void SetPosition(Vector2 v) {
    x = v.x;
    y = v.y;
  }
  constexpr void SetCenter(Vector2 v) {
    x = v.x - width * 0.5f;
    y = v.y - height * 0.5f;
  }
  constexpr void SetSize(Vector2 v) {
    width = v.x;
    height = v.y;
  }

  // Inside when min <= point < max on both axes.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  // True when the interiors intersect; touching edges do not count.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // The point at normalised coordinates (0..1 on each axis, clamped) inside the rectangle.
  static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) {
    return {mathf::Lerp(r.x, r.x + r.width, normalized.x),
            mathf::Lerp(r.y, r.y + r.height, normalized.y)};
  }
  // The normalised coordinates (clamped to 0..1) of a point relative to the rectangle.
  static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 point) {
    return {mathf::InverseLerp(r.x, r.x + r.width, point.x),
            mathf::InverseLerp(r.y, r.y + r.height, point.y)};
  }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
            << ')';
}

// An integer rectangle of cells [xMin, xMax) x [yMin, yMax).
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr RectInt() = default;
  constexpr RectInt(int x, int y, int width, int height)
      : x(x), y(y), width(width), height(height) {}
  constexpr RectInt(Vector2Int position, Vector2Int size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  constexpr int xMin() const { return mathf::Min(x, x + width); }
  constexpr int xMax() const { return mathf::Max(x, x + width); }
  constexpr int yMin() const { return mathf::Min(y, y + height); }
  constexpr int yMax() const { return mathf::Max(y, y + height); }
  constexpr Vector2Int position() const { return {x, y}; }
  constexpr Vector2Int size() const { return {width, height}; }
  constexpr Vector2Int min() const { return {xMin(), yMin()}; }
  constexpr Vector2Int max() const { return {xMax(), yMax()}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  constexpr bool Contains(Vector2Int p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Overlaps(const RectInt& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
};

constexpr bool operator==(const RectInt& a, const RectInt& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const RectInt& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
            << ')';
}

}  // namespace engine
