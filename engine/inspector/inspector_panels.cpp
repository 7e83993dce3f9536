// The inspector's dock: the clock, the scene tree (or the search's matches), and the tabs of the
// selected object, the console and the frame times.

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/field_list.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/inspector/field_editor.h"
#include "engine/inspector/inspector.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

const ImVec4 kDim{0.6f, 0.62f, 0.68f, 1};
const ImVec4 kWarning{1.0f, 0.8f, 0.3f, 1};
const ImVec4 kError{1.0f, 0.45f, 0.4f, 1};

// Where the dock sits: along the bottom of a tall screen (the game keeps the upper part), down
// the right of a wide one.
struct Dock {
  ImVec2 pos, size;
  // Chooses the layout in DrawDock: tree and details side by side when true, stacked when false.
  bool tall;
};

Dock DockFor(Vector2 display) {
  // A square display counts as tall. At 1080 by 1920, 0.42 of the height is 806.4, rounded to 806,
  // so the dock starts at y 1114. The outer min keeps it inside a display lower than 200.
  if (display.y >= display.x) {
    const float h = std::min(display.y, std::max(200.0f, std::round(display.y * 0.42f)));
    return {{0, display.y - h}, {display.x, h}, true};
  }
  // A display 1280 wide gives 460.8, rounded to 461; one 1920 wide gives 691, cut to 480, so the
  // dock starts at x 1440. A display narrower than 320 is covered in full.
  const float w = std::min(display.x, std::clamp(std::round(display.x * 0.36f), 320.0f, 480.0f));
  return {{display.x - w, 0}, {w, display.y}, false};
}

std::string TagAndLayer(const SceneObject& o) {
  // A layer without a name is shown by its number, such as "layer 9".
  std::string layer = LayerMask::LayerToName(o.layer());
  if (layer.empty()) layer = "layer " + std::to_string(o.layer());
  return o.tag() + " | " + layer;
}

std::string Lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, which it does not
  // accept.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string PathOf(SceneObject* o) {
  // Built from the object upwards, with each parent's name put in front: Lamp inside Room inside
  // House becomes "House/Room/Lamp".
  std::string path = o->name();
  for (Transform* t = o->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

bool IsAncestorOf(SceneObject* maybe, SceneObject* of) {
  // The walk starts at the parent, so an object is not its own ancestor. A null `of` gives false.
  for (Transform* t = of ? of->transform()->parent() : nullptr; t; t = t->parent())
    if (t->gameObject() == maybe) return true;
  return false;
}

}  // namespace

