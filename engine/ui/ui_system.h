#pragma once
// UISystem: lays out and draws every active root canvas each frame. In its Render hook it emits
// each canvas's graphics, in hierarchy order, into the overlay layer of the canvas's sortingOrder:
// screen-space canvases in screen pixels, world-space canvases projected through their camera
// (graphics behind the camera are skipped). Nothing
// is drawn while the world is not presenting (headless); events still lay the canvases out.
//
// Cost: canvases come from the canvas registry (only enabled canvases on active objects), and a
// world-space canvas with no enabled graphic on an active object is neither laid out nor sorted
// nor drawn. The frame's canvases and their graphics are gathered once per pass (events, drawing).

#include <cstddef>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/math.h"

namespace engine {

class Canvas;
class DrawList2D;
class Graphic;

class UISystem : public EngineSystem {
 public:
  struct Item {
    Graphic* graphic;
    float alpha;          // CanvasGroup alpha above it
    bool blocksRaycasts;  // false inside a CanvasGroup that lets events through
    // Whether pointer events can hit it.
    bool takesRaycasts() const;
  };

  // The canvases that take part in a frame, bottom first, each with its graphics in drawing
  // order: items[begin, end) belong to canvases[k].
  struct Frame {
    struct Entry {
      Canvas* canvas;
      size_t begin, end;
    };
    std::vector<Entry> canvases;
    std::vector<Item> items;
  };

  // Active, enabled root canvases in drawing order (bottom first): by sortingOrder, then
  // world-space before screen-space, world-space far to near, then creation order.
  static std::vector<Canvas*> SortedCanvases(World& world);
  // The enabled graphics of a canvas in drawing order (later ones on top).
  static void CollectGraphics(Canvas& canvas, std::vector<Item>& out);
  // Lays out every root canvas for the current screen.
  static void UpdateLayouts(World& world);
  // Lays out and gathers the canvases of a frame in drawing order: every screen-space root
  // canvas, and the world-space ones that have something to draw.
  static void GatherFrame(World& world, Frame& frame);
  // As GatherFrame, for events: world-space canvases with nothing that takes a raycast are left
  // out (and not laid out).
  static void GatherTargets(World& world, Frame& frame);
  // Canvas units to screen pixels near the canvas (its scale factor, or for world-space canvases
  // the projected size of one unit, rounded to a power of two).
  static float PixelScale(const Canvas& canvas);
  // Emits one canvas into a draw list.
  static void DrawCanvas(Canvas& canvas, DrawList2D& list);

  void Render(World& world) override;

 private:
  static void Gather(World& world, Frame& frame, bool targetsOnly);
  static void DrawItems(Canvas& canvas, const Item* begin, const Item* end, DrawList2D& list);
  Frame frame_;  // reused from frame to frame to keep its storage
};

}  // namespace engine
