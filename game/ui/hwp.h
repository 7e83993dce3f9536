#pragma once
// HUD waypoints: screen-space markers for scene objects. While a target is on screen an icon
// (sized by distance) with an optional name and distance label is drawn over it; while it is off
// screen an arrow at the screen edge points toward it, with an icon and a label. Characters use
// them as name tags (their style follows GameController::followType). Drawing happens in the
// immediate-mode GUI pass; the markers are not scene objects.
//
//   HWPInfo     one waypoint's settings and state (shared between its HWP and the manager)
//   HWP         the component that owns one waypoint and registers it at its first frame
//   HWPManager  the scene's list of waypoints and their drawing
//   HWPRayHelper reveals "ShowDynamically" waypoints that its forward ray hits
//   HWPUtility  screen-space helpers of the drawing

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_style.h"
#include "engine/render/texture.h"
#include "game/Scripts/Main/enum.h"
#include "game/frame/mb.h"

namespace engine {
class Camera;
}

namespace crowdpull {

class Character;

// How the on-screen icon size follows the distance.
enum class HWPType : int32_t { None = 0, Increasing = 1, Decreasing = 2 };

class HWPInfo {
 public:
  // Edge-pointer settings.
  struct m_Arrow {
    bool ShowArrow = true;
    std::shared_ptr<Texture2D> ArrowIcon;
    Vector3 ArrowOffset;  // kept with the settings; the drawing does not use it
    float size = 30;      // side of the arrow in pixels
  };

  Ref<Character> character;  // the competitor this tag belongs to; empty for a plain waypoint
  std::string text;          // name shown with the icon
  Ref<Transform> m_Target;   // the marked object (the HWP's own transform when left empty)
  std::shared_ptr<Texture2D> m_Icon;
  Color color{1, 1, 1, 1};  // tint of everything drawn; its alpha pulses when isPalpitin
  Vector3 Offset;           // world offset of the on-screen icon
  HWPType m_TypeHud = HWPType::Decreasing;
  float m_MaxSize = 50;  // pixels: cap of the icon size; also the size rule's distance bound
  float HideOnCloseDistance = 0;  // > 0: hidden while nearer
  float HideOnLargeDistance = 0;  // > 0: hidden while farther
  bool ShowDistance = true;
  bool ShowDynamically = false;  // hidden until an HWPRayHelper looks at it
  bool isPalpitin = true;
  m_Arrow arrow;
  bool tip = false;   // pulse direction: true while fading out
  bool Hide = false;  // currently hidden
};

// The component that owns one waypoint.
class HWP : public MB {
 public:
  std::shared_ptr<HWPInfo> info = std::make_shared<HWPInfo>();

  void Start() override;
  void Show();
  void Hide();
};

class HWPManager : public MB {
 public:
  std::vector<std::shared_ptr<HWPInfo>> Huds;
  Ref<Transform> LocalPlayer;    // the viewer: distances from it, tags only in front of it
  float offScreenArrowDis = 0;   // arrow distance from the edge point toward the centre
  float offScreenNameDis = 100;  // distance of the rotated name from the edge point
  float clampBorder = 12;        // screen margin of icons without an edge arrow
  // Off (the default): a label is drawn where its target is, wherever that puts it. On: the
  // label of a target on the screen is moved wholly into it, clampBorder from its sides and
  // below labelTop, and a target off the screen shows no label (its edge pointer shows it); so
  // does any target when there is no room below labelTop.
  bool keepLabelsOnScreen = false;
  float labelTop = 0;     // GUI pixels from the top that labels keep clear of (with the switch on)
  bool useGizmos = true;  // editor-only target spheres
  float IconSize = 50;    // icon scale for HWPType::None
  float OffScreenIconSize = 25;  // side of the edge icon
  Vector2 m_ReferenceResolution{800, 600};
  float m_MatchWidthOrHeight = 0;  // 0 matches the width, 1 the height
  bool AutoScale = true;           // reference = screen size every frame (scale factor 1)
  GUIStyle TextStyle;              // font, size and offset of every label

  // The cached manager, else the first one in the scene (then cached); nullptr without one.
  static HWPManager* instance();

  void CreateHud(std::shared_ptr<HWPInfo> info);
  void RemoveHud(int i);
  void RemoveHud(const std::shared_ptr<HWPInfo>& hud);
  void HideStateHud(int i, bool hide = false);
  void HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide = false);
  // From LocalPlayer to the target + Offset; an entry whose target is gone is dropped (0).
  float GetHudDistance(int i);
  // One step of the alpha pulse.
  void Palpating(HWPInfo& hud);

  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

  // The parts of the GUI pass for entry i (public so that tests can drive them).
  void OnScreen(int i);
  void OnScreen(int i, const Camera& cam);
  void OffScreen(int i, const Camera& cam);

  // What OnScreen draws for entry i, without drawing: false when it would draw nothing.
  struct OnScreenLayout {
    Vector2 point;  // GUI pixels, y down
    float scale = 0;
    Vector2 iconSize;
    std::string label;
  };
  bool LayoutOnScreen(int i, const Camera& cam, OnScreenLayout& out);
  // Whether OffScreen would draw entry i at all (before the on-screen test).
  bool WantsOffScreen(const HWPInfo& hud) const;
  bool WantsOnScreen(const HWPInfo& hud, const Camera& cam) const;
};

class HWPRayHelper : public MB {
 public:
  float DistanceCheck = 50;
  Ref<HWP> cacheHud;  // the waypoint it last revealed

  void Update() override;
};

// Screen operations of the waypoint drawing; the camera is the main one (else the first).
class HWPUtility {
 public:
  static Camera* Cam();
  // The target's screen point divided by the screen size, z its world z; (0.5, 0.5, 0.5)
  // without a camera.
  static Vector3 ScreenPosition(const Transform& t);
  static bool isOnScreen(const Vector3& pos, const Transform& t);
  static Rect ScalerRect(const Rect& rect);
  // Where the ray from the screen centre toward (h, v) meets the border inset by size / 2.
  static Vector2 GetPivot(float h, float v, float size);
  static float GetRotation(float x1, float y1, float x2, float y2);
  static float HalfSize(float s) { return s / 2; }
  static Vector2 Marge(const Vector2& v, float size);
  static float GetScreenSlope();
  static int MidlleHeight();
  static int MiddleWidth();
  static float RetineAspect();
};

// "{0:N0}m": the distance rounded to a whole number, thousands separated by commas, then m.
std::string DistanceText(float d);

}  // namespace crowdpull
