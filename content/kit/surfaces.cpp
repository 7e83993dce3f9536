/*
 * Builds flat floor meshes and colour materials in code. ColourMaterial and Translucent both go
 * through one cache that lives as long as the program, so equal requests get the same material
 * object and a change made through one holder shows for all. FlatQuad makes a new mesh on each
 * call.
 */
#include "content/kit/surfaces.h"

#include <map>
#include <string>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace crowdpull::content::kit {

using namespace engine;

namespace {

// Every colour material, one per name, colour and blending.
std::shared_ptr<Material> CachedColour(const Color& color, std::string_view name, bool blended) {
  static std::map<std::tuple<std::string, bool, float, float, float, float>,
                  std::shared_ptr<Material>>
      cache;
  // The blending flag is part of the key, so an opaque "Glass" never shares a slot with a
  // see-through one. A new key starts as null and is filled below.
  auto& slot = cache[{std::string(name), blended, color.r, color.g, color.b, color.a}];
  if (!slot) {
    slot = std::make_shared<Material>("Standard");
    slot->name = std::string(name);
    slot->SetColor(color);
    if (blended) MakeBlended(*slot);
  }
  return slot;
}

}  // namespace

void MakeBlended(Material& m) {
  m.SetFloat("_SrcBlend", 5);   // source alpha
  m.SetFloat("_DstBlend", 10);  // one minus source alpha
  m.SetFloat("_ZWrite", 0);
  m.SetRenderQueue(render_queue::kTransparent);
}

std::shared_ptr<Mesh> FlatQuad(Vector2 size, float tile) {
  auto mesh = std::make_shared<Mesh>("FlatQuad");
  const float hx = size.x * 0.5f, hz = size.y * 0.5f;
  // A 10 by 4 quad with tile 2 gets u = 5 and v = 2; tile must not be zero.
  const float u = size.x / tile, v = size.y / tile;
  mesh->SetVertices({{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}});
  mesh->SetUV({{0, 0}, {0, v}, {u, v}, {u, 0}});
  mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Material> ColourMaterial(const Color& color, std::string_view name) {
  return CachedColour(color, name, false);
}

std::shared_ptr<Material> Translucent(const Color& color) {
  return CachedColour(color, "Glass", true);
}

}  // namespace crowdpull::content::kit
