#pragma once
// UIChange: fades a whole UI subtree. Alpha() records the elements below it with their current
// alphas; from then on every frame each element shows its recorded alpha times `alpha`. Two
// editor tools swap one colour for another and set the fonts of every label in the open scenes.
//
// The engine's Text is both the plain and the rich-text label, so rich-text labels are collected
// in txtLis; tmpLis stays empty.

#include <memory>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/mb.h"

namespace crowdpull {

class UIChange : public MB {
 public:
  float alpha = 1;                        // 0..1, multiplies every recorded alpha
  engine::Color color;                    // colour to replace
  engine::Color color2;                   // its replacement
  std::shared_ptr<engine::Font> font;     // for UI texts and 3-D text meshes
  std::shared_ptr<engine::Font> tmpFont;  // for rich-text labels
  std::vector<Ref<Text>> tmpLis;
  std::vector<Ref<TextMesh>> tmLis;
  std::vector<Ref<Text>> txtLis;
  std::vector<Ref<Image>> imgLis;
  std::vector<float> tmpALis, tmALis, txtALis, imgALis;

  // Collects the labels and images of the object and its descendants, with their alphas now.
  void Alpha();
  // Editor tools (no caller in code).
  void Color();
  void Font();

  void Update() override;
};

}  // namespace crowdpull
