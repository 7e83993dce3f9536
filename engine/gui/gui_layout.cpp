/*
 * Places elements with a stack of groups kept in GuiSystem, each holding a cursor and the
 * rectangle covered so far. GetRect uses the top group's cursor as the element's corner and moves
 * it on; the drawing calls measure their content, take such a rectangle and pass it to GUI. Ending
 * a group hands its rectangle to the parent as if it were one element, so Begin and End calls must
 * nest.
 */
#include "engine/core/error.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_system.h"

namespace engine {
namespace {

constexpr float kSpacing = 4;

GuiSystem::Group& Top() { return GuiSystem::ForCall().layout().back(); }

// Grows a group to hold an element placed at `r` and moves its cursor past it.
void Advance(GuiSystem::Group& g, const Rect& r) {
  g.area.SetXMax(std::max(g.area.xMax(), r.xMax()));
  g.area.SetYMax(std::max(g.area.yMax(), r.yMax()));
  // In a vertical group, an element 20 high placed at y = 10 moves the cursor to 10 + 20 + 4 = 34.
  if (g.horizontal)
    g.cursor.x = r.xMax() + kSpacing;
  else
    g.cursor.y = r.yMax() + kSpacing;
}

void Begin(bool horizontal) {
  GuiSystem::Group& parent = Top();
  // The new group starts empty at the parent's cursor, which stays put until End advances it past
  // the finished group.
  GuiSystem::ForCall().layout().push_back(
      {Rect(parent.cursor.x, parent.cursor.y, 0, 0), parent.cursor, horizontal});
}

void End(bool horizontal, const char* what) {
  auto& stack = GuiSystem::ForCall().layout();
  // The bottom entry is the root that BeginPass pushed and must stay, hence at least two.
  if (stack.size() < 2 || stack.back().horizontal != horizontal)
    throw EngineError(std::string("GUILayout::End") + what + " without a matching Begin" + what);
  const Rect done = stack.back().area;
  stack.pop_back();
  Advance(stack.back(), done);
}

}  // namespace

Rect GUILayout::GetRect(Vector2 size) {
  GuiSystem::Group& g = Top();
  const Rect r(g.cursor.x, g.cursor.y, size.x, size.y);
  Advance(g, r);
  return r;
}

void GUILayout::Label(const GUIContent& content) { Label(content, GUI::skin().label); }
void GUILayout::Label(const GUIContent& content, const GUIStyle& style) {
  GUI::Label(GetRect(style.CalcSize(content)), content, style);
}
bool GUILayout::Button(const GUIContent& content) { return Button(content, GUI::skin().button); }
bool GUILayout::Button(const GUIContent& content, const GUIStyle& style) {
  return GUI::Button(GetRect(style.CalcSize(content)), content, style);
}
void GUILayout::Box(const GUIContent& content) {
  GUI::Box(GetRect(GUI::skin().box.CalcSize(content)), content);
}

void GUILayout::Space(float pixels) {
  GuiSystem::Group& g = Top();
  // Moves the cursor but not the rectangle, so space after the last element does not enlarge the
  // group.
  if (g.horizontal)
    g.cursor.x += pixels;
  else
    g.cursor.y += pixels;
}

void GUILayout::BeginVertical() { Begin(false); }
void GUILayout::EndVertical() { End(false, "Vertical"); }
void GUILayout::BeginHorizontal() { Begin(true); }
void GUILayout::EndHorizontal() { End(true, "Horizontal"); }

void GUILayout::BeginArea(const Rect& area) {
  GuiSystem::ForCall().layout().push_back({Rect(area.x, area.y, 0, 0), area.position(), false});
}

void GUILayout::EndArea() {
  auto& stack = GuiSystem::ForCall().layout();
  if (stack.size() < 2) throw EngineError("GUILayout::EndArea without a matching BeginArea");
  // No Advance here: the parent's cursor stays where it was before the area.
  stack.pop_back();
}

}  // namespace engine
