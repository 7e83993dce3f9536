/*
 * Turns a style into text settings and measures content with them. The text is measured first, an
 * image is added beside it, padding comes next, and a fixed dimension replaces whatever was
 * computed.
 */
#include "engine/gui/gui_style.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

TextSettings GUIStyle::textSettings(const Color& color) const {
  TextSettings s;
  s.font = font;
  s.fontSize = effectiveFontSize();
  s.fontStyle = fontStyle;
  s.color = color;
  s.alignment = alignment;
  s.horizontalOverflow = wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.richText = richText;
  return s;
}

Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
  Vector2 size;
  if (!content.text.empty()) size = MeasureText(content.text, textSettings(Color::white()), 0);
  // Text of 50 by 16 with a 20 by 20 image and padding of 4 on every side gives 78 by 28.
  if (content.image) {
    size.x += float(content.image->width());
    size.y = std::max(size.y, float(content.image->height()));
  }
  size += Vector2(float(padding.horizontal()), float(padding.vertical()));
  if (fixedWidth > 0) size.x = fixedWidth;
  if (fixedHeight > 0) size.y = fixedHeight;
  return size;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
  if (fixedHeight > 0) return fixedHeight;
  // At least 1, because a width of 0 is how unwrapped text is measured below.
  const float inner = std::max(1.0f, width - float(padding.horizontal()));
  float h = 0;
  if (!content.text.empty())
    h = MeasureText(content.text, textSettings(Color::white()), wordWrap ? inner : 0).y;
  if (content.image) h = std::max(h, float(content.image->height()));
  return h + float(padding.vertical());
}

}  // namespace engine
