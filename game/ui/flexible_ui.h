#pragma once
// The skin system: FlexibleUIData is a palette of colours and fonts shared by many elements;
// a FlexibleUI applies it to its own element when created (and every frame inside the editor, so
// skins follow palette edits live). FlexibleUIType recolours or refonts an image, a text or a
// shadow by palette index. SkinController marks the object that holds a scene's skin.

#include <memory>
#include <vector>

#include "engine/ui/font.h"
#include "game/frame/mb.h"

namespace crowdpull {

class FlexibleUIData {
 public:
  std::vector<Color> colors;
  std::vector<std::shared_ptr<Font>> fonts;
  bool isUpdate = false;  // apply the skin at all
};

class FlexibleUI : public MB {
 public:
  std::shared_ptr<FlexibleUIData> skinData;

  virtual void OnSkinUI() {}
  void Awake() override;
  void Update() override;
};

class FlexibleUIType : public FlexibleUI {
 public:
  enum class UIType : int32_t { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

  UIType type = UIType::Image;
  int colorIdx = 0;      // palette colour; an index past the end takes colour 0
  int fontIdx = 0;       // palette font; likewise
  bool isAplha = false;  // texts keep their own alpha

  void OnSkinUI() override;
};

class SkinController : public MB {};

}  // namespace crowdpull
