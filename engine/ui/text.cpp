#include "engine/ui/text.h"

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
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
  return MeasureText(text_, settings(PixelScale()), wrap ? width : 0).y;
}

void Text::PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale) {
  TextSettings s = settings(pixelScale);
  if (resizeTextForBestFit && resizeTextMaxSize >= resizeTextMinSize) {
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    // Largest size that fits; the minimum when nothing fits.
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      s.fontSize = mid;
      if (LayoutText(text_, s, rect, nullptr).fits)
        lo = mid;
      else
        hi = mid - 1;
    }
    s.fontSize = lo;
  }
  sizeUsed_ = s.fontSize;
  layout_ = LayoutText(text_, s, rect, &mesh);
}

void TextMesh::Awake() {
  Text::Awake();
  alignment = TextAnchor::MiddleCenter;
  horizontalOverflow = HorizontalWrapMode::Overflow;
  verticalOverflow = VerticalWrapMode::Overflow;
  if (!Canvas::Of(gameObject())) {
    gameObject()->AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
  }
}

}  // namespace engine
