#include "content/main/canvas_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/main/pixel_bytes.h"
#include "engine/render/texture.h"

namespace crowdpull::content {
namespace {

using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector4;

// Coverage of a pixel by a shape given as a signed distance (negative inside), one-pixel edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

template <class Shade>
std::shared_ptr<Texture2D> Paint(int size, const Shade& shade) {
  auto tex = std::make_shared<Texture2D>(size, size);
  std::vector<Color> pixels;
  pixels.reserve(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pixels.push_back(shade(x + 0.5f, y + 0.5f));
  tex->SetPixels32(PixelBytes(pixels));
  tex->filterMode = engine::FilterMode::Bilinear;
  tex->wrapMode = engine::TextureWrapMode::Clamp;
  tex->Apply();
  return tex;
}

// Distance to a rounded box centred at c with half extents h and corner radius r.
float RoundedBox(Vector2 p, Vector2 c, Vector2 h, float r) {
  const float qx = std::fabs(p.x - c.x) - h.x + r, qy = std::fabs(p.y - c.y) - h.y + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(Vector2 p, Vector2 c, float r) {
  return std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) - r;
}

std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> tex, Vector4 border = {}) {
  const Rect r(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
  return Sprite::Create(std::move(tex), r, {0.5f, 0.5f}, 100, border);
}

Color White(float a) { return Color(1, 1, 1, a); }

// The hand: a palm with a raised index finger, white inside a dark outline.
float HandShape(Vector2 p) {
  const float palm = RoundedBox(p, {64, 44}, {30, 28}, 14);
  const float finger = RoundedBox(p, {50, 86}, {10, 34}, 10);
  const float thumb = RoundedBox(p, {30, 58}, {9, 16}, 9);
  return std::min({palm, finger, thumb});
}

// Distance to the segment from a to b, less its half thickness r.
float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
  const float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
  const float h = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
  const float dx = px - bx * h, dy = py - by * h;
  return std::sqrt(dx * dx + dy * dy) - r;
}

// A speaker facing right: a box and a widening cone, in a 64-pixel square.
float Speaker(Vector2 p) {
  const float box = RoundedBox(p, {15, 32}, {6, 8}, 2);
  const float slope = 10.0f / 14.0f;
  const float side =
      (std::fabs(p.y - 32) - (8 + (p.x - 20) * slope)) / std::sqrt(1 + slope * slope);
  const float cone = std::max({20 - p.x, p.x - 34, side});
  return std::min(box, cone);
}

// Two arcs of sound to the right of the speaker.
float Waves(Vector2 p) {
  const float r = Circle(p, {32, 32}, 0);
  const float arcs = std::min(std::fabs(r - 11), std::fabs(r - 20)) - 2.5f;
  const float within = std::fabs(p.y - 32) - (p.x - 32) * 0.9f;  // a wedge opening right
  return std::max(arcs, within);
}

}  // namespace

const CanvasArt& GetCanvasArt() {
  static const CanvasArt art = [] {
    CanvasArt a;
    a.rounded = Whole(Paint(64,
                            [](float x, float y) {
                              return White(Coverage(RoundedBox({x, y}, {32, 32}, {32, 32}, 24)));
                            }),
                      {24, 24, 24, 24});
    a.dot = Whole(Paint(64, [](float x, float y) {
      return White(Coverage(Circle({x, y}, {32, 32}, 31)));
    }));
    a.ring = Whole(Paint(64, [](float x, float y) {
      const float d = Circle({x, y}, {32, 32}, 27);
      return White(Coverage(std::fabs(d) - 4));
    }));
    a.pause = Whole(Paint(64, [](float x, float y) {
      const float left = RoundedBox({x, y}, {22, 32}, {7, 22}, 3);
      const float right = RoundedBox({x, y}, {42, 32}, {7, 22}, 3);
      return White(Coverage(std::min(left, right)));
    }));
    a.hand = Whole(Paint(128, [](float x, float y) {
      const float d = HandShape({x, y});
      const float outline = Coverage(d - 4);
      const float fill = Coverage(d);
      const float shade = 0.15f + 0.85f * fill;
      return Color(shade, shade, shade, outline);
    }));
    a.soundOn = Whole(Paint(64, [](float x, float y) {
      return White(Coverage(std::min(Speaker({x, y}), Waves({x, y}))));
    }));
    a.soundOff = Whole(Paint(64, [](float x, float y) {
      const float cross = std::min(Segment({x, y}, {40, 25}, {54, 39}, 2.5f),
                                   Segment({x, y}, {40, 39}, {54, 25}, 2.5f));
      return White(Coverage(std::min(Speaker({x, y}), cross)));
    }));
    // A corner is an L of two strokes from `at`, its arms `dx` and `dy` long (signed).
    const auto corners = [](Vector2 p, float inset, float arm) {
      float d = 1e9f;
      for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
          const Vector2 at{32 + sx * inset, 32 + sy * inset};
          const float dx = arm > 0 ? -sx * arm : sx * -arm, dy = arm > 0 ? -sy * arm : sy * -arm;
          d = std::min({d, Segment(p, at, {at.x + dx, at.y}, 3.5f),
                        Segment(p, at, {at.x, at.y + dy}, 3.5f)});
        }
      }
      return d;
    };
    a.fullscreenEnter = Whole(Paint(64, [&](float x, float y) {
      return White(Coverage(corners({x, y}, 20, 13)));
    }));
    a.fullscreenLeave = Whole(Paint(64, [&](float x, float y) {
      return White(Coverage(corners({x, y}, 7, -13)));
    }));
    return a;
  }();
  return art;
}

}  // namespace crowdpull::content
