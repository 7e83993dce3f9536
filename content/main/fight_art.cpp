/*
 * Draws the fight's small sprites in code. A shape is a function giving how much of a pixel it
 * covers; Canvas2D paints shapes over one another in call order and turns the result into a
 * sprite. The tap-zone strip skips this and sets its texture's pixels directly. Each public sprite
 * function builds its result on the first call and hands out the same one afterwards, so a change
 * made by one user shows for all of them. Coordinates are in pixels with y pointing up.
 */
#include "content/main/fight_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

#include "content/main/pixel_bytes.h"
#include "content/models/surfaces.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "game/math/msh.h"

namespace crowdpull::content::fight_art {

using namespace engine;

// Anchors and pivot keep the RectTransform's defaults, and `position` is measured from them.
SceneObject* UiPart(Transform* parent, std::string_view name, Vector2 position, Vector2 size) {
  SceneObject* part = World::Current().CreateObject(name, parent);
  auto* rect = part->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return part;
}

namespace {

// --- A tiny rasteriser: shapes as coverage functions, painted over each other ----------------

// A shape: its coverage 0..1 at a pixel centre, and the box (in pixels) outside which it covers
// nothing, so that painting it visits only that box.
struct Shape {
  // Without bounds the box is effectively endless, and painting then visits the whole canvas.
  Shape(std::function<float(float x, float y)> f, float x0 = -1e9f, float y0 = -1e9f,
        float x1 = 1e9f, float y1 = 1e9f)
      : coverage(std::move(f)), xMin(x0), yMin(y0), xMax(x1), yMax(y1) {}
  // Lets a bare lambda be passed to Paint: going through std::function would take two user-defined
  // conversions, and C++ applies one implicitly. The constraint keeps this constructor from
  // accepting things that are not coverage functions.
  template <class F>
  requires std::is_invocable_r_v<float, F, float, float> Shape(F f)
      : Shape(std::function<float(float, float)>(std::move(f))) {}
  std::function<float(float x, float y)> coverage;
  float xMin, yMin, xMax, yMax;
};

// Turns a distance to the outline in pixels, negative inside, into coverage with an edge one pixel
// wide: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Smooth(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Coverage is zero from half a pixel outside the outline on: a margin of one pixel is enough.
Shape Around(std::function<float(float, float)> f, float cx, float cy, float reach) {
  return Shape(std::move(f), cx - reach - 1, cy - reach - 1, cx + reach + 1, cy + reach + 1);
}

Shape Disc(float cx, float cy, float r) {
  return Around([=](float x, float y) { return Smooth(std::hypot(x - cx, y - cy) - r); }, cx, cy,
                r);
}

// `r` is the middle of the band: radius 29 with width 2.5 covers from 27.75 to 30.25.
Shape Ring(float cx, float cy, float r, float width) {
  return Around(
      [=](float x, float y) {
        return Smooth(std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f);
      },
      cx, cy, r + width * 0.5f);
}

// A thick segment from (ax, ay) to (bx, by).
Shape Segment(float ax, float ay, float bx, float by, float width) {
  // Half the width plus a pixel for the soft edge, the same margin Around adds.
  const float reach = width * 0.5f + 1;
  return Shape(
      [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // `t` marks the point of the segment nearest to the pixel. Clamping it to 0..1 gives round
        // ends, and a segment of no length becomes a dot with `width` as its diameter instead of
        // dividing by zero.
        const float t =
            len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0;
        return Smooth(std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - width * 0.5f);
      },
      std::min(ax, bx) - reach, std::min(ay, by) - reach, std::max(ax, bx) + reach,
      std::max(ay, by) + reach);
}

// A thick arc of the circle (cx, cy, r) between two angles in degrees (0 = +x, counter-clockwise).
Shape Arc(float cx, float cy, float r, float from, float to, float width) {
  return Around(
      [=](float x, float y) {
        float a = std::atan2(y - cy, x - cx) * 180 / 3.14159265f;
        if (a < from) a += 360;
        if (a > to) return 0.0f;
        return Smooth(std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f);
      },
      cx, cy, r + width * 0.5f);
}

Shape Rectangle(float x0, float y0, float x1, float y1) {
  return Shape(
      [=](float x, float y) {
        // The least covered of the four sides decides, so a pixel must lie inside all of them to
        // be full.
        return std::min({Smooth(x0 - x), Smooth(x - x1), Smooth(y0 - y), Smooth(y - y1)});
      },
      x0 - 1, y0 - 1, x1 + 1, y1 + 1);
}

class Canvas2D {
 public:
  // Starts fully transparent, so whatever no shape covers stays see-through in the sprite.
  explicit Canvas2D(int size) : size_(size), pixels_(size_t(size * size), Color(0, 0, 0, 0)) {}
  void Paint(const Shape& shape, const Color& c) {
    // Both bounds are rounded up, the upper one being exclusive: a box from 1.2 to 4.6 visits
    // pixels 2 to 4. A pixel dropped at the low end has its centre less than half a pixel inside
    // the box, where the shapes' one-pixel margin still has no coverage.
    const int x0 = Clip(shape.xMin), x1 = Clip(shape.xMax), y0 = Clip(shape.yMin),
              y1 = Clip(shape.yMax);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Sampled at the pixel's centre; the colour's own alpha scales the coverage.
        const float k = shape.coverage(float(x) + 0.5f, float(y) + 0.5f) * c.a;
        if (k <= 0) continue;
        Color& p = pixels_[size_t(y * size_ + x)];
        // Source-over blending with colours not multiplied by alpha, hence the division by the new
        // alpha. White at half coverage on an empty pixel gives a = 0.5 and colour 0.5 / 0.5 = 1:
        // still white, with no dark fringe from the black underneath.
        const float a = k + p.a * (1 - k);
        if (a <= 0) continue;
        p = Color((c.r * k + p.r * p.a * (1 - k)) / a, (c.g * k + p.g * p.a * (1 - k)) / a,
                  (c.b * k + p.b * p.a * (1 - k)) / a, a);
      }
  }
  std::shared_ptr<Sprite> ToSprite(std::string_view name) const {
    auto texture = std::make_shared<Texture2D>(size_, size_);
    texture->name = std::string(name);
    // Clamping keeps filtering at one edge from picking up pixels of the opposite edge.
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->SetPixels32(PixelBytes(pixels_));
    texture->Apply();
    auto sprite = Sprite::Create(texture, Rect(0, 0, float(size_), float(size_)));
    sprite->name = std::string(name);
    return sprite;
  }

