#pragma once
// Inspector: a live view of the running scene for the editor mode, drawn with Dear ImGui over
// the window. F2 shows and hides it. It shows the scene hierarchy as a tree (names, active
// flags, tags, layers), the selected object's transform (editable) and its components by type
// with their enabled flags, a switch that outlines colliders and trigger volumes, and the frame
// times of the last seconds as a graph.
//
// While it is shown, what it takes does not reach the game: a press that starts over one of its
// windows (with the moves and release that follow), keys and text while one of its fields is
// being typed into, and F2 itself.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/inspector/frame_times.h"
#include "engine/inspector/pointer_owner.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/platform/window_overlay.h"

struct ImGuiContext;

namespace engine {

class SceneObject;

class Inspector final : public WindowOverlay {
 public:
  Inspector() = default;
  ~Inspector() override;
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  bool drawColliders = false;

  SceneObject* selected() const { return selected_.get(); }
  void Select(SceneObject* object) { selected_ = object; }
  const FrameTimes& frameTimes() const { return frameTimes_; }
  // The windows drawn in the last frame (window units, origin top left).
  const std::vector<Rect>& windows() const { return pointer_.windows(); }

  bool Start(void* sdlWindow, void* glContext) override;
  bool TakeEvent(const void* sdlEvent) override;
  void Draw(World& world) override;
  void Stop() override;

 private:
  void DrawHierarchy(World& world, Vector2 size);
  void DrawNode(SceneObject* object);
  void DrawSelected(Vector2 size);
  void DrawTransform(SceneObject* object);
  void DrawComponents(SceneObject* object);
  void DrawFrameTimes(Vector2 size);
  void NoteWindow();

  ImGuiContext* context_ = nullptr;
  void* window_ = nullptr;
  bool visible_ = false;
  bool wantKeyboard_ = false;
  // The pointer as this window's events left it (window units; buttons left, right, middle),
  // for when SDL cannot report it: a window without focus, such as an offscreen one.
  void TrackPointer(const void* sdlEvent);
  void FeedPointer();
  Vector2 mouse_{-1, -1};
  bool held_[3] = {}, pressed_[3] = {};
  PointerOwner pointer_;
  std::vector<Rect> drawn_;
  FrameTimes frameTimes_;
  Ref<SceneObject> selected_;
  // The Euler angles last typed for the selected object, kept while its rotation stays what they
  // made, so editing does not jump at the wrap to [0, 360).
  Ref<SceneObject> eulerOf_;
  Vector3 euler_;
  Quaternion eulerRotation_;
};

}  // namespace engine
