/*
 * Copies colours and fonts from the shared skin onto the element's own components, chosen by type;
 * Awake does it once and Update repeats it in the editor. Nothing is written without skin data,
 * with isUpdate off, or where the component or palette list is missing.
 */
#include "game/ui/flexible_ui.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace crowdpull {
namespace {

// Null only for an empty list; with three colours, index 5 or -1 gives the first.
template <class T>
const T* Pick(const std::vector<T>& list, int idx) {
  if (list.empty()) return nullptr;
  return idx >= 0 && idx < static_cast<int>(list.size()) ? &list[idx] : &list[0];
}

}  // namespace

void FlexibleUI::Awake() { OnSkinUI(); }

void FlexibleUI::Update() {
  if (World::Current().isEditor()) OnSkinUI();
}

void FlexibleUIType::OnSkinUI() {
  if (!skinData || !skinData->isUpdate) return;
  const Color* color = Pick(skinData->colors, colorIdx);
  const std::shared_ptr<Font>* font = Pick(skinData->fonts, fontIdx);
  Text* text = go()->GetComponent<Text>();
  auto recolourText = [&] {
    if (!text || !color) return;
    Color c = *color;
    // Read before the text is overwritten, so a fade running on the alpha survives the
    // recolouring.
    if (isAplha) c.a = text->color.a;
    text->color = c;
  };
  switch (type) {
    case UIType::Image:
      if (auto* image = go()->GetComponent<Image>(); image && color) image->color = *color;
      break;
    case UIType::Text:
      recolourText();
      if (text && font) text->font = *font;
      break;
    case UIType::Shadow:
      if (auto* shadow = go()->GetComponent<Shadow>(); shadow && color)
        shadow->effectColor = *color;
      break;
    case UIType::TextColor:
      recolourText();
      break;
    case UIType::TextFont:
      if (text && font) text->font = *font;
      break;
  }
}

}  // namespace crowdpull