 private:
  // A pixel bound of a shape's box, within the canvas.
  int Clip(float v) const { return int(std::clamp(std::ceil(v), 0.0f, float(size_))); }
  int size_;
  std::vector<Color> pixels_;
};

constexpr int kFace = 64;
const Color kYellow(1.0f, 0.83f, 0.2f, 1);
const Color kInk(0.25f, 0.15f, 0.08f, 1);
const Color kWhite(1, 1, 1, 1);
const Color kTear(0.35f, 0.7f, 1.0f, 1);

// The face reaches 29 pixels from the centre and its outline 30.25, which leaves a clear margin
// within the 64-pixel canvas.
Canvas2D FaceBase(const Color& skin = kYellow) {
  Canvas2D c(kFace);
  c.Paint(Disc(32, 32, 29), skin);
  c.Paint(Ring(32, 32, 29, 2.5f), Color(0.8f, 0.55f, 0.05f, 1));
  return c;
}

// The eyes sit 10 pixels to either side of the face's middle at x = 32.
void DotEyes(Canvas2D& c, float r = 4) {
  c.Paint(Disc(22, 40, r), kInk);
  c.Paint(Disc(42, 40, r), kInk);
}

// `index` must be 0 to 8: although the switch has a default, the name table at the end has nine
// entries and is read with the same index.
std::shared_ptr<Sprite> Face(int index) {
  static const Canvas2D yellow = FaceBase();  // all but the angry face start from it
  // A copy, so painting this face leaves the shared base untouched for the next one.
  Canvas2D c = index == 4 ? FaceBase(Color(1.0f, 0.45f, 0.25f, 1)) : yellow;
  switch (index) {
    case 0:  // falling: wide eyes, a scream
      c.Paint(Disc(22, 41, 7), kWhite);
      c.Paint(Disc(42, 41, 7), kWhite);
      // The pupils go on after the whites; in the other order they would be hidden.
      c.Paint(Disc(22, 41, 2.5f), kInk);
      c.Paint(Disc(42, 41, 2.5f), kInk);
      c.Paint(Disc(32, 20, 7), kInk);
      c.Paint(Segment(14, 52, 26, 50, 2.5f), kInk);
      c.Paint(Segment(38, 50, 50, 52, 2.5f), kInk);
      break;
    case 1:  // sad
      DotEyes(c);
      // The arc runs over the top of a circle centred low on the face, so the mouth peaks at y =
      // 23 and its corners hang down.
      c.Paint(Arc(32, 10, 13, 50, 130, 3), kInk);
      break;
    case 2:  // crying
      DotEyes(c);
      c.Paint(Arc(32, 10, 13, 50, 130, 3), kInk);
      c.Paint(Disc(20, 30, 4), kTear);
      // A narrower stroke rising out of the disc makes the tapering top of the drop.
      c.Paint(Segment(20, 30, 20, 37, 4), kTear);
      break;
    case 3:  // worried
      DotEyes(c, 3.5f);
      c.Paint(Segment(15, 46, 26, 50, 2.5f), kInk);
      c.Paint(Segment(38, 50, 49, 46, 2.5f), kInk);
      // Four strokes sharing their end points make a wavy mouth; the round ends close the joints.
      c.Paint(Segment(20, 20, 26, 23, 2.5f), kInk);
      c.Paint(Segment(26, 23, 32, 20, 2.5f), kInk);
      c.Paint(Segment(32, 20, 38, 23, 2.5f), kInk);
      c.Paint(Segment(38, 23, 44, 20, 2.5f), kInk);
      break;
    case 4:  // angry: red, frowning brows
      DotEyes(c);
      // The brows drop from y = 50 outside to 45 near the nose, the reverse of the worried face's
      // slant.
      c.Paint(Segment(14, 50, 27, 45, 3), kInk);
      c.Paint(Segment(37, 45, 50, 50, 3), kInk);
      c.Paint(Arc(32, 12, 12, 55, 125, 3), kInk);
      break;
    case 5:  // strained, sweating
      DotEyes(c);
      c.Paint(Segment(22, 20, 42, 20, 3), kInk);
      c.Paint(Disc(50, 44, 4), kTear);
      c.Paint(Segment(50, 44, 50, 52, 3), kTear);
      break;
    case 6:  // happy
      DotEyes(c);
      c.Paint(Arc(32, 30, 14, 200, 340, 3), kInk);
      break;
    case 7:  // laughing: closed eyes, open mouth
      c.Paint(Arc(22, 36, 5, 20, 160, 2.5f), kInk);
      c.Paint(Arc(42, 36, 5, 20, 160, 2.5f), kInk);
      // The lower half of a disc, cut flat at y = 28. It is a plain yes-or-no test, so its edge is
      // not softened.
      c.Paint([](float x,
                 float y) { return (y < 28 && std::hypot(x - 32, y - 28) < 14) ? 1.0f : 0.0f; },
              kInk);
      c.Paint(Disc(32, 18, 5), Color(0.95f, 0.4f, 0.4f, 1));
      break;
    default:  // cool: sunglasses and a grin
      c.Paint(Rectangle(12, 36, 29, 46), kInk);
      c.Paint(Rectangle(35, 36, 52, 46), kInk);
      c.Paint(Segment(29, 43, 35, 43, 2.5f), kInk);
      c.Paint(Arc(32, 30, 13, 210, 330, 3), kInk);
      break;
  }
  static const char* const kNames[] = {"EmojiFall",  "EmojiSad",   "EmojiCry",
                                       "EmojiWorry", "EmojiAngry", "EmojiSweat",
                                       "EmojiHappy", "EmojiLaugh", "EmojiCool"};
  // The names follow the order of the cases; a face moved in the switch has to move in the table
  // too.
  return c.ToSprite(kNames[index]);
}

}  // namespace

