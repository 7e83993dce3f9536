#pragma once
// Shaders are found by name; each is a fixed surface program of the GL renderer with its own
// property defaults and render queue. The known names: "Standard" (lit), "Unlit/Color",
// "Unlit/Texture", "UI/Default" and "Sprites/Default".

#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

// Blend factors, numbered as materials store them in "_SrcBlend" and "_DstBlend".
enum class BlendMode {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
};

// Render queues: lower draws first. Up to kAlphaTestQueue the order is front to back, above
// kTransparentThreshold back to front.
namespace render_queue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kTransparentThreshold = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace render_queue

enum class ShaderKind { Standard, UnlitColor, UnlitTexture, UIDefault, SpritesDefault };

class Shader {
 public:
  // The shader of that name, or null (with an error in the log) for a name that is none.
  static const Shader* Find(std::string_view name);

  const std::string& name() const { return name_; }
  ShaderKind kind() const { return kind_; }
  int renderQueue() const { return renderQueue_; }
  bool lit() const { return kind_ == ShaderKind::Standard; }

  // Property defaults a new material starts with.
  const std::map<std::string, float, std::less<>>& floatDefaults() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colorDefaults() const { return colors_; }

  Shader(std::string name, ShaderKind kind, int queue, std::map<std::string, float, std::less<>> f,
         std::map<std::string, Color, std::less<>> c)
      : name_(std::move(name)),
        kind_(kind),
        renderQueue_(queue),
        floats_(std::move(f)),
        colors_(std::move(c)) {}

 private:
  std::string name_;
  ShaderKind kind_;
  int renderQueue_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
