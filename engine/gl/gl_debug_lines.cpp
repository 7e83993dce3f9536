// The renderer's debug lines: the world's debug line list, the depth-tested lines first, then
// the ones drawn over everything.

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/world_vertices.h"
#include "engine/render/debug_lines.h"

namespace engine::gl {

// Draws nothing when the world has no line system, the list is empty or lines are hidden, and in
// those cases touches no GL state.
void GlRenderer::DrawDebugLines(World& world, const Matrix4x4& viewProj) {
  const DebugLineSystem* lines = world.GetSystem<DebugLineSystem>();
  if (!lines || lines->lines().empty() || !lines->visible(world)) return;
  UseWorldProgram(viewProj, 0);
  glActiveTexture(GL_TEXTURE0);
  textures_.Get(Texture2D::whiteTexture(), frame_);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // The depth test cannot change inside one draw call, so the list is walked twice and each group
  // gets its own upload.
  for (bool depthTest : {true, false}) {
    scratch_.clear();
    for (const DebugLine& l : lines->lines()) {
      if (l.depthTest != depthTest) continue;
      PushVertex(scratch_, l.from, 0.5f, 0.5f, l.color);
      PushVertex(scratch_, l.to, 0.5f, 0.5f, l.color);
    }
    if (scratch_.empty()) continue;
    if (depthTest) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    UploadWorldVertices(scratch_);
    // Each line pushes two vertices of nine floats: 3 lines give 54 floats, hence 6 vertices.
    glDrawArrays(GL_LINES, 0, GLsizei(scratch_.size() / 9));
    ++stats_.drawCalls;
  }
  // The second group may have left the depth test off.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine::gl
