/*
 * Turns the enabled canvases of a world into 2-D triangles, bottom canvas first. Gather walks the
 * objects of each canvas into one flat item list, keeps an index range per root canvas, sorts
 * those ranges and only then updates layouts. DrawItems takes such a range, asks the graphics for
 * their meshes and maps the vertices to pixels, through a camera for world-space canvases. Render
 * joins the two steps for a frame and reuses frame_ between calls.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {
namespace {

// Depth first, an object before its children, so later items draw over earlier ones. An inactive
// object cuts off its whole subtree, while a disabled graphic leaves out only itself. alpha and
// blocks are passed by value, so a group reaches its own object and descendants but not its
// siblings: a group of 0.5 inside another of 0.5 gives 0.25.
void Collect(SceneObject* object, float alpha, bool blocks, std::vector<UISystem::Item>& out) {
  if (!object->activeSelf()) return;
  if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  // Most objects have no graphic: look for one before asking for the list.
  if (object->GetComponent<Graphic>())
    for (Graphic* g : object->GetComponents<Graphic>())
      if (g->enabled()) out.push_back({g, alpha, blocks});
  for (Transform* child : object->transform()->children())
    Collect(child->gameObject(), alpha, blocks, out);
}

// Squared, which is enough for ordering and spares the square root.
float CameraDistance(const Canvas& canvas) {
  const Camera* cam = canvas.eventCamera();
  if (!cam) return 0;
  return (canvas.transform()->position() - cam->transform()->position()).sqrMagnitude();
}

bool SameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether a world-space graphic's mesh (inside `bounds`, mapped by ax, ay, b into camera space)
// lies wholly off one side of the screen. Its corners all in front of the camera bound its image:
// a flat rectangle in front projects to the convex quad of its corners.
bool OffScreen(const ui_camera::Projector& project, const Rect& bounds, const Vector3& ax,
               const Vector3& ay, const Vector3& b, float width, float height) {
  const Vector2 corners[] = {bounds.min(), bounds.max(), Vector2(bounds.xMin(), bounds.yMax()),
                             Vector2(bounds.xMax(), bounds.yMin())};
  bool left = true, right = true, below = true, above = true;
  for (const Vector2& c : corners) {
    const Vector3 s = project.Lens(ax * c.x + ay * c.y + b);
    if (!(s.z > 0)) return false;  // partly behind: the vertices decide
    left = left && s.x < 0;
    right = right && s.x > width;
    below = below && s.y < 0;
    above = above && s.y > height;
  }
  // All four corners must lie past the same edge; a mesh larger than the screen has corners off
  // different sides and is kept.
  return left || right || below || above;
}

Color32 Shade(const Color& vertex, const Color& tint, float alpha) {
  return Color32(
      Color(vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a * alpha));
}

}  // namespace

namespace {

// Drawing order of root canvases, bottom first: sortingOrder, world-space before screen-space,
// world-space far to near, then creation order (of the object, then of the canvas on it).
struct SortKey {
  int order;
  bool screen;
  float distance;
  int objectId, canvasId;
  size_t index;  // into the caller's list
};

// Keys are taken once per canvas, so the camera distance is not worked out again in every
// comparison. Sorting moves only the keys, and index leads back to the source entry.
SortKey KeyOf(const Canvas& c, size_t index) {
  return {std::clamp(c.sortingOrder, 0, 999), c.isScreenSpace(), CameraDistance(c),
          c.gameObject()->GetInstanceID(),    c.GetInstanceID(), index};
}

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.screen != b.screen) return !a.screen;
  // Both are world-space here: squared distances 25 and 4 put 25 first, so the nearer canvas
  // covers it.
  if (!a.screen && a.distance != b.distance) return a.distance > b.distance;
  // std::sort is not stable; the ids settle ties so that equally placed canvases do not swap
  // between frames.
  if (a.objectId != b.objectId) return a.objectId < b.objectId;
  return a.canvasId < b.canvasId;
}

}  // namespace

bool UISystem::Item::takesRaycasts() const { return blocksRaycasts && graphic->raycastTarget; }

std::vector<Canvas*> UISystem::SortedCanvases(World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::enabledCanvases(world))
    if (c->isRootCanvas()) roots.push_back(c);
  std::vector<SortKey> keys;
  keys.reserve(roots.size());
  for (size_t i = 0; i < roots.size(); ++i) keys.push_back(KeyOf(*roots[i], i));
  std::sort(keys.begin(), keys.end(), DrawsBefore);
  std::vector<Canvas*> sorted;
  sorted.reserve(roots.size());
  for (const SortKey& k : keys) sorted.push_back(roots[k.index]);
  return sorted;
}

void UISystem::CollectGraphics(Canvas& canvas, std::vector<Item>& out) {
  Collect(canvas.gameObject(), 1, true, out);
}

void UISystem::UpdateLayouts(World& world) {
  for (Canvas* c : Canvas::enabledCanvases(world))
    if (c->isRootCanvas()) c->UpdateLayout(world.screenWidth(), world.screenHeight());
}

void UISystem::GatherFrame(World& world, Frame& frame) { Gather(world, frame, false); }

void UISystem::GatherTargets(World& world, Frame& frame) { Gather(world, frame, true); }

void UISystem::Gather(World& world, Frame& frame, bool targetsOnly) {
  frame.canvases.clear();
  frame.items.clear();
  // Graphics first: a world-space canvas with nothing to draw (or, for events, nothing that takes
  // a raycast) is dropped before any other work.
  for (Canvas* c : Canvas::enabledCanvases(world)) {
    // An index, not a pointer, marks the start because the list may reallocate as more items are
    // added.
    const size_t begin = frame.items.size();
    CollectGraphics(*c, frame.items);
    bool empty = frame.items.size() == begin;
    // One item that takes raycasts keeps the whole canvas, its other items included, so users of
    // the list must still test takesRaycasts.
    if (targetsOnly && !empty && !c->isScreenSpace())
      empty = std::none_of(frame.items.begin() + std::ptrdiff_t(begin), frame.items.end(),
                           [](const Item& item) { return item.takesRaycasts(); });
    // A nested canvas is rolled back because the walk from its root covers the same objects.
    // Screen-space roots stay even when empty and so still get their layout below.
    if ((empty && !c->isScreenSpace()) || !c->isRootCanvas()) {
      frame.items.resize(begin);
      continue;
    }
    frame.canvases.push_back({c, begin, frame.items.size()});
  }
  std::vector<SortKey> keys;
  keys.reserve(frame.canvases.size());
  for (size_t i = 0; i < frame.canvases.size(); ++i)
    keys.push_back(KeyOf(*frame.canvases[i].canvas, i));
  std::sort(keys.begin(), keys.end(), DrawsBefore);
  std::vector<Frame::Entry> sorted;
  sorted.reserve(keys.size());
  for (const SortKey& k : keys) sorted.push_back(frame.canvases[k.index]);
  // Only the entries are reordered; their ranges still index the items in gathering order.
  frame.canvases = std::move(sorted);
  for (const auto& entry : frame.canvases)
    entry.canvas->UpdateLayout(world.screenWidth(), world.screenHeight());
}

// For a world-space canvas this measures how many pixels one unit along its x axis covers and
// snaps that to a power of two: 3 pixels has a log2 of about 1.58, rounded to 2, so the scale is
// 4. Small camera moves mostly leave the result alone, and a Text, which lays out again when the
// scale changes, can keep its glyphs.
float UISystem::PixelScale(const Canvas& canvas) {
  if (canvas.isScreenSpace()) return canvas.scaleFactor();
  const Camera* cam = canvas.eventCamera();
  if (!cam) return 1;
  const Transform* t = canvas.transform();
  const Vector3 a = cam->WorldToScreenPoint(t->position());
  const Vector3 b = cam->WorldToScreenPoint(t->TransformPoint(Vector3::right()));
  if (a.z <= 0 || b.z <= 0) return 1;
  const float scale = ToVector2(b - a).magnitude();
  // Stops zero, whose logarithm would be minus infinity, and NaN as well.
  if (!(scale > 0)) return 1;
  return std::clamp(std::exp2(std::round(std::log2(scale))), 0.25f, 4.0f);
}

// Draws with the rects as they stand: UpdateLayout is not called on this path.
void UISystem::DrawCanvas(Canvas& canvas, DrawList2D& list) {
  std::vector<Item> items;
  CollectGraphics(canvas, items);
  DrawItems(canvas, items.data(), items.data() + items.size(), list);
}

void UISystem::DrawItems(Canvas& canvas, const Item* begin, const Item* end, DrawList2D& list) {
  const Camera* cam = canvas.eventCamera();
  const bool world = !canvas.isScreenSpace();
  if (world) {
    if (!cam) return;
    // Turned before the graphics' matrices are read, so the vertices of this same frame already
    // follow the camera.
    if (canvas.faceCamera) canvas.transform()->SetRotation(cam->transform()->rotation());
    if (cam->WorldToScreenPoint(canvas.transform()->position()).z <= 0) return;
  }
  const float pixelScale = PixelScale(canvas);
  // With a null camera the projector passes x and y through, so both kinds of canvas share the
  // code below.
  const ui_camera::Projector project(world ? cam : nullptr);
  const float screenW = float(canvas.gameObject()->world().screenWidth());
  const float screenH = float(canvas.gameObject()->world().screenHeight());
  std::vector<Vertex2D> verts;
  for (const Item* it = begin; it != end; ++it) {
    const Item& item = *it;
    Graphic& g = *item.graphic;
    // Tested before Mesh is asked for, so a fully faded graphic costs no mesh work.
    if (item.alpha <= 0) continue;
    const UIMesh& mesh = g.Mesh(pixelScale);
    if (mesh.empty()) continue;
    // Mesh points are (x, y, 0) in the graphic's space: one affine map takes them to screen
    // pixels (screen-space canvases) or to camera space (world-space ones).
    const Matrix4x4 toWorld = g.transform()->localToWorldMatrix();
    // The images of the two axes and the origin fix the whole map: a vertex is ax * x + ay * y +
    // b. Axes go through ToCameraDirection because a direction must not pick up the camera's
    // position.
    const Vector3 ax = project.ToCameraDirection(toWorld.MultiplyVector(Vector3::right()));
    const Vector3 ay = project.ToCameraDirection(toWorld.MultiplyVector(Vector3::up()));
    const Vector3 b = project.ToCameraSpace(toWorld.MultiplyPoint3x4(Vector3::zero()));
    // Nothing of a world-space label off the screen would show: skip its vertices.
    if (world && OffScreen(project, g.meshBounds(), ax, ay, b, screenW, screenH)) continue;
    for (const auto& part : mesh.parts) {
      verts.clear();
      verts.reserve(part.vertices.size());
      bool behind = false;
      // Neighbouring vertices mostly share a colour: shade each colour once.
      Color lastColor = part.vertices.empty() ? Color() : part.vertices[0].color;
      Color32 lastShade = Shade(lastColor, g.tintColor, item.alpha);
      for (const auto& v : part.vertices) {
        const Vector3 p = ax * v.position.x + ay * v.position.y + b;
        Vector2 screen = ToVector2(p);
        if (world) {
          const Vector3 s = project.Lens(p);
          if (s.z <= 0) behind = true;
          screen = ToVector2(s);
        }
        if (!SameColor(v.color, lastColor)) {
          lastColor = v.color;
          lastShade = Shade(lastColor, g.tintColor, item.alpha);
        }
        verts.push_back({screen, v.uv, lastShade});
      }
      // Triangles are not clipped at the camera plane, and a divide by a depth at or behind it
      // gives meaningless pixels, so one such vertex drops the whole part.
      if (behind) continue;
      list.AddTriangles(part.texture, verts.data(), verts.size(), part.indices.data(),
                        part.indices.size());
    }
  }
}

void UISystem::Render(World& world) {
  auto* overlay = world.GetSystem<OverlaySystem>();
  if (!overlay || !world.presenting()) return;
  GatherFrame(world, frame_);
  for (const auto& entry : frame_.canvases) {
    // The same clamp as in KeyOf, so layers agree with the sort; canvases of equal order share a
    // layer and are added to it in sorted order.
    DrawList2D& layer = overlay->Layer(std::clamp(entry.canvas->sortingOrder, 0, 999));
    DrawItems(*entry.canvas, frame_.items.data() + entry.begin, frame_.items.data() + entry.end,
              layer);
  }
}

}  // namespace engine
