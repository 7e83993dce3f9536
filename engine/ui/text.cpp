/*
 * Lays out a label's text into glyph parts and caches them under a key of the inputs that shape
 * them. PopulateMesh and MeshVersion both go through Refresh, which does nothing, repaints the
 * vertices or lays the text out again, depending on what differs. The version rises with each
 * repaint or layout, so a caller can compare versions to see whether its mesh is current. The
 * preferred sizes are measured apart from this cache.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TextSettings Text::settings(float pixelScale) const {
  TextSettings s;
  s.font = font;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.color = color;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.pixelScale = pixelScale;
  return s;
}

float Text::PixelScale() const {
  const Canvas* c = canvas();
  return c && c->isScreenSpace() ? c->scaleFactor() : 1.0f;
}

float Text::preferredWidth() const { return MeasureText(text_, settings(PixelScale()), 0).x; }

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0;
  // A missing or zero-width rectangle is measured unwrapped, with the same 0 that preferredWidth
  // passes.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  return MeasureText(text_, settings(PixelScale()), wrap ? width : 0).y;
}

namespace {
// Exact comparisons: a cached layout is reused only for the very same inputs.
bool Same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

// Leaving colour out lets Refresh tell a colour-only change from one that needs a new layout. The
// text is not compared here; Refresh does that itself.
bool Text::LayoutKey::SameSettings(const LayoutKey& o, bool withColor) const {
  const TextSettings& a = settings;
  const TextSettings& b = o.settings;
  return a.font == b.font && regular == o.regular && bold == o.bold && a.fontSize == b.fontSize &&
         a.fontStyle == b.fontStyle && (!withColor || Same(a.color, b.color)) &&
         a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
         a.verticalOverflow == b.verticalOverflow && a.lineSpacing == b.lineSpacing &&
         a.richText == b.richText && a.pixelScale == b.pixelScale && rect == o.rect &&
         bestFit == o.bestFit && minSize == o.minSize && maxSize == o.maxSize;
}

void Text::PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale) {
  Refresh(rect, pixelScale);
  // Appends copies, so the mesh keeps the parts it already has and the cached glyphs remain for
  // later calls.
  for (const auto& part : glyphs_.parts) mesh.parts.push_back(part);
}

uint64_t Text::MeshVersion(const Rect& rect, float pixelScale) {
  Refresh(rect, pixelScale);
  return version_;
}

void Text::Refresh(const Rect& rect, float pixelScale) {
  LayoutKey key;
  key.settings = settings(pixelScale);
  // A null font stands for the defaults. Keeping the resolved pointers in the key forces a new
  // layout when a default font is replaced by another.
  if (!font) {
    key.regular = Font::Default().get();
    key.bold = Font::Default(FontStyle::Bold).get();
  }
  key.rect = rect;
  key.bestFit = resizeTextForBestFit;
  key.minSize = resizeTextMinSize;
  key.maxSize = resizeTextMaxSize;
  // Most frames change nothing: compare before copying the text.
  if (!cached_ || key_.text != text_ || !key.SameSettings(key_, false)) {
    key.text = text_;
    Relayout(key);
  } else if (!Same(key.settings.color, key_.settings.color)) {
    Recolor(key.settings.color);
  }
}

void Text::Recolor(const Color& color) {
  // Without colour tags every glyph takes the label's colour as it is: a fading or blinking
  // label keeps its glyphs and only paints them again.
  if (key_.settings.richText && key_.text.find("<color=") != std::string::npos) {
    // Works on a copy with the new colour. Tagged glyphs have colours of their own, which the
    // uniform repaint below would overwrite.
    LayoutKey key = key_;
    key.settings.color = color;
    Relayout(key);
    return;
  }
  for (auto& part : glyphs_.parts)
    for (auto& v : part.vertices) v.color = color;
  // Without this the next Refresh would see a colour difference again and raise the version each
  // time.
  key_.settings.color = color;
  ++version_;
}

void Text::Relayout(const LayoutKey& key) {
  TextSettings s = key.settings;
  // With maxSize below minSize the search is skipped and fontSize is used as set.
  if (key.bestFit && key.maxSize >= key.minSize) {
    int lo = std::max(1, key.minSize), hi = std::max(lo, key.maxSize);
    // Largest size that fits; the minimum when nothing fits.
    while (lo < hi) {
      // Rounds up so that the range shrinks on every pass: for 10 and 11 it tries 11, while
      // rounding down would try 10 and, if that fits, leave lo at 10 forever. The search relies on
      // every size below a fitting one fitting too.
      const int mid = (lo + hi + 1) / 2;
      s.fontSize = mid;
      if (LayoutText(key.text, s, key.rect, nullptr).fits)
        lo = mid;
      else
        hi = mid - 1;
    }
    s.fontSize = lo;
  }
  sizeUsed_ = s.fontSize;
  glyphs_.Clear();
  layout_ = LayoutText(key.text, s, key.rect, &glyphs_);
  key_ = key;
  cached_ = true;
  ++version_;
}

void TextMesh::Awake() {
  Text::Awake();
  // Overwrites whatever alignment and overflow were set before Awake; values assigned afterwards
  // stay.
  alignment = TextAnchor::MiddleCenter;
  horizontalOverflow = HorizontalWrapMode::Overflow;
  verticalOverflow = VerticalWrapMode::Overflow;
  // A label that is under no canvas gets a world-space one of its own.
  if (!Canvas::Of(gameObject())) {
    gameObject()->AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
  }
}

}  // namespace engine
