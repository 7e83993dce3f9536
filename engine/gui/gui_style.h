#pragma once
// GUIStyle: how the immediate-mode GUI draws a label, button or box — font, size, text colour,
// background, alignment, wrapping, padding and a content offset — and how big a content is.

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Texture2D;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

struct GUIContent {
  std::string text;
  std::shared_ptr<Texture2D> image;
  GUIContent() = default;
  GUIContent(std::string_view t) : text(t) {}    // NOLINT: texts convert to contents
  GUIContent(const char* t) : text(t) {}         // NOLINT
  GUIContent(const std::string& t) : text(t) {}  // NOLINT
  GUIContent(std::shared_ptr<Texture2D> i) : image(std::move(i)) {}  // NOLINT
};

struct GUIStyleState {
  std::shared_ptr<Texture2D> background;  // null: no background
  Color textColor = Color::black();
};

class GUIStyle {
 public:
  std::string name;
  std::shared_ptr<Font> font;  // null: the default font
  int fontSize = 0;            // 0: 14
  FontStyle fontStyle = FontStyle::Normal;
  GUIStyleState normal, hover, active;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  RectOffset padding;
  RectOffset margin;
  Vector2 contentOffset;
  float fixedWidth = 0, fixedHeight = 0;  // 0: from the content
  bool stretchWidth = false;

  // The size the content takes with this style, padding included (text unwrapped).
  Vector2 CalcSize(const GUIContent& content) const;
  // The height the content takes at this width (wrapped when wordWrap).
  float CalcHeight(const GUIContent& content, float width) const;

  int effectiveFontSize() const { return fontSize > 0 ? fontSize : 14; }
  TextSettings textSettings(const Color& color) const;
};

}  // namespace engine
