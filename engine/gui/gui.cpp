/*
 * Implements immediate-mode controls, which handle input and draw within one call and keep only a
 * tint, a matrix and the pressed control's id, stored per world. Drawing ends in DrawStyle or
 * DrawTexture, which get their draw list through GuiSystem::ForCall and so raise an error outside
 * a pass. Vertices go out through ToOverlay, and the pointer comes in through its inverse,
 * ScreenToGUIPoint. Ids follow call order, so a press and its release match only if the controls
 * before a button stay the same between frames.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/gui/gui_system.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// What the GUI keeps for a world between calls.
struct GuiState {
  Color color = Color::white();
  Matrix4x4 matrix = Matrix4x4::identity();
  // Unlike the tint and matrix, this is not reset by BeginPass, because press and release usually
  // fall in different frames.
  int hotControl = 0;
};

GuiState& State() { return World::Current().ctx<GuiState>(); }

float ScreenHeight() { return float(World::Current().screenHeight()); }

// GUI pixels (top-left, y down) through GUI::matrix to overlay pixels (bottom-left, y up).
Vector2 ToOverlay(Vector2 gui) {
  // The matrix works in y-down space, so the flip has to come last. With an identity matrix and a
  // screen 1080 high, GUI y 100 becomes 980.
  const Vector3 p = GUI::matrix().MultiplyPoint3x4(Vector3(gui.x, gui.y, 0));
  return {p.x, ScreenHeight() - p.y};
}

Color32 Tinted(const Color& c) { return Color32(GUI::color() * c); }

// A quad of GUI rect `r` with texture coordinates uv (v up, as textures store rows bottom first).
void AddRect(DrawList2D& list, std::shared_ptr<const Texture2D> tex, const Rect& r, Rect uv,
             const Color& color) {
  const Color32 c = Tinted(color);
  // Each corner is transformed separately, so a rotated matrix gives a rotated quad. yMax is the
  // lower edge in GUI space and therefore takes the lowest v.
  const Vertex2D v[4] = {
      {ToOverlay({r.xMin(), r.yMax()}), {uv.xMin(), uv.yMin()}, c},  // bottom-left
      {ToOverlay({r.xMin(), r.yMin()}), {uv.xMin(), uv.yMax()}, c},  // top-left
      {ToOverlay({r.xMax(), r.yMin()}), {uv.xMax(), uv.yMax()}, c},  // top-right
      {ToOverlay({r.xMax(), r.yMax()}), {uv.xMax(), uv.yMin()}, c},  // bottom-right
  };
  const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
  list.AddTriangles(std::move(tex), v, 4, idx, 6);
}

std::shared_ptr<Texture2D> Solid(const Color& c) {
  // The pixel vector below must hold 4 * 4 = 16 colours to match this size.
  auto t = std::make_shared<Texture2D>(4, 4);
  t->SetPixels(std::vector<Color>(16, c));
  t->Apply();
  return t;
}

// Draws text laid out inside GUI rect `r` (GUI space), honouring the style's alignment.
void DrawText(DrawList2D& list, const Rect& r, const std::string& text, const GUIStyle& style,
              const Color& color) {
  UIMesh mesh;
  // Lay out in a y-up box of the same size, then flip each vertex into GUI space.
  LayoutText(text, style.textSettings(color), Rect(0, 0, r.width, r.height), &mesh);
  std::vector<Vertex2D> verts;
  for (const auto& part : mesh.parts) {
    // A part's indices count from its own first vertex, so the buffer is emptied for each part.
    verts.clear();
    for (const auto& v : part.vertices) {
      // In a box at y 50 with height 20, a layout y of 15 lands at 50 + (20 - 15) = 55.
      const Vector2 gui(r.x + v.position.x, r.y + (r.height - v.position.y));
      verts.push_back({ToOverlay(gui), v.uv, Tinted(v.color)});
    }
    list.AddTriangles(part.texture, verts.data(), verts.size(), part.indices.data(),
                      part.indices.size());
  }
}

bool Contains(const Rect& r, Vector2 p) {
  // The far edges are excluded, so a pointer on the border between two adjoining rects hits just
  // one.
  return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

}  // namespace

// These return references into the current world's state, so assigning to the result sets it. They
// skip the ForCall check, which lets PostGui clear hotControl after the pass has closed.
Color& GUI::color() { return State().color; }
Matrix4x4& GUI::matrix() { return State().matrix; }
int& GUIUtility::hotControl() { return State().hotControl; }

GUISkin& GUI::skin() {
  // Built on the first call and shared by every world; changes made through the returned reference
  // persist.
  static GUISkin skin = [] {
    GUISkin s;
    s.label.name = "label";
    s.label.normal.textColor = Color::white();
    s.label.wordWrap = true;
    s.label.padding = {2, 2, 2, 2};
    s.button.name = "button";
    s.button.normal = {Solid(Color(0.25f, 0.25f, 0.25f, 0.9f)), Color(0.9f, 0.9f, 0.9f)};
    s.button.hover = {Solid(Color(0.35f, 0.35f, 0.35f, 0.9f)), Color::white()};
    s.button.active = {Solid(Color(0.15f, 0.15f, 0.15f, 0.9f)), Color::white()};
    s.button.alignment = TextAnchor::MiddleCenter;
    s.button.padding = {8, 8, 4, 4};
    s.box.name = "box";
    s.box.normal = {Solid(Color(0, 0, 0, 0.5f)), Color(0.9f, 0.9f, 0.9f)};
    s.box.alignment = TextAnchor::UpperCenter;
    s.box.padding = {4, 4, 4, 4};
    return s;
  }();
  return skin;
}

void GUI::DrawStyle(const Rect& position, const GUIContent& content, const GUIStyle& style,
                    bool hover, bool active) {
  DrawList2D& list = GuiSystem::ForCall().drawList();
  const GUIStyleState* state = &style.normal;
  // Active wins over hover. A state counts only if it has a background or a text colour that
  // differs from normal's.
  if (active && (style.active.background || style.active.textColor != style.normal.textColor))
    state = &style.active;
  else if (hover && (style.hover.background || style.hover.textColor != style.normal.textColor))
    state = &style.hover;
  if (state->background)
    AddRect(list, state->background, position, Rect(0, 0, 1, 1), Color::white());
  // Padding shrinks the content area, while contentOffset only moves it: a button 100 wide with
  // padding 8 + 8 leaves 84.
  Rect inner(position.x + float(style.padding.left) + style.contentOffset.x,
             position.y + float(style.padding.top) + style.contentOffset.y,
             position.width - float(style.padding.horizontal()),
             position.height - float(style.padding.vertical()));
  if (content.image) {
    // The image takes at most the inner width and the text gets the rest: 84 less a 32-pixel image
    // leaves 52.
    const float w = std::min(inner.width, float(content.image->width()));
    AddRect(list, content.image, Rect(inner.x, inner.y, w, inner.height), Rect(0, 0, 1, 1),
            Color::white());
    if (!content.text.empty()) {
      inner.x += w;
      inner.width -= w;
    }
  }
  if (!content.text.empty()) DrawText(list, inner, content.text, style, state->textColor);
}

void GUI::Label(const Rect& position, const GUIContent& content) {
  Label(position, content, skin().label);
}
void GUI::Label(const Rect& position, const GUIContent& content, const GUIStyle& style) {
  DrawStyle(position, content, style);
}
void GUI::Box(const Rect& position, const GUIContent& content) {
  Box(position, content, skin().box);
}
void GUI::Box(const Rect& position, const GUIContent& content, const GUIStyle& style) {
  DrawStyle(position, content, style);
}
bool GUI::Button(const Rect& position, const GUIContent& content) {
  return Button(position, content, skin().button);
}

bool GUI::Button(const Rect& position, const GUIContent& content, const GUIStyle& style) {
  GuiSystem& gui = GuiSystem::ForCall();
  // Taken on every call, even with an idle pointer, so that the ids of later controls do not
  // shift.
  const int id = gui.NextControlId();
  const InputState& input = World::Current().input();
  const bool inside =
      Contains(position, GUIUtility::ScreenToGUIPoint(ToVector2(input.pointerPosition())));
  bool clicked = false;
  // Press is handled before release, so a tap that begins and ends in one frame still clicks.
  // Releasing outside frees the control without a click.
  if (input.pointerDown() && inside) GUIUtility::hotControl() = id;
  if (input.pointerUp() && GUIUtility::hotControl() == id) {
    clicked = inside;
    GUIUtility::hotControl() = 0;
  }
  // Drawn after the input is handled, so the pressed look shows in the very frame of the press.
  DrawStyle(position, content, style, inside, GUIUtility::hotControl() == id);
  return clicked;
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture,
                      ScaleMode scaleMode) {
  // Fetched before the null test so that a call outside OnGUI raises its error even without a
  // texture.
  DrawList2D& list = GuiSystem::ForCall().drawList();
  if (!texture) return;
  Rect r = position, uv(0, 0, 1, 1);
  const float texAspect = float(texture->width()) / float(texture->height());
  // A rect of zero height borrows the texture's aspect to avoid dividing by zero.
  const float rectAspect = position.height != 0 ? position.width / position.height : texAspect;
  if (scaleMode == ScaleMode::ScaleToFit) {
    // A 200 x 100 texture in a 100 x 100 rect becomes 50 high and moves down by 25.
    if (texAspect > rectAspect) {
      r.height = position.width / texAspect;
      r.y += (position.height - r.height) * 0.5f;
    } else {
      r.width = position.height * texAspect;
      r.x += (position.width - r.width) * 0.5f;
    }
  } else if (scaleMode == ScaleMode::ScaleAndCrop) {
    if (texAspect > rectAspect) {
      // The same texture and rect give a share of 1 / 2, so u runs from 0.25 to 0.75 and the rect
      // stays full.
      const float share = rectAspect / texAspect;
      uv = Rect((1 - share) * 0.5f, 0, share, 1);
    } else {
      const float share = texAspect / rectAspect;
      uv = Rect(0, (1 - share) * 0.5f, 1, share);
    }
  }
  AddRect(list, texture, r, uv, Color::white());
}

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivot) {
  const Vector3 p(pivot.x, pivot.y, 0);
  // In y-down GUI space a rotation about +z by `angle` turns clockwise on screen.
  GUI::matrix() = Matrix4x4::Translate(p) *
                  Matrix4x4::Rotate(Quaternion::AngleAxis(angle, Vector3(0, 0, 1))) *
                  Matrix4x4::Translate(-p) * GUI::matrix();
}

void GUIUtility::ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
  const Vector3 p(pivot.x, pivot.y, 0);
  // Read from right to left: earlier transforms, pivot to origin, scale, and back. The pivot is
  // thus in pixels after the earlier transforms; scaling by 2 about x = 100 moves 110 to 120.
  // ScreenToGUIPoint inverts this matrix, so neither factor may be zero.
  GUI::matrix() = Matrix4x4::Translate(p) * Matrix4x4::Scale(Vector3(scale.x, scale.y, 1)) *
                  Matrix4x4::Translate(-p) * GUI::matrix();
}

Vector2 GUIUtility::ScreenToGUIPoint(Vector2 screen) {
  // Undoes ToOverlay in reverse order: first the flip, then the matrix.
  const Vector3 gui(screen.x, ScreenHeight() - screen.y, 0);
  return ToVector2(GUI::matrix().inverse().MultiplyPoint3x4(gui));
}

Vector2 GUIUtility::GUIToScreenPoint(Vector2 gui) { return ToOverlay(gui); }

// Draws on the same counter as Button, so calling it only in some frames shifts the ids of the
// buttons after it.
int GUIUtility::GetControlID() { return GuiSystem::ForCall().NextControlId(); }

}  // namespace engine