// The position in the list is the index given to Face, from falling at 0 to sunglasses at 8, so
// reordering changes which face a given index shows.
const std::vector<std::shared_ptr<Sprite>>& EmojiSprites() {
  static const std::vector<std::shared_ptr<Sprite>> sprites = [] {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < 9; ++i) out.push_back(Face(i));
    return out;
  }();
  return sprites;
}

// Plain opaque white, so an image using it shows exactly its tint colour.
std::shared_ptr<Sprite> WhiteSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    Canvas2D c(4);
    c.Paint([](float, float) { return 1.0f; }, kWhite);
    return c.ToSprite("White");
  }();
  return sprite;
}

std::shared_ptr<Sprite> ZoneStrip() {
  static const std::shared_ptr<Sprite> sprite = [] {
    constexpr int kWidth = 200, kHeight = 8;
    auto texture = std::make_shared<Texture2D>(kWidth, kHeight);
    texture->name = "TapZones";
    texture->wrapMode = TextureWrapMode::Clamp;
    // Point filtering keeps the borders between the zones sharp when the strip is stretched.
    texture->filterMode = FilterMode::Point;
    for (int x = 0; x < kWidth; ++x) {
      // Mirrored about the middle, 200 pixels split into 40 green (80 to 119), 40 yellow on either
      // side of them and 40 red at each end. Pixel 80 gives d = 0.195, still green; pixel 79 gives
      // 0.205, already yellow.
      const float d = std::fabs((float(x) + 0.5f) / kWidth * 2 - 1);  // 0 centre .. 1 ends
      const Color zone = d <= 0.2f   ? Color(0.25f, 0.85f, 0.3f, 1)
                         : d <= 0.6f ? Color(1.0f, 0.8f, 0.2f, 1)
                                     : Color(0.95f, 0.3f, 0.25f, 1);
      for (int y = 0; y < kHeight; ++y) texture->SetPixel(x, y, zone);
    }
    texture->Apply();
    auto s = Sprite::Create(texture, Rect(0, 0, kWidth, kHeight));
    s->name = "TapZones";
    return s;
  }();
  return sprite;
}