void Inspector::DrawDock(World& world, Vector2 display) {
  const Dock dock = DockFor(display);
  // Set every frame, so the dock follows a resized window.
  ImGui::SetNextWindowPos(dock.pos, ImGuiCond_Always);
  ImGui::SetNextWindowSize(dock.size, ImGuiCond_Always);
  const ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
  // ImGui wants End and EndChild whatever Begin and BeginChild returned, so they stand outside the
  // ifs; EndTabBar and EndTabItem may follow a true result alone.
  if (ImGui::Begin("Inspector", nullptr, flags)) {
    DrawClock(world);
    ImGui::SetNextItemWidth(dock.tall ? dock.size.x * 0.45f : -1);
    ImGui::InputTextWithHint("##search", "Search objects by name", search_, sizeof search_);
    NoteSpot("Search");
    if (dock.tall) ImGui::SameLine();
    ImGui::Checkbox("Outline colliders and triggers", &drawColliders);
    NoteSpot("Colliders");
    const ImVec2 room = ImGui::GetContentRegionAvail();
    // A size of 0 takes all the room left in that direction.
    const ImVec2 treeSize = dock.tall ? ImVec2(room.x * 0.45f, 0) : ImVec2(0, room.y * 0.42f);
    if (ImGui::BeginChild("tree", treeSize, true)) {
      // A search replaces the tree. The reveal_ flag is cleared in DrawHierarchy alone, so an
      // object picked during a search is still scrolled to once the search text is gone.
      if (search_[0])
        DrawMatches(world);
      else
        DrawHierarchy(world);
    }
    ImGui::EndChild();
    if (dock.tall) ImGui::SameLine();
    if (ImGui::BeginChild("detail", ImVec2(0, 0), false)) {
      if (ImGui::BeginTabBar("tabs")) {
        if (ImGui::BeginTabItem("Object")) {
          DrawSelected();
          ImGui::EndTabItem();
        }
        // ImGui makes the tab's identity from the part after "###" alone, so the tab stays the
        // same one, and stays open, when its title goes from "Console" to "Console (3)".
        const std::size_t problems = console_.warnings() + console_.errors();
        const std::string console =
            problems ? "Console (" + std::to_string(problems) + ")###console" : "Console###console";
        if (ImGui::BeginTabItem(console.c_str())) {
          DrawConsole();
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Frames")) {
          DrawFrameTimes();
          ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
      }
    }
    ImGui::EndChild();
  }
  ImGui::End();
}

void Inspector::DrawClock(World& world) {
  TimeState& t = world.time();
  if (ImGui::Button(t.held ? "Resume" : "Pause", ImVec2(72, 0))) {
    // Either direction also cancels a step that has not run yet.
    t.held = !t.held;
    t.stepFrames = 0;
  }
  NoteSpot("Pause");
  ImGui::SameLine();
  if (ImGui::Button("Step")) {  // holds the clock, and lets the next frame run
    t.held = true;
    t.stepFrames = 1;
  }
  NoteSpot("Step");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(120);
  ImGui::SliderFloat("##speed", &t.toolScale, 0, 4, "speed %.2fx");
  NoteSpot("Speed");
  ImGui::SameLine();
  if (ImGui::Button("1x")) t.toolScale = 1;
  ImGui::SameLine();
  ImGui::Checkbox("Pick", &pickInView);
  NoteSpot("Pick");
  // This asks about the last item, which is still the Pick checkbox, because NoteSpot draws
  // nothing.
  if (ImGui::IsItemHovered())
    ImGui::SetTooltip(
        "A left click in the view selects what is under it (a right click always does)");
  ImGui::SameLine();
  ImGui::TextColored(kDim, "%.1f ms", frameTimes_.averageMillis());
}

void Inspector::DrawHierarchy(World& world) {
  ImGui::TextColored(kDim, "%zu root objects", world.roots().size());
  for (SceneObject* root : world.roots()) DrawNode(root);
  // Cleared after all roots are drawn, since the selection may sit under any one of them.
  reveal_ = false;
}

void Inspector::DrawMatches(World& world) {
  const std::string needle = Lower(search_);
  int shown = 0;
  // Every object in tree order, so the matches read like the hierarchy.
  std::vector<SceneObject*> stack(world.roots().rbegin(), world.roots().rend());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    const auto& children = o->transform()->children();
    // Pushed in reverse, so the first child is popped next: with children A and B, A and
    // everything below it come before B. This happens before the name test, so matches under a
    // parent that does not match are found too.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back((*it)->gameObject());
    if (Lower(o->name()).find(needle) == std::string::npos) continue;
    // The object's address serves as the ID, which keeps rows with equal paths apart.
    ImGui::PushID(o);
    if (ImGui::Selectable(PathOf(o).c_str(), o == selected_.get())) selected_ = o;
    ImGui::PopID();
    ++shown;
  }
  if (!shown) ImGui::TextColored(kDim, "No object's name holds \"%s\".", search_);
}

