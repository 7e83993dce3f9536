/*
 * Builds sprites from a texture region and converts that region from pixels to normalised
 * coordinates.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  if (!texture) texture = Texture2D::whiteTexture();
  // Read before the move below empties the pointer.
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->border = border;
  // Zero, negative and NaN values fall back to 100.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

Rect Sprite::textureRect() const {
  // On a texture 128 wide, x 32 and width 64 become 0.25 and 0.5; without a texture the rect stays
  // as it is.
  const float w = texture ? float(texture->width()) : 1.0f;
  const float h = texture ? float(texture->height()) : 1.0f;
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
