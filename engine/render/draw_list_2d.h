#pragma once
// The 2-D overlay: lists of textured, coloured triangles in screen pixels that are drawn over the
// 3-D scene. Canvases and the immediate-mode GUI fill them during the frame; the GL renderer
// draws them after the OnGUI pass and they are cleared at the end of every frame (headless too).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class Texture2D;
class World;

// Position in screen pixels, origin bottom-left, y up.
struct Vertex2D {
  Vector2 position;
  Vector2 uv;
  Color32 color;
};

struct DrawCommand2D {
  std::shared_ptr<const Texture2D> texture;  // null draws with the white texture
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Rect clip;  // screen pixels; width <= 0: no clip
};

class DrawList2D {
 public:
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;  // into `vertices`
  std::vector<DrawCommand2D> commands;

  void Clear();
  // Appends triangles; `idx` indexes into `v`. Merges with the last command when texture and
  // clip match, so a run of quads with one texture is one draw.
  void AddTriangles(std::shared_ptr<const Texture2D> tex, const Vertex2D* v, size_t vn,
                    const uint32_t* idx, size_t in, Rect clip = {});
  // An axis-aligned quad from min to max (pixels) with texture coordinates uvMin..uvMax.
  void AddQuad(std::shared_ptr<const Texture2D> tex, Vector2 min, Vector2 max, Vector2 uvMin,
               Vector2 uvMax, Color32 c, Rect clip = {});
  bool empty() const { return commands.empty(); }
};

// Layers drawn over the 3-D scene each frame, lowest order first. Canvases use orders 0..999
// (by their sortingOrder), the immediate-mode GUI uses order 1000000.
// Reach it as World::Current().System<OverlaySystem>().
class OverlaySystem : public EngineSystem {
 public:
  static constexpr int kImmediateGuiOrder = 1000000;

  DrawList2D& Layer(int order) { return layers_[order]; }
  const std::map<int, DrawList2D>& layers() const { return layers_; }
  void Clear();
  void EndFrame(World&) override { Clear(); }

 private:
  std::map<int, DrawList2D> layers_;
};

}  // namespace engine
