// The inspector's three windows: the scene tree, the selected object, the frame times.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/inspector/inspector.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// Space between windows and to the display's edges.
constexpr float kGap = 8;
const ImVec4 kDim{0.6f, 0.62f, 0.68f, 1};

// Where each window starts: a column down the left of a tall screen; the tree on the left, the
// object on the right and the frame times under the tree on a wide one.
struct Layout {
  ImVec2 treePos, treeSize, objectPos, objectSize, timesPos, timesSize;
};

Layout LayoutFor(Vector2 display) {
  // At most 400 wide: a display 390 wide gives 374.
  const float width = std::min(display.x - 2 * kGap, 400.0f);
  Layout l;
  if (display.y >= display.x) {
    // On 600 by 1000 the tree gets 400 and the object 360; the frame times get the rest after four
    // gaps, 1000 - (32 + 760) = 208.
    const float tree = display.y * 0.40f, object = display.y * 0.36f;
    l.treePos = {kGap, kGap};
    l.treeSize = {width, tree};
    l.objectPos = {kGap, 2 * kGap + tree};
    l.objectSize = {width, object};
    l.timesPos = {kGap, 3 * kGap + tree + object};
    l.timesSize = {width, display.y - (4 * kGap + tree + object)};
  } else {
    // Below the HUD's top strip, so its buttons stay in reach; the object's window also clears
    // the button under the score.
    const float times = 150, top = display.y * 0.14f, objectTop = display.y * 0.2f;
    // On 1600 by 1000 the tree starts at 140 and is 694 high, ending at 834; the frame times start
    // at 842, one gap lower.
    l.treePos = {kGap, top};
    l.treeSize = {width, display.y - top - 2 * kGap - times};
    l.timesPos = {kGap, display.y - kGap - times};
    l.timesSize = {width, times};
    l.objectPos = {display.x - kGap - width, objectTop};
    l.objectSize = {width, display.y - objectTop - kGap};
  }
  return l;
}

void Place(ImVec2 pos, ImVec2 size) {
  // Applies only when ImGui has no earlier placement for the window, so windows the user moved or
  // resized stay as they are. With no settings file, a new context starts from these values again.
  ImGui::SetNextWindowPos(pos, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
}

std::string TagAndLayer(const SceneObject& o) {
  std::string layer = LayerMask::LayerToName(o.layer());
  // A layer without a name is shown by number, such as "layer 12".
  if (layer.empty()) layer = "layer " + std::to_string(o.layer());
  return o.tag() + " | " + layer;
}

}  // namespace

void Inspector::DrawHierarchy(World& world, Vector2 display) {
  const Layout l = LayoutFor(display);
  Place(l.treePos, l.treeSize);
  if (ImGui::Begin("Scene")) {
    ImGui::Checkbox("Outline colliders and triggers", &drawColliders);
    ImGui::TextColored(kDim, "%zu root objects", world.roots().size());
    ImGui::Separator();
    // The tree scrolls in a child region of its own, so the switch and the count above stay in
    // view.
    ImGui::BeginChild("tree");
    for (SceneObject* root : world.roots()) DrawNode(root);
    ImGui::EndChild();
  }
  // Outside the if, because a collapsed window still occupies its title bar and ImGui requires End
  // even when Begin returned false.
  NoteWindow();
  ImGui::End();
}

