#pragma once
// Text: a label drawn in its rectangle with a font, alignment, wrapping and rich-text tags.
// TextMesh is the same label meant for 3-D placement: put it on a world-space canvas (or let it
// make its own: a TextMesh on an object without a canvas above gets one at Awake). It centres
// its text and never wraps or truncates. World units per canvas unit come from the Transform's
// scale (0.01 makes a 14-unit font about 0.14 world units tall).
//
// A Text keeps its last layout and glyph quads and lays out again only when something it is
// laid out from changed: the text, font (or the default font), size, style, colour, alignment,
// wrapping, spacing, rich-text and best-fit settings, the rect or the pixel scale.

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  std::shared_ptr<Font> font;  // null: the default font
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool supportRichText = true;
  // Best fit: the largest size in [resizeTextMinSize, resizeTextMaxSize] at which the text fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  // The size the text wants: unwrapped width, and height wrapped at the current rect width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The settings this label lays out with (`pixelScale` canvas units to pixels).
  TextSettings settings(float pixelScale = 1) const;
  // The last layout (size actually used after best fit, caret position).
  const TextLayout& lastLayout() const { return layout_; }
  int fontSizeUsed() const { return sizeUsed_; }

 protected:
  // Final: the kept mesh's version speaks for exactly this mesh.
  void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale) final;
  uint64_t MeshVersion(const Rect& rect, float pixelScale) final;

 private:
  // What the cached glyphs were laid out from.
  struct LayoutKey {
    std::string text;
    TextSettings settings;
    const Font* regular = nullptr;  // the fonts a null `font` stood for
    const Font* bold = nullptr;
    Rect rect;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    // Every input but the text (and but the colour unless `withColor`).
    bool SameSettings(const LayoutKey& other, bool withColor) const;
  };
  float PixelScale() const;
  // Lays out again or paints the glyphs again when an input changed since the last time.
  void Refresh(const Rect& rect, float pixelScale);
  void Relayout(const LayoutKey& key);
  void Recolor(const Color& color);

  std::string text_;
  TextLayout layout_;
  int sizeUsed_ = 14;
  bool cached_ = false;
  LayoutKey key_;
  UIMesh glyphs_;
  uint64_t version_ = 1;  // counts the changes of `glyphs_`
};

class TextMesh : public Text {
 public:
  void Awake() override;
};

}  // namespace engine
