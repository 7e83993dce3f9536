/*
 * Fades a subtree's texts and images by one factor, and separately recolours or refonts everything
 * FindObjectsOfType() returns. Alpha() has to run before Update() has anything to fade, and again
 * if elements are added. Color() and Font() are one-shot edits that end by saving the open scenes.
 */
#include "game/ui/ui_change.h"

#include <algorithm>

#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/frame/a.h"

namespace crowdpull {
namespace {

bool Same(const engine::Color& a, const engine::Color& b) {
  // Squared distance over all four channels, so tiny float differences still count as the same
  // colour.
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

// Each element once (the object's own components also come with its subtree).
template <class T>
void Record(const std::vector<T*>& found, std::vector<Ref<T>>& list, std::vector<float>& alphas) {
  list.clear();
  alphas.clear();
  for (T* element : found) {
    if (std::find(list.begin(), list.end(), element) != list.end()) continue;
    // Added in pairs, since Fade() matches element and opacity by index.
    list.emplace_back(element);
    alphas.push_back(element->color.a);
  }
}

template <class T>
void Fade(const std::vector<Ref<T>>& list, const std::vector<float>& alphas, float alpha) {
  // Scales the recorded opacity, not the current one, so repeated frames do not compound: 0.8 at
  // alpha 0.5 gives 0.4, and alpha 1 brings back 0.8.
  for (std::size_t i = 0; i < list.size() && i < alphas.size(); ++i)
    if (list[i]) list[i]->color.a = alphas[i] * alpha;
}

}  // namespace

void UIChange::Alpha() {
  std::vector<Text*> texts;
  std::vector<TextMesh*> meshes;
  for (Text* t : Gca<Text>(go())) {
    // A TextMesh is also a Text, so the one search finds both and the cast sorts them apart.
    if (auto* mesh = dynamic_cast<TextMesh*>(t))
      meshes.push_back(mesh);
    else
      texts.push_back(t);
  }
  Record(std::vector<Text*>{}, tmpLis, tmpALis);
  Record(meshes, tmLis, tmALis);
  Record(texts, txtLis, txtALis);
  Record(Gca<Image>(go()), imgLis, imgALis);
}

void UIChange::Update() {
  alpha = mathf::Clamp01(alpha);
  Fade(tmpLis, tmpALis, alpha);
  Fade(tmLis, tmALis, alpha);
  Fade(txtLis, txtALis, alpha);
  Fade(imgLis, imgALis, alpha);
}

void UIChange::Color() {
  // The type needs its namespace here because the member function Color() hides the plain name.
  auto swap = [this](engine::Color& c) {
    if (Same(c, color)) c = color2;
  };
  for (Text* t : FindObjectsOfType<Text>()) swap(t->color);
  for (Image* i : FindObjectsOfType<Image>()) swap(i->color);
  A::SaveOpenScenes();
}

void UIChange::Font() {
  for (Text* t : FindObjectsOfType<Text>()) t->font = font;
  A::SaveOpenScenes();
}

}  // namespace crowdpull
