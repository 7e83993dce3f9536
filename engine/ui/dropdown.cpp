/*
 * Keeps a chosen index in step with the caption and builds the option list afresh each time it
 * opens. Show creates a separate root canvas holding a full-screen blocker and a box of rows;
 * list_ refers to that root and doubles as the open flag. Clicks on the blocker or a row come back
 * through a Ref to the dropdown, and Hide destroys the whole tree.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::SetValueWithoutNotify(int v) {
  // std::clamp needs an upper bound no lower than the lower one, so an empty list is handled apart
  // and gives 0.
  value_ = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  const int old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and notifies
  // no one.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // options is public and can shrink without value_ following; an index out of range then shows an
  // empty caption.
  if (Text* caption = captionText.get())
    caption->SetText(value_ >= 0 && value_ < int(options.size()) ? options[size_t(value_)].text
                                                                 : std::string());
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is not a child of the dropdown, so it would stay on screen if it were not closed
  // here.
  Hide();
}

void Dropdown::Hide() {
  if (SceneObject* list = list_.get()) gameObject()->world().Destroy(list);
  list_.reset();
}

void Dropdown::Show() {
  if (isExpanded() || options.empty()) return;
  World& world = gameObject()->world();
  const Canvas* own = Canvas::Of(gameObject());
  const RectTransform* self = gameObject()->GetComponent<RectTransform>();
  if (!own || !self) return;
  const float scale = own->isScreenSpace() ? own->scaleFactor() : 1.0f;

  // A canvas over everything, with a full-screen blocker that closes the list.
  SceneObject* root = world.CreateObject("Dropdown List");
  auto* canvas = root->AddComponent<Canvas>([&](Canvas& c) { c.sortingOrder = 999; });
  // Taking over the owner's factor keeps list sizes in the same units as the dropdown's own.
  canvas->SetScaleFactor(scale);
  canvas->UpdateLayout(world.screenWidth(), world.screenHeight());
  list_ = root;

  // Created before the box, so the rows, as later siblings, lie on top and get their clicks first.
  SceneObject* blocker = world.CreateObject("Blocker", root->transform());
  blocker->AddComponent<RectTransform>()->Stretch();
  blocker->AddComponent<Image>([](Image& i) { i.color = Color::clear(); });
  // The listeners hold a Ref instead of `this`, because the list is a separate tree and the
  // dropdown may be gone when one runs.
  Ref<Dropdown> self_ref(this);
  blocker->AddComponent<Button>()->onClick.AddListener([self_ref] {
    if (Dropdown* d = self_ref.get()) d->Hide();
  });

  // The list box, placed by the dropdown's screen rectangle in the new canvas's units.
  const auto corners = self->GetWorldCorners();
  const Vector2 lo = ToVector2(corners[0]) / scale, hi = ToVector2(corners[2]) / scale;
  const float width = hi.x - lo.x;
  const float rowHeight = itemHeight > 0 ? itemHeight : (hi.y - lo.y);
  const float height = rowHeight * float(options.size());
  // Opens below if the list fits there or the room below is at least that above. On a
  // 600-unit-high screen, a dropdown from y 100 to 130 with five 30-unit rows needs 150; below
  // there is 100, above 470, so it opens upward with its top at 280.
  const bool below = lo.y - height >= 0 || lo.y >= world.screenHeight() / scale - hi.y;
  const float top = below ? lo.y : hi.y + height;

  SceneObject* box = world.CreateObject("List", root->transform());
  auto* boxRt = box->AddComponent<RectTransform>();
  // Anchored to the lower-left corner with a top-left pivot, the box takes lo.x and top directly
  // as its position.
  boxRt->SetAnchors({0, 0}, {0, 0});
  boxRt->SetPivot({0, 1});
  boxRt->SetSizeDelta({width, height});
  boxRt->SetAnchoredPosition({lo.x, top});
  box->AddComponent<Image>([&](Image& i) { i.color = listColor; });

  const Text* caption = captionText.get();
  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject* item =
        world.CreateObject("Item " + std::to_string(i) + ": " + options[i].text, box->transform());
    auto* rt = item->AddComponent<RectTransform>();
    // Anchors spanning the parent's top edge make a width delta of 0 mean full width; row 2 at
    // height 30 sits at -60.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, rowHeight});
    rt->SetAnchoredPosition({0, -rowHeight * float(i)});
    const bool current = int(i) == value_;
    item->AddComponent<Image>(
        [&](Image& img) { img.color = current ? highlightColor : listColor; });
    const int index = int(i);
    item->AddComponent<Button>()->onClick.AddListener([self_ref, index] {
      if (Dropdown* d = self_ref.get()) {
        // Closed before the value changes, so listeners find the list shut and may open it again.
        d->Hide();
        d->SetValue(index);
      }
    });
    SceneObject* label = world.CreateObject("Item Label", item->transform());
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->Stretch();
    lrt->SetOffsetMin({10, 0});
    lrt->SetOffsetMax({-10, 0});
    label->AddComponent<Text>([&](Text& t) {
      t.SetText(options[i].text);
      t.color = itemTextColor;
      t.fontSize = caption ? caption->fontSize : 14;
      t.font = caption ? caption->font : nullptr;
      t.alignment = TextAnchor::MiddleLeft;
      t.raycastTarget = false;
    });
  }
}

}  // namespace engine
