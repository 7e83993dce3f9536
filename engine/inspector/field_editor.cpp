/*
 * Maps one registered field to one Dear ImGui widget and reports whether the user changed it this
 * frame. DrawField notes where the row starts and passes the field to DrawValue, which tries one
 * type after another until As yields a pointer to the value. Strings go through EditText, as ImGui
 * edits a char buffer. DrawValue and IsEditableFieldType list the same twelve types and must be
 * kept in step by hand.
 */
#include "engine/inspector/field_editor.h"

#include <imgui.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3int.h"
#include "engine/math/vector4.h"

namespace engine {
namespace {

// Text up to this many bytes is edited in place; a longer text is shown, not edited.
constexpr std::size_t kTextRoom = 1024;

bool EditText(const char* label, std::string& text) {
  // The buffer also holds the terminating zero, so 1023 bytes can still be edited and 1024 cannot.
  if (text.size() >= kTextRoom) {
    ImGui::LabelText(label, "%.60s… (%zu bytes)", text.c_str(), text.size());
    return false;
  }
  char buffer[kTextRoom];
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  if (!ImGui::InputText(label, buffer, sizeof buffer)) return false;
  text = buffer;
  return true;
}

}  // namespace

bool IsEditableFieldType(std::type_index t) {
  return t == typeid(float) || t == typeid(double) || t == typeid(int) ||
         t == typeid(std::int64_t) || t == typeid(bool) || t == typeid(std::string) ||
         t == typeid(Vector2) || t == typeid(Vector3) || t == typeid(Vector4) ||
         t == typeid(Vector2Int) || t == typeid(Vector3Int) || t == typeid(Color);
}

namespace {

bool DrawValue(const FieldRef& f) {
  const char* label = f.name.c_str();
  if (auto* v = f.As<float>()) return ImGui::DragFloat(label, v, 0.02f, 0, 0, "%.3f");
  if (auto* v = f.As<double>()) {
    // The widget works on a float copy that is written back after an edit alone, so a double
    // nobody touches keeps its full precision.
    float shown = float(*v);
    if (!ImGui::DragFloat(label, &shown, 0.02f, 0, 0, "%.3f")) return false;
    *v = shown;
    return true;
  }
  if (auto* v = f.As<int>()) return ImGui::DragInt(label, v, 0.2f);
  if (auto* v = f.As<std::int64_t>()) return ImGui::DragScalar(label, ImGuiDataType_S64, v, 0.2f);
  if (auto* v = f.As<bool>()) return ImGui::Checkbox(label, v);
  if (auto* v = f.As<std::string>()) return EditText(label, *v);
  // The vector widgets get the address of x and find the other components right behind it, so
  // these must stay contiguous and in order.
  if (auto* v = f.As<Vector2>()) return ImGui::DragFloat2(label, &v->x, 0.02f);
  if (auto* v = f.As<Vector3>()) return ImGui::DragFloat3(label, &v->x, 0.02f);
  if (auto* v = f.As<Vector4>()) return ImGui::DragFloat4(label, &v->x, 0.02f);
  if (auto* v = f.As<Vector2Int>()) return ImGui::DragInt2(label, &v->x, 0.2f);
  if (auto* v = f.As<Vector3Int>()) return ImGui::DragInt3(label, &v->x, 0.2f);
  if (auto* v = f.As<Color>())
    return ImGui::ColorEdit4(label, &v->r,
                             ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf);
  ImGui::TextDisabled("%s: %s", label, ShortTypeName(f.type.name()).c_str());
  return false;
}

}  // namespace

bool DrawField(const FieldRef& f, Rect* spot) {
  // Read before the row is drawn, because drawing moves the cursor. For a row at x 10 with item
  // width 200 and frame height 20, a colour's swatch starts at 10 + 200 - 20 = 190.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::CalcItemWidth(), square = ImGui::GetFrameHeight();
  const bool changed = DrawValue(f);
  if (spot) {
    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    // A colour's last item is its swatch, right of its number boxes; other rows' the value box.
    *spot = f.type == typeid(Color) ? Rect(at.x + width - square, at.y, square, square)
                                    : Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  }
  return changed;
}

}  // namespace engine