// Draws one row and, if it is open, the rows below it by recursion. The object's ID stays pushed
// around its children, so the fixed labels "##active" and "node" do not clash between rows.
void Inspector::DrawNode(SceneObject* object) {
  Transform* t = object->transform();
  const bool leaf = t->childCount() == 0;
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  // A leaf pushes nothing when open, which is why TreePop is skipped for it below.
  if (leaf) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (object == selected_.get()) flags |= ImGuiTreeNodeFlags_Selected;
  ImGui::PushID(object);
  bool active = object->activeSelf();
  if (ImGui::Checkbox("##active", &active)) object->SetActive(active);
  ImGui::SameLine();
  // The checkbox has already been applied here, so this test and the one before PopStyleColor
  // agree and the colour stack stays balanced.
  if (!object->activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, kDim);
  // This applies to the next tree node, so it has to come before TreeNodeEx. The selected object
  // itself is not forced open, just the ones above it.
  if (reveal_ && IsAncestorOf(object, selected_.get())) ImGui::SetNextItemOpen(true);
  const bool open = ImGui::TreeNodeEx("node", flags, "%s", object->name().c_str());
  if (reveal_ && object == selected_.get()) ImGui::SetScrollHereY();
  if (!object->activeInHierarchy()) ImGui::PopStyleColor();
  // A click on the arrow opens or closes the node without selecting it.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = object;
  // Objects that share a name share this key, and the last one drawn sets the rectangle.
  NoteSpot("Node:" + object->name());
  ImGui::SameLine();
  ImGui::TextColored(kDim, "%s", TagAndLayer(*object).c_str());
  if (open && !leaf) {
    for (Transform* child : t->children()) DrawNode(child->gameObject());
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void Inspector::DrawSelected() {
  SceneObject* o = selected_.get();
  if (!o) {
    ImGui::TextColored(kDim, "Select an object in the tree, or right-click it in the view.");
    return;
  }
  bool active = o->activeSelf();
  if (ImGui::Checkbox("##active", &active)) o->SetActive(active);
  ImGui::SameLine();
  // Drawn without a format string, so a percent sign in a name shows as it is.
  ImGui::TextUnformatted(o->name().c_str());
  ImGui::TextColored(kDim, "%s%s", TagAndLayer(*o).c_str(),
                     o->activeSelf() && !o->activeInHierarchy() ? " | inactive parent" : "");
  if (ImGui::BeginChild("object")) {
    DrawTransform(o);
    DrawComponents(o);
  }
  ImGui::EndChild();
}

void Inspector::DrawTransform(SceneObject* o) {
  Transform* t = o->transform();
  if (!ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) return;
  Vector3 p = t->localPosition();
  if (ImGui::DragFloat3("Position", &p.x, 0.05f)) t->SetLocalPosition(p);
  // The angles are read anew when another object is selected or something else has turned this
  // one. Otherwise the typed numbers stay: a drag to 365 goes on showing 365, where a fresh
  // reading would give 5.
  if (eulerOf_.get() != o || !(eulerRotation_ == t->localRotation())) {
    eulerOf_ = o;
    euler_ = t->localEulerAngles();
    for (float* a : {&euler_.x, &euler_.y, &euler_.z})
      if (std::abs(*a) < 5e-4f || std::abs(*a - 360) < 5e-4f) *a = 0;  // no "-0.000" or "360.000"
  }
  if (ImGui::DragFloat3("Rotation", &euler_.x, 0.5f)) t->SetLocalEulerAngles(euler_);
  // Read back from the transform instead of being computed here, so rounding inside the setter is
  // not mistaken for an outside change in the next frame.
  eulerRotation_ = t->localRotation();
  Vector3 s = t->localScale();
  if (ImGui::DragFloat3("Scale", &s.x, 0.01f)) t->SetLocalScale(s);
  const Vector3 w = t->position();
  ImGui::TextColored(kDim, "world %.2f, %.2f, %.2f", w.x, w.y, w.z);
}

void Inspector::DrawComponents(SceneObject* o) {
  int index = 0;
  for (const auto& owned : o->components()) {
    Component* c = owned.get();
    if (c == o->transform()) continue;  // drawn above
    // The index keeps two components of the same type apart, as their labels are identical.
    ImGui::PushID(index++);
    const std::string type = ShortTypeName(typeid(*c));
    const std::vector<FieldRef> fields = ListFields(*c);
    // The enabled flag beside the header, the fields under it.
    auto* col = dynamic_cast<Collider*>(c);
    // Behaviours and colliders have an enabled flag to show; other components get the header
    // alone.
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      bool on = b->enabled();
      if (ImGui::Checkbox("##enabled", &on)) b->SetEnabled(on);
      ImGui::SameLine();
    } else if (col) {
      bool on = col->enabled();
      if (ImGui::Checkbox("##enabled", &on)) col->SetEnabled(on);
      ImGui::SameLine();
    }
    const ImGuiTreeNodeFlags flags = fields.empty()
                                         ? ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_Bullet
                                         : ImGuiTreeNodeFlags_DefaultOpen;
    const bool open = ImGui::TreeNodeEx("component", flags, "%s%s", type.c_str(),
                                        col && col->isTrigger ? "  (trigger)" : "");
    if (open) {
      for (const FieldRef& f : fields) {
        const std::string key = type + "." + f.name;
        // The lookup creates the entry that DrawField then fills in. Two components of one type
        // share the key, so the later one's place is kept.
        DrawField(f, &spots_[key]);
        // Scrolls to the row just drawn, with 0.5 putting it in the middle of the view. The
        // request is cleared once met; until a field with that key is drawn, it waits.
        if (key == revealField_) {
          ImGui::SetScrollHereY(0.5f);
          revealField_.clear();
        }
      }
      // Unlike the leaves in DrawNode, a component without fields does push when open, so this one
      // pop serves both kinds.
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void Inspector::DrawConsole() {
  ImGui::Checkbox("Logs", &showLogs_);
  ImGui::SameLine();
  ImGui::Checkbox("Warnings", &showWarnings_);
  ImGui::SameLine();
  ImGui::Checkbox("Errors", &showErrors_);
  ImGui::SameLine();
  if (ImGui::Button("Clear")) console_.Clear();
  if (ImGui::BeginChild("log", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar)) {
    for (const LogConsole::Entry& e : console_.entries()) {
      const bool warning = e.type == LogType::Warning;
      // Whatever is neither a plain log nor a warning counts as an error, and follows the Errors
      // switch and colour.
      const bool error = !warning && e.type != LogType::Log;
      if ((error && !showErrors_) || (warning && !showWarnings_) ||
          (e.type == LogType::Log && !showLogs_))
        continue;
      const ImVec4 colour = error ? kError : warning ? kWarning : ImVec4(0.9f, 0.9f, 0.92f, 1);
      ImGui::PushStyleColor(ImGuiCol_Text, colour);
      ImGui::TextWrapped("%s%s%s", e.message.c_str(), e.where.empty() ? "" : "  @ ",
                         e.where.c_str());
      ImGui::PopStyleColor();
    }
    // Follow the newest entry while the view is at the bottom.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1) ImGui::SetScrollHereY(1.0f);
  }
  ImGui::EndChild();
}

void Inspector::DrawFrameTimes() {
  const std::vector<float>& ms = frameTimes_.millis();
  const float avg = frameTimes_.averageMillis(), peak = frameTimes_.maxMillis();
  // An average of 20 ms reads as 50 fps. With no frames yet the average is 0, and the test avoids
  // dividing by it.
  ImGui::Text("%.2f ms average (%.0f fps), %.2f ms at most", avg, avg > 0 ? 1000 / avg : 0, peak);
  const ImVec2 room = ImGui::GetContentRegionAvail();
  // The scale runs from 0 to a quarter above the peak, but to 20 ms at least, so small jitter does
  // not fill the graph: a peak of 10 gives 20, a peak of 40 gives 50.
  ImGui::PlotLines("##frames", ms.data(), static_cast<int>(ms.size()), 0, nullptr, 0,
                   std::max(peak * 1.25f, 20.0f), ImVec2(room.x, std::max(room.y, 40.0f)));
}

}  // namespace engine