std::shared_ptr<Sprite> ArrowSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    Canvas2D c(32);
    c.Paint(
        [](float x, float y) {
          // A triangle pointing down: apex at (16, 2), base from (3, 30) to (29, 30).
          const float half = (y - 2) / 28 * 13;
          // The half-width grows evenly from 0 at the apex to 13 at the base: halfway up, at y =
          // 16, the row reaches 6.5 pixels to either side of x = 16.
          return (y >= 2 && y <= 30 && std::fabs(x - 16) <= half) ? 1.0f : 0.0f;
        },
        kWhite);
    return c.ToSprite("TapPointer");
  }();
  return sprite;
}

std::shared_ptr<Sprite> FigureSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    Canvas2D c(48);
    c.Paint(Disc(20, 40, 5), kWhite);                                   // head
    c.Paint(Segment(20, 34, 24, 18, 4), kWhite);                        // body, leaning back
    // Both legs start at (24, 18), where the body ends, so the round stroke ends form the hip
    // without a gap.
    c.Paint(Segment(24, 18, 16, 4, 4), kWhite);                         // back leg
    c.Paint(Segment(24, 18, 32, 6, 4), kWhite);                         // front leg
    c.Paint(Segment(21, 30, 36, 26, 3.5f), kWhite);                     // arms to the rope
    // Painted last so that it lies over the hands. It runs to the sprite's right edge, so a rope
    // drawn next to it can seem to carry on; a tint on the image colours the rope along with the
    // white figure.
    c.Paint(Segment(30, 27, 47, 24, 2), Color(0.85f, 0.7f, 0.45f, 1));  // rope
    return c.ToSprite("TapFigure");
  }();
  return sprite;
}

}  // namespace crowdpull::content::fight_art
