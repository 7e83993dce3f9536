// The renderer's 2-D overlay: the overlay system's layers in order, each a draw list of textured,
// optionally clipped triangles in screen pixels.

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render/draw_list_2d.h"

namespace engine::gl {

// State is set only at the first non-empty layer, so a frame with an empty overlay changes nothing
// and needs no restoring below.
void GlRenderer::DrawOverlay(World& world, int width, int height) {
  const OverlaySystem* overlay = world.GetSystem<OverlaySystem>();
  if (!overlay) return;
  bool started = false;
  for (const auto& [order, list] : overlay->layers()) {
    if (list.empty()) continue;
    if (!started) {
      overlay_.Use();
      overlay_.Set("uScreen", Vector2{float(width), float(height)});
      overlay_.Set("uTex", 0);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glDepthMask(GL_FALSE);
      glEnable(GL_BLEND);
      // Colour blends by alpha; the framebuffer's alpha accumulates coverage.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glActiveTexture(GL_TEXTURE0);
      started = true;
    }
    DrawDrawList(list, width, height);
  }
  // The last command may have left its scissor rectangle on, which would also limit later clears.
  if (started) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
  }
}

void GlRenderer::DrawDrawList(const DrawList2D& list, int width, int height) {
  // The vertex array goes first because it records the element buffer binding made below.
  glBindVertexArray(overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  const auto nIndices = uint32_t(list.indices.size());
  const auto nVertices = uint32_t(list.vertices.size());
  for (const DrawCommand2D& cmd : list.commands) {
    // Rejecting a start past the end keeps the next subtraction from wrapping. With 100 indices, a
    // command starting at 90 and asking for 30 draws 10.
    if (cmd.indexCount == 0 || cmd.firstIndex >= nIndices) continue;
    const uint32_t count = std::min(cmd.indexCount, nIndices - cmd.firstIndex);
    // A clip width of zero or less means unclipped. Edges round outwards, so partly covered pixels
    // stay: x from 10.4 to 20.2 becomes 10 to 21.
    if (cmd.clip.width > 0) {
      const int x0 = std::clamp(int(std::floor(cmd.clip.xMin())), 0, width);
      const int y0 = std::clamp(int(std::floor(cmd.clip.yMin())), 0, height);
      const int x1 = std::clamp(int(std::ceil(cmd.clip.xMax())), 0, width);
      const int y1 = std::clamp(int(std::ceil(cmd.clip.yMax())), 0, height);
      // A clip wholly off screen clamps to an empty rectangle, and a reversed one would give
      // glScissor a negative size, which is a GL error.
      if (x1 <= x0 || y1 <= y0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    textures_.Get(cmd.texture ? cmd.texture : Texture2D::whiteTexture(), frame_);
    // The range's upper bound is inclusive, and the test for zero keeps the unsigned subtraction
    // from wrapping. The last argument is a byte offset: firstIndex 6 starts at byte 24.
    glDrawRangeElements(GL_TRIANGLES, 0, nVertices ? nVertices - 1 : 0, GLsizei(count),
                        GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(size_t(cmd.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
}

}  // namespace engine::gl
