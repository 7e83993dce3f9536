/*
 * Keeps a material's properties in ordered maps by name, one map for each kind of value, and
 * decides whether two materials draw alike. Property setters add a missing entry and raise the
 * version even when the value is unchanged, so a cache keyed on version() may rebuild needlessly
 * but does not miss a change made through them. Getters leave the maps alone and return a fallback
 * for a missing name.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader) {
  if (!shader_) {
    Debug::LogError("Material: no shader given; using \"Standard\"");
    shader_ = Shader::Find("Standard");
  }
  name = shader_->name();
  // The defaults are copied, so later edits stay with this material and do not reach the shader.
  floats_ = {shader_->floatDefaults().begin(), shader_->floatDefaults().end()};
  colors_ = {shader_->colorDefaults().begin(), shader_->colorDefaults().end()};
  textures_["_MainTex"] = {Texture2D::whiteTexture(), {0, 0}, {1, 1}};
}

// A null shader leaves both the material and its version untouched.
void Material::SetShader(const Shader* shader) {
  if (!shader) {
    Debug::LogError("Material::SetShader: no shader given; the shader stays \"" + shader_->name() +
                    "\"");
    return;
  }
  shader_ = shader;
  // try_emplace keeps a value already present: a float at 0.2 stays 0.2 when the new shader's
  // default is 0.5. Values that came from the old shader's defaults count as present too.
  for (const auto& [k, v] : shader->floatDefaults()) floats_.try_emplace(k, v);
  for (const auto& [k, v] : shader->colorDefaults()) colors_.try_emplace(k, v);
  ++version_;
}

// The maps are independent, so one name can hold, say, a float and a colour at the same time.
bool Material::HasProperty(std::string_view prop) const {
  return floats_.contains(prop) || colors_.contains(prop) || vectors_.contains(prop) ||
         textures_.contains(prop);
}

void Material::SetFloat(std::string_view prop, float value) {
  // Looking up by string_view first means a std::string key is built only for a new property.
  auto it = floats_.find(prop);
  if (it == floats_.end()) {
    floats_.emplace(std::string(prop), value);
  } else {
    it->second = value;
  }
  ++version_;
}

float Material::GetFloat(std::string_view prop) const {
  auto it = floats_.find(prop);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view prop, const Color& value) {
  auto it = colors_.find(prop);
  if (it == colors_.end()) {
    colors_.emplace(std::string(prop), value);
  } else {
    it->second = value;
  }
  ++version_;
}

Color Material::GetColor(std::string_view prop) const {
  auto it = colors_.find(prop);
  return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::SetVector(std::string_view prop, const Vector4& value) {
  auto it = vectors_.find(prop);
  if (it == vectors_.end()) {
    vectors_.emplace(std::string(prop), value);
  } else {
    it->second = value;
  }
  ++version_;
}

Vector4 Material::GetVector(std::string_view prop) const {
  auto it = vectors_.find(prop);
  return it == vectors_.end() ? Vector4{} : it->second;
}

// With create set the result is never null, which the texture setters rely on. A slot made by
// setting just an offset or scale has a null texture, yet HasProperty reports it.
Material::TextureSlot* Material::FindSlot(std::string_view prop, bool create) {
  auto it = textures_.find(prop);
  if (it != textures_.end()) return &it->second;
  if (!create) return nullptr;
  return &textures_.emplace(std::string(prop), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view prop) const {
  auto it = textures_.find(prop);
  return it == textures_.end() ? nullptr : &it->second;
}

void Material::SetTexture(std::string_view prop, std::shared_ptr<Texture2D> texture) {
  FindSlot(prop, true)->texture = std::move(texture);
  ++version_;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view prop) const {
  const TextureSlot* slot = FindSlot(prop);
  return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view prop, Vector2 offset) {
  FindSlot(prop, true)->offset = offset;
  ++version_;
}

Vector2 Material::GetTextureOffset(std::string_view prop) const {
  const TextureSlot* slot = FindSlot(prop);
  return slot ? slot->offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view prop, Vector2 scale) {
  FindSlot(prop, true)->scale = scale;
  ++version_;
}

Vector2 Material::GetTextureScale(std::string_view prop) const {
  const TextureSlot* slot = FindSlot(prop);
  return slot ? slot->scale : Vector2{1, 1};
}

void Material::EnableKeyword(std::string_view keyword) {
  keywords_.emplace(keyword);
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return keywords_.contains(keyword);
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
  tags_[std::string(tag)] = std::string(value);
  ++version_;
}

std::string Material::GetTag(std::string_view tag) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? std::string() : it->second;
}

// The name and version are left out of the comparison. Queues are compared as they take effect, so
// an own queue of 2000 equals a shader default of 2000.
bool Material::DrawsLike(const Material& o, bool ignoreMainColor) const {
  if (shader_ != o.shader_ || renderQueue() != o.renderQueue() || floats_ != o.floats_ ||
      vectors_ != o.vectors_ || keywords_ != o.keywords_ || tags_ != o.tags_ ||
      textures_.size() != o.textures_.size() || colors_.size() != o.colors_.size()) {
    return false;
  }
  // The sizes were found equal above, so testing one iterator for the end bounds both, and the
  // sorted keys line up pair by pair.
  for (auto a = textures_.begin(), b = o.textures_.begin(); a != textures_.end(); ++a, ++b) {
    // Textures are compared by pointer, so two separate textures with the same pixels count as
    // different.
    if (a->first != b->first || a->second.texture != b->second.texture ||
        a->second.offset != b->second.offset || a->second.scale != b->second.scale) {
      return false;
    }
  }
  for (auto a = colors_.begin(), b = o.colors_.begin(); a != colors_.end(); ++a, ++b) {
    if (a->first != b->first) return false;
    // This skip comes after the name check, so both materials must still have "_Color"; only its
    // value may differ.
    if (ignoreMainColor && a->first == "_Color") continue;
    if (a->second != b->second) return false;
  }
  return true;
}

}  // namespace engine
