#pragma once
// Inspector: a live view of the running scene for the editor mode, drawn with Dear ImGui over
// the window. F2 shows and hides it. It is docked along the bottom of a tall screen and down the
// right of a wide one, so the game stays in view beside it, and holds:
//   - the clock: pause and resume, a single step while paused, and the game's speed (0 to 4×);
//   - the scene hierarchy as a tree (names, active flags, tags, layers) with a search box that
//     lists the objects whose names hold the text;
//   - the selected object: its transform (editable), and each component with its enabled flag and
//     every field registered for its type (engine/core/field_list.h), edited in place;
//   - a console with the log's last entries, and the frame times of the last seconds as a graph;
//   - switches that outline colliders and trigger volumes, and pick objects in the 3D view.
// The selected object's drawn boxes are outlined in the view. A right click in the view, or a
// left one while "Pick" is on, selects what is under the pointer.
//
// While it is shown, what it takes does not reach the game: a press that starts over its dock
// (with the moves and release that follow), a picking press in the view, keys and text while one
// of its fields is being typed into, and F2 itself.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/inspector/frame_times.h"
#include "engine/inspector/log_console.h"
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
  bool pickInView = false;  // a left press in the view picks instead of reaching the game

  SceneObject* selected() const { return selected_.get(); }
  void Select(SceneObject* object) { selected_ = object; }
  const FrameTimes& frameTimes() const { return frameTimes_; }
  const LogConsole& console() const { return console_; }
  // The hierarchy's search text.
  void SetSearch(std::string_view text);
  // Where the last frame drew one of its controls (window units, origin top left), or null: the
  // field "Type.field" of the selected object (the place a press edits), the tree row
  // "Node:<object name>", and "Pause", "Step", "Speed", "Pick", "Colliders", "Search".
  const Rect* Spot(std::string_view key) const;
  // Scrolls the selected object's view to the field "Type.field" in the next frame.
  void RevealField(std::string_view typeDotField) { revealField_ = typeDotField; }
  // The windows drawn in the last frame (window units, origin top left): the dock first, then
  // any popup, such as a colour picker, and tooltips.
  const std::vector<Rect>& windows() const { return pointer_.windows(); }

  bool Start(void* sdlWindow, void* glContext) override;
  bool TakeEvent(const void* sdlEvent) override;
  void Draw(World& world) override;
  void Stop() override;

 private:
  void DrawDock(World& world, Vector2 display);
  void DrawClock(World& world);
  void DrawHierarchy(World& world);
  void DrawNode(SceneObject* object);
  void DrawMatches(World& world);
  void DrawSelected();
  void DrawTransform(SceneObject* object);
  void DrawComponents(SceneObject* object);
  void DrawConsole();
  void DrawFrameTimes();
  void NoteWindows();
  void Pick(World& world);
  void NoteSpot(std::string key);  // the last item's rect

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
  // A press in the view that picks (right button, or left while pickInView): where it went down,
  // until the frame picks, and whether its left button is still held.
  bool pickPending_ = false, pickHeld_ = false;
  Vector2 pickAt_;
  bool reveal_ = false;  // open the tree down to the selection and scroll to it, once
  char search_[128] = {};
  std::map<std::string, Rect, std::less<>> spots_;
  std::string revealField_;
  bool showLogs_ = true, showWarnings_ = true, showErrors_ = true;
  LogConsole console_;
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
