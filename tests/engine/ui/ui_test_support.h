#pragma once
// A small headless UI scene: a world with a 540 × 960 screen that draws its canvases as if a
// window showed them, helpers that build canvases and controls, feed the pointer and read what a
// canvas draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/input_script.h"
#include "tests/support/test_world.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    world.SetScreenSize(540, 960);
    world.SetPresenting(true);
  }

  void Frame() { world.Step(1.0f / 60.0f); }
  void PointerDown(Vector2 p) { Pointer(world, PointerAction::Down, p); }
  void PointerMove(Vector2 p) { Pointer(world, PointerAction::Move, p); }
  void PointerUp(Vector2 p) { Pointer(world, PointerAction::Up, p); }
  void Tap(Vector2 p) { testing::Tap(world, p); }

  Canvas* MakeCanvas(std::string_view name = "Canvas", int sortingOrder = 0) {
    SceneObject* o = world.CreateObject(name);
    return o->AddComponent<Canvas>([&](Canvas& c) { c.sortingOrder = sortingOrder; });
  }
  // A child UI object with a RectTransform placed by anchors, pivot, position and size.
  RectTransform* MakeRect(std::string_view name, Transform* parent, Vector2 anchor,
                          Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = world.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  // What the canvas draws now, laid out for the current screen.
  DrawList2D Draw(Canvas& canvas) {
    DrawList2D list;
    UISystem::UpdateLayouts(world);
    UISystem::DrawCanvas(canvas, list);
    return list;
  }

  engine::testing::TestWorld world;
};

// Bounding box of a draw list's vertices.
inline Rect Extent(const DrawList2D& list) {
  if (list.vertices.empty()) return {};
  Vector2 lo = list.vertices[0].position, hi = lo;
  for (const auto& v : list.vertices) {
    lo = Vector2::Min(lo, v.position);
    hi = Vector2::Max(hi, v.position);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine::testing