void Inspector::DrawNode(SceneObject* object) {
  Transform* t = object->transform();
  const bool leaf = t->childCount() == 0;
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  // A leaf may report itself open but pushes nothing on ImGui's tree stack, so the TreePop below
  // has to skip leaves.
  if (leaf) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (object == selected_.get()) flags |= ImGuiTreeNodeFlags_Selected;
  // Every row uses the labels "##active" and "node"; the object's address keeps their ids apart.
  ImGui::PushID(object);
  bool active = object->activeSelf();
  if (ImGui::Checkbox("##active", &active)) object->SetActive(active);
  ImGui::SameLine();
  // Read after the checkbox, which may have changed it. Nothing between this test and the next one
  // does, so push and pop stay paired.
  if (!object->activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kDim);
  const bool open = ImGui::TreeNodeEx("node", flags, "%s", object->name().c_str());
  if (!object->activeInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow opens or closes the node without selecting the object.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = object;
  ImGui::SameLine();
  ImGui::TextColored(kDim, "%s", TagAndLayer(*object).c_str());
  if (open && !leaf) {
    // Recurses with this row's id and tree level still pushed, which nests and indents the
    // children.
    for (Transform* child : t->children()) DrawNode(child->gameObject());
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void Inspector::DrawSelected(Vector2 display) {
  const Layout l = LayoutFor(display);
  Place(l.objectPos, l.objectSize);
  if (ImGui::Begin("Object")) {
    SceneObject* o = selected_.get();
    if (!o) {
      ImGui::TextColored(kDim, "Select an object in the scene tree.");
    } else {
      bool active = o->activeSelf();
      if (ImGui::Checkbox("##active", &active)) o->SetActive(active);
      ImGui::SameLine();
      ImGui::TextUnformatted(o->name().c_str());
      // The note appears when the object's own flag is on but an ancestor's is off, which the
      // checkbox alone would not show.
      ImGui::TextColored(kDim, "%s%s", TagAndLayer(*o).c_str(),
                         o->activeSelf() && !o->activeInHierarchy() ? " | inactive parent" : "");
      DrawTransform(o);
      DrawComponents(o);
    }
  }
  NoteWindow();
  ImGui::End();
}

void Inspector::DrawTransform(SceneObject* o) {
  Transform* t = o->transform();
  if (!ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) return;
  Vector3 p = t->localPosition();
  // The widget edits three floats starting at x, so it relies on x, y and z lying next to each
  // other in Vector3. The same holds for the rotation and scale below.
  if (ImGui::DragFloat3("Position", &p.x, 0.05f)) t->SetLocalPosition(p);
  // The angles are read again only for another object or when the rotation was changed elsewhere.
  // Otherwise the typed ones stay: 370 remains 370, although the same rotation would read back as
  // 10.
  if (eulerOf_.get() != o || !(eulerRotation_ == t->localRotation())) {
    eulerOf_ = o;
    euler_ = t->localEulerAngles();
    // The limit is half of the third decimal, the last one displayed: 359.9997 becomes 0.
    for (float* a : {&euler_.x, &euler_.y, &euler_.z})
      if (std::abs(*a) < 5e-4f || std::abs(*a - 360) < 5e-4f) *a = 0;  // no "-0.000" or "360.000"
  }
  if (ImGui::DragFloat3("Rotation", &euler_.x, 0.5f)) t->SetLocalEulerAngles(euler_);
  // Read back rather than computed, so the next frame's comparison is with exactly what the
  // transform stores.
  eulerRotation_ = t->localRotation();
  Vector3 s = t->localScale();
  if (ImGui::DragFloat3("Scale", &s.x, 0.01f)) t->SetLocalScale(s);
  // Read after the edits above, so it reflects a change made in this frame.
  const Vector3 w = t->position();
  ImGui::TextColored(kDim, "world %.2f, %.2f, %.2f", w.x, w.y, w.z);
}

void Inspector::DrawComponents(SceneObject* o) {
  if (!ImGui::CollapsingHeader("Components", ImGuiTreeNodeFlags_DefaultOpen)) return;
  int index = 0;
  for (const auto& owned : o->components()) {
    Component* c = owned.get();
    // The index keeps two components of the same type apart, since their type name is also their
    // label.
    ImGui::PushID(index++);
    // typeid on the dereferenced pointer yields the component's actual class, not Component.
    const std::string type = ShortTypeName(typeid(*c));
    // Behaviours and colliders are cast to separately to reach their enabled flags; other
    // components get a plain line without a switch.
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      bool on = b->enabled();
      if (ImGui::Checkbox(type.c_str(), &on)) b->SetEnabled(on);
    } else if (auto* col = dynamic_cast<Collider*>(c)) {
      bool on = col->enabled();
      if (ImGui::Checkbox(type.c_str(), &on)) col->SetEnabled(on);
      if (col->isTrigger) {
        ImGui::SameLine();
        ImGui::TextColored(kDim, "trigger");
      }
    } else {
      ImGui::BulletText("%s", type.c_str());
    }
    ImGui::PopID();
  }
}

void Inspector::DrawFrameTimes(Vector2 display) {
  const Layout l = LayoutFor(display);
  Place(l.timesPos, l.timesSize);
  if (ImGui::Begin("Frame time")) {
    const std::vector<float>& ms = frameTimes_.millis();
    const float avg = frameTimes_.averageMillis(), peak = frameTimes_.maxMillis();
    // An average of 16.67 ms reads as 60 fps. Before the first sample the average is 0, and the
    // test avoids dividing by it.
    ImGui::Text("%.2f ms average (%.0f fps), %.2f ms at most", avg, avg > 0 ? 1000 / avg : 0, peak);
    const ImVec2 room = ImGui::GetContentRegionAvail();
    // The scale runs from 0 to a quarter above the peak, but at least to 20 ms: a 40 ms peak gives
    // 50, while a 10 ms peak gives 20, so small variations do not fill the graph. The plot takes
    // the remaining room and is never less than 40 high.
    ImGui::PlotLines("##frames", ms.data(), static_cast<int>(ms.size()), 0, nullptr, 0,
                     std::max(peak * 1.25f, 20.0f), ImVec2(room.x, std::max(room.y, 40.0f)));
  }
  NoteWindow();
  ImGui::End();
}

}  // namespace engine
