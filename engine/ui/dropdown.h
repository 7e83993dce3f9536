#pragma once
// Dropdown: shows the selected option in its caption; a click opens a list of the options under
// it (above when there is no room below) on a canvas of its own drawn over the others. Clicking
// an option selects it and closes the list; clicking anywhere else just closes it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  Ref<Text> captionText;
  std::vector<OptionData> options;
  UIEvent<int> onValueChanged;
  // Look of the list: item height in canvas units (0: the dropdown's height) and colours.
  float itemHeight = 0;
  Color listColor{1, 1, 1, 1};
  Color itemTextColor{0.196f, 0.196f, 0.196f, 1};
  Color highlightColor{0.8f, 0.86f, 1, 1};

  int value() const { return value_; }
  // Clamped to the options; listeners hear it when it changed.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list's root object (null while closed).
  SceneObject* listObject() const { return list_.get(); }

  void Start() override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  int value_ = 0;
  Ref<SceneObject> list_;
};

}  // namespace engine
