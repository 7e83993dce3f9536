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

void Collect(SceneObject* object, float alpha, bool blocks, std::vector<UISystem::Item>& out) {
  if (!object->activeSelf()) return;
  if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  for (Graphic* g : object->GetComponents<Graphic>())
    if (g->enabled()) out.push_back({g, alpha, blocks});
  for (Transform* child : object->transform()->children())
    Collect(child->gameObject(), alpha, blocks, out);
}

float CameraDistance(const Canvas& canvas) {
  const Camera* cam = canvas.eventCamera();
  if (!cam) return 0;
  return (canvas.transform()->position() - cam->transform()->position()).sqrMagnitude();
}

Color32 Shade(const Color& vertex, const Color& tint, float alpha) {
  return Color32(
      Color(vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a * alpha));
}

}  // namespace

std::vector<Canvas*> UISystem::SortedCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) canvases.push_back(c);
  std::vector<std::pair<Canvas*, float>> keyed;
  for (Canvas* c : canvases) keyed.emplace_back(c, CameraDistance(*c));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const int oa = std::clamp(a.first->sortingOrder, 0, 999);
    const int ob = std::clamp(b.first->sortingOrder, 0, 999);
    if (oa != ob) return oa < ob;
    const bool sa = a.first->isScreenSpace(), sb = b.first->isScreenSpace();
    if (sa != sb) return !sa;
    if (!sa) return a.second > b.second;
    return false;
  });
  canvases.clear();
  for (auto& [c, d] : keyed) canvases.push_back(c);
  return canvases;
}

void UISystem::CollectGraphics(Canvas& canvas, std::vector<Item>& out) {
  Collect(canvas.gameObject(), 1, true, out);
}

void UISystem::UpdateLayouts(World& world) {
  for (Canvas* c : SortedCanvases(world))
    c->UpdateLayout(world.screenWidth(), world.screenHeight());
}

float UISystem::PixelScale(const Canvas& canvas) {
  if (canvas.isScreenSpace()) return canvas.scaleFactor();
  const Camera* cam = canvas.eventCamera();
  if (!cam) return 1;
  const Transform* t = canvas.transform();
  const Vector3 a = cam->WorldToScreenPoint(t->position());
  const Vector3 b = cam->WorldToScreenPoint(t->TransformPoint(Vector3::right()));
  if (a.z <= 0 || b.z <= 0) return 1;
  const float scale = ToVector2(b - a).magnitude();
  if (!(scale > 0)) return 1;
  return std::clamp(std::exp2(std::round(std::log2(scale))), 0.25f, 4.0f);
}

void UISystem::DrawCanvas(Canvas& canvas, DrawList2D& list) {
  const Camera* cam = canvas.eventCamera();
  const bool world = !canvas.isScreenSpace();
  if (world) {
    if (!cam) return;
    if (canvas.faceCamera) canvas.transform()->SetRotation(cam->transform()->rotation());
    if (cam->WorldToScreenPoint(canvas.transform()->position()).z <= 0) return;
  }
  const float pixelScale = PixelScale(canvas);
  std::vector<Item> items;
  CollectGraphics(canvas, items);
  UIMesh mesh;
  std::vector<Vertex2D> verts;
  for (const Item& item : items) {
    Graphic& g = *item.graphic;
    if (item.alpha <= 0) continue;
    g.BuildMesh(mesh, pixelScale);
    if (mesh.empty()) continue;
    const Matrix4x4 toWorld = g.transform()->localToWorldMatrix();
    for (const auto& part : mesh.parts) {
      verts.clear();
      bool behind = false;
      for (const auto& v : part.vertices) {
        const Vector3 w = toWorld.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0));
        Vector2 screen = ToVector2(w);
        if (world) {
          const Vector3 s = cam->WorldToScreenPoint(w);
          if (s.z <= 0) behind = true;
          screen = ToVector2(s);
        }
        verts.push_back({screen, v.uv, Shade(v.color, g.tintColor, item.alpha)});
      }
      if (behind) continue;
      list.AddTriangles(part.texture, verts.data(), verts.size(), part.indices.data(),
                        part.indices.size());
    }
  }
}

void UISystem::Render(World& world) {
  // Canvases register the overlay when they are made (adding a system here, inside the
  // frame's walk over the systems, is not allowed).
  auto* overlay = world.GetSystem<OverlaySystem>();
  if (!overlay) return;
  const auto canvases = SortedCanvases(world);
  for (Canvas* c : canvases) c->UpdateLayout(world.screenWidth(), world.screenHeight());
  for (Canvas* c : canvases) DrawCanvas(*c, overlay->Layer(std::clamp(c->sortingOrder, 0, 999)));
}

}  // namespace engine
