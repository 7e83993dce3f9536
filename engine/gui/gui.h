#pragma once
// The immediate-mode GUI: drawing calls made from a behaviour's OnGUI, in screen pixels with the
// origin at the TOP-LEFT corner and y growing downward. What they draw goes to the overlay layer
// OverlaySystem::kImmediateGuiOrder, over every canvas. GUI::color tints everything drawn after
// it is set; GUI::matrix (see GUIUtility::RotateAroundPivot) transforms it. Both are reset to
// white and identity at the start of every OnGUI pass.
//
// The calls are only valid during the OnGUI pass; elsewhere they raise an EngineError.

#include <memory>
#include <vector>

#include "engine/gui/gui_style.h"
#include "engine/math/math.h"

namespace engine {

class DrawList2D;
class Texture2D;

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GUISkin {
  GUIStyle label, button, box;
};

class GUI {
 public:
  // The tint and the transform of what the current world's GUI draws next (white and identity
  // at the start of each GUI pass).
  static Color& color();
  static Matrix4x4& matrix();

  static GUISkin& skin();

  static void Label(const Rect& position, const GUIContent& content);
  static void Label(const Rect& position, const GUIContent& content, const GUIStyle& style);
  static void Box(const Rect& position, const GUIContent& content);
  static void Box(const Rect& position, const GUIContent& content, const GUIStyle& style);
  // True in the frame the pointer is released over the button after being pressed on it.
  static bool Button(const Rect& position, const GUIContent& content);
  static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
  static void DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& texture,
                          ScaleMode scaleMode = ScaleMode::StretchToFill);
  // Draws a style's background and content in a rectangle (what Label, Box and Button do).
  static void DrawStyle(const Rect& position, const GUIContent& content, const GUIStyle& style,
                        bool hover = false, bool active = false);
};

class GUIUtility {
 public:
  // Rotates what follows by `angle` degrees (clockwise on screen) about a pivot in GUI pixels.
  static void RotateAroundPivot(float angle, Vector2 pivot);
  static void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
  // Screen pixels (origin bottom-left) to GUI pixels (top-left, through the inverse matrix)
  // and back.
  static Vector2 ScreenToGUIPoint(Vector2 screen);
  static Vector2 GUIToScreenPoint(Vector2 gui);
  // A new id for an interactive control, unique within the pass.
  static int GetControlID();
  // The control the pointer is pressing in the current world's GUI (0: none).
  static int& hotControl();
};

// Automatic layout: elements are placed one after another from the top-left corner (or the
// current area), down in vertical groups and across in horizontal ones.
class GUILayout {
 public:
  static void Label(const GUIContent& content);
  static void Label(const GUIContent& content, const GUIStyle& style);
  static bool Button(const GUIContent& content);
  static bool Button(const GUIContent& content, const GUIStyle& style);
  static void Box(const GUIContent& content);
  static void Space(float pixels);
  static void BeginVertical();
  static void EndVertical();
  static void BeginHorizontal();
  static void EndHorizontal();
  static void BeginArea(const Rect& area);
  static void EndArea();
  // The rectangle the next element of this size takes.
  static Rect GetRect(Vector2 size);
};

}  // namespace engine
