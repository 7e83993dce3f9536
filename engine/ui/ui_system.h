#pragma once
// UISystem: lays out and draws every active root canvas each frame. In its Render hook it emits
// each canvas's graphics, in hierarchy order, into the overlay layer of the canvas's sortingOrder:
// screen-space canvases in screen pixels, world-space canvases projected through their camera
// (graphics behind the camera are skipped). Canvases register it when they are created.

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
  };

  // Active, enabled root canvases in drawing order (bottom first): by sortingOrder, then
  // world-space before screen-space, world-space far to near, then creation order.
  static std::vector<Canvas*> SortedCanvases(World& world);
  // The enabled graphics of a canvas in drawing order (later ones on top).
  static void CollectGraphics(Canvas& canvas, std::vector<Item>& out);
  // Lays out every root canvas for the current screen.
  static void UpdateLayouts(World& world);
  // Canvas units to screen pixels near the canvas (its scale factor, or for world-space canvases
  // the projected size of one unit, rounded to a power of two).
  static float PixelScale(const Canvas& canvas);
  // Emits one canvas into a draw list.
  static void DrawCanvas(Canvas& canvas, DrawList2D& list);

  void Render(World& world) override;
};

}  // namespace engine
