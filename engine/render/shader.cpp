/*
 * Holds a fixed table of shaders, built on the first lookup, and searches it by exact name. The
 * table is static and constant, so the returned pointers can be kept and compared without owning
 * anything.
 */
#include "engine/render/shader.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {

// Factors follow BlendMode: 1 and 0 (One, Zero) replace what lies behind, while 5 and 10
// (SrcAlpha, OneMinusSrcAlpha) mix by alpha, so alpha 0.25 keeps 0.75 of the background.
std::map<std::string, float, std::less<>> Blend(float src, float dst, float zwrite) {
  return {{"_SrcBlend", src}, {"_DstBlend", dst}, {"_ZWrite", zwrite}, {"_Cutoff", 0.5f}};
}

const std::array<Shader, 5>& All() {
  static const std::array<Shader, 5> shaders = [] {
    auto standard = Blend(1, 0, 1);
    standard["_Mode"] = 0;
    standard["_Glossiness"] = 0.5f;
    standard["_Metallic"] = 0;
    const Color white = Color::white();
    return std::array<Shader, 5>{
        Shader("Standard", ShaderKind::Standard, render_queue::kGeometry, standard,
               {{"_Color", white}, {"_EmissionColor", Color::black()}}),
        Shader("Unlit/Color", ShaderKind::UnlitColor, render_queue::kGeometry, Blend(1, 0, 1),
               {{"_Color", white}}),
        Shader("Unlit/Texture", ShaderKind::UnlitTexture, render_queue::kGeometry, Blend(1, 0, 1),
               {{"_Color", white}}),
        Shader("UI/Default", ShaderKind::UIDefault, render_queue::kTransparent, Blend(5, 10, 0),
               {{"_Color", white}}),
        Shader("Sprites/Default", ShaderKind::SpritesDefault, render_queue::kTransparent,
               Blend(5, 10, 0), {{"_Color", white}}),
    };
  }();
  return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  // Iterates by reference because the address of the table's own element is returned.
  for (const Shader& s : All())
    if (s.name() == name) return &s;
  Debug::LogError("Shader::Find: there is no shader named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine
