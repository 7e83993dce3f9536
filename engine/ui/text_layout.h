#pragma once
// Text layout: turns a string (optionally with rich-text tags) into glyph quads inside a
// rectangle, and measures text. Shared by the canvas Text and the immediate-mode GUI.
//
// Rich text: <b>…</b>, <i>…</i> (drawn upright), <color=#rrggbb>, <color=#rrggbbaa> or a colour
// name (<color=red>) … </color>, <size=n> … </size>. A tag that cannot be read is shown as text.

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  std::shared_ptr<Font> font;  // null: the default font
  int fontSize = 14;           // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool richText = true;
  // Canvas units to screen pixels: glyphs are rasterised at fontSize × pixelScale.
  float pixelScale = 1;
};

struct TextLayout {
  Vector2 size;        // extent of the laid-out lines (widest line, total height)
  int lineCount = 0;   // lines laid out (before truncation)
  int shownLines = 0;  // lines that fit and were emitted
  bool fits = true;    // every line fits the rectangle (width when not wrapping, height)
  // The caret after the last shown character: its bottom and height, in the rect's space.
  Vector2 caretBottom;
  float caretHeight = 0;
};

// Lays `text` out in `rect` and, when `mesh` is given, appends its glyph quads.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect,
                      UIMesh* mesh);
// The size the text takes: unwrapped when wrapWidth <= 0, else wrapped at that width.
Vector2 MeasureText(std::string_view text, const TextSettings& settings, float wrapWidth = 0);
// The text without its rich-text tags (what is shown).
std::string StripRichText(std::string_view text);

}  // namespace engine
