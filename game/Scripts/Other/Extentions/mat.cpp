/*
 * Finds a material on an object by name prefix, and switches a material between rendering modes by
 * writing its blend, depth, keyword and queue settings together.
 */
#include "game/Scripts/Other/Extentions/mat.h"

#include "engine/render/renderer.h"

namespace crowdpull {

std::shared_ptr<Material> Mat::FindName(SceneObject* go, std::string_view name) {
  Renderer* renderer = go ? go->GetComponent<Renderer>() : nullptr;
  if (!renderer) return nullptr;
  // Empty material slots are skipped, and a prefix is enough: "Red" also finds "Red (Instance)".
  for (const auto& m : renderer->materials())
    if (m && m->name.starts_with(name)) return m;
  return nullptr;
}

void Mat::RenMode(Material& mat, RenderingMode rm) {
  struct Mode {
    int src, dst, zwrite;
    bool test, blend, premultiply;
    int queue;
  };
  Mode m;
  switch (rm) {
    case RenderingMode::Opaque:
      m = {1, 0, 1, false, false, false, -1};
      break;
    case RenderingMode::Cutout:
      m = {1, 0, 1, true, false, false, 2450};
      break;
    case RenderingMode::Fade:
      m = {5, 10, 0, false, true, false, 3000};
      break;
    case RenderingMode::Transparent:
      m = {1, 10, 0, false, false, true, 3000};
      break;
    // Leaves before the first write, so an unknown mode never applies an unset m.
    default:
      return;
  }
  mat.SetInt("_SrcBlend", m.src);
  mat.SetInt("_DstBlend", m.dst);
  mat.SetInt("_ZWrite", m.zwrite);
  // Turns keywords off as well as on; otherwise a material going from Fade to Opaque would keep
  // _ALPHABLEND_ON.
  auto keyword = [&](std::string_view k, bool on) {
    if (on)
      mat.EnableKeyword(k);
    else
      mat.DisableKeyword(k);
  };
  keyword("_ALPHATEST_ON", m.test);
  keyword("_ALPHABLEND_ON", m.blend);
  keyword("_ALPHAPREMULTIPLY_ON", m.premultiply);
  mat.SetRenderQueue(m.queue);
}

}  // namespace crowdpull
