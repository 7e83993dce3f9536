#pragma once
// Material: a shader and its named properties (floats, colours, vectors, textures with offset and
// scale), shader keywords and a render queue. Copying a material makes an independent instance.
// version() rises with every change, so the renderer can cache what it derives from it.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  // A material of `shader` with its defaults. A null shader (a failed Shader::Find) falls back
  // to "Standard" and says so in the log.
  explicit Material(const Shader* shader);
  explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;

  const Shader* shader() const { return shader_; }
  // Changes the shader, keeping properties the material already has and adding the new
  // shader's defaults for the others.
  void SetShader(const Shader* shader);

  // Properties. Getters of a property the material lacks return 0 / black / zero / null.
  bool HasProperty(std::string_view prop) const;
  void SetFloat(std::string_view prop, float value);
  float GetFloat(std::string_view prop) const;
  void SetInt(std::string_view prop, int value) { SetFloat(prop, float(value)); }
  int GetInt(std::string_view prop) const { return int(GetFloat(prop)); }
  void SetColor(std::string_view prop, const Color& value);
  Color GetColor(std::string_view prop) const;
  void SetVector(std::string_view prop, const Vector4& value);
  Vector4 GetVector(std::string_view prop) const;
  void SetTexture(std::string_view prop, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(std::string_view prop) const;
  void SetTextureOffset(std::string_view prop, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view prop) const;
  void SetTextureScale(std::string_view prop, Vector2 scale);
  Vector2 GetTextureScale(std::string_view prop) const;

  // The main colour ("_Color") and main texture ("_MainTex").
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  // The queue this material draws in: its own, or the shader's when set to -1.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
  void SetRenderQueue(int queue) {
    renderQueue_ = queue < 0 ? -1 : queue;
    ++version_;
  }

  void SetOverrideTag(std::string_view tag, std::string_view value);
  std::string GetTag(std::string_view tag) const;

  uint64_t version() const { return version_; }

  // Equal when shader, every property, keyword, tag and queue are the same: two such materials
  // draw alike. With ignoreMainColor the "_Color" values may differ.
  bool DrawsLike(const Material& other, bool ignoreMainColor = false) const;

 private:
  struct TextureSlot {
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  TextureSlot* FindSlot(std::string_view prop, bool create);
  const TextureSlot* FindSlot(std::string_view prop) const;

  const Shader* shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
  int renderQueue_ = -1;
  uint64_t version_ = 1;
};

}  // namespace engine
