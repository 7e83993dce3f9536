/*
 * Keeps a list of shared waypoint records and draws them in the GUI pass. A component hands its
 * record to the manager at Start and both then share it, so a change made through either shows at
 * the next draw. OnGUI applies the hide flag and distance limits, then runs the on-screen and
 * off-screen steps, which decide for themselves whether to draw the entry. A distance check or
 * drawing step that finds the target gone erases the entry, so an index is valid only until such a
 * call.
 */
#include "game/ui/hwp.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"
#include "game/modes/character.h"

namespace crowdpull {
namespace {

// A character's tag counts while its character lives and its entry is live.
bool LiveCharacter(const HWPInfo& hud) {
  const Character* c = hud.character.get();
  return c && c->data.isLive;
}

// Tests raw() and not get(), so a tag whose character is gone still counts as a character's tag;
// LiveCharacter then refuses it and it is not drawn as a plain waypoint.
bool IsPlain(const HWPInfo& hud) { return hud.character.raw() == nullptr; }

float ScreenW() { return static_cast<float>(World::Current().screenWidth()); }
float ScreenH() { return static_cast<float>(World::Current().screenHeight()); }

Rect Centred(Vector2 centre, Vector2 size) {
  return Rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

// Unity's clamp order: below the minimum first, so an empty range gives its minimum.
float ClampLow(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The label beside a distance: "[12m]" in white, under the name when there is one.
std::string DistanceLabel(const std::string& text, float d, const char* joint) {
  const std::string dist = "<color=white>[" + DistanceText(d) + "]</color>";
  return text.empty() ? dist : text + joint + dist;
}

}  // namespace

// --- HWP ------------------------------------------------------------------------------------

void HWP::Start() {
  HWPManager* manager = HWPManager::instance();
  if (!manager) {
    Debug::LogError("Need have a Hud Manager in scene");
    return;
  }
  // The default target must be set before registration, because the manager erases an entry
  // without one when it tries to draw it.
  if (!info->m_Target) info->m_Target = tf();
  if (info->ShowDynamically) info->Hide = true;
  manager->CreateHud(info);
}

void HWP::Show() {
  HWPManager* manager = HWPManager::instance();
  if (!manager) {
    Debug::LogWarning("the instance of HWPManager in scene wasn't found.");
    return;
  }
  manager->HideStateHud(info, false);
}

void HWP::Hide() {
  HWPManager* manager = HWPManager::instance();
  if (!manager) {
    Debug::LogWarning("the instance of HWPManager in scene wasn't found.");
    return;
  }
  manager->HideStateHud(info, true);
}

// --- HWPManager: registry -------------------------------------------------------------------

namespace {

// The world's manager, looked up once and again only after it is gone.
struct ManagerCache {
  Ref<HWPManager> found;
};

}  // namespace

HWPManager* HWPManager::instance() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  // The cache belongs to the world's context, so each world finds its own manager. A failed search
  // is not remembered: the next call searches again.
  Ref<HWPManager>& cached = world->ctx<ManagerCache>().found;
  if (!cached) cached = world->FindObjectOfType<HWPManager>();
  return cached.get();
}

void HWPManager::OnDestroy() {
  Ref<HWPManager>& cached = gameObject()->world().ctx<ManagerCache>().found;
  if (cached.raw() == this) cached.reset();
}

void HWPManager::CreateHud(std::shared_ptr<HWPInfo> info) { Huds.push_back(std::move(info)); }

void HWPManager::RemoveHud(int i) {
  if (i < 0 || i >= static_cast<int>(Huds.size())) return;
  Huds.erase(Huds.begin() + i);
}

void HWPManager::RemoveHud(const std::shared_ptr<HWPInfo>& hud) {
  auto it = std::find(Huds.begin(), Huds.end(), hud);
  if (it == Huds.end()) {
    Debug::Log("Huds list don't contain this hud!");
    return;
  }
  Huds.erase(it);
}

void HWPManager::HideStateHud(int i, bool hide) {
  if (i >= 0 && i < static_cast<int>(Huds.size())) Huds[i]->Hide = hide;
}

void HWPManager::HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide) {
  for (auto& entry : Huds)
    if (entry == hud) entry->Hide = hide;
}

// Gives 0 for a bad index, a gone target and a missing LocalPlayer alike. Dropping an entry shifts
// the later ones down, so a caller must compare Huds.size() before using i again.
float HWPManager::GetHudDistance(int i) {
  if (i < 0 || i >= static_cast<int>(Huds.size())) return 0;
  const HWPInfo& hud = *Huds[i];
  if (!hud.m_Target) {
    RemoveHud(i);
    return 0;
  }
  if (!LocalPlayer) return 0;
  return Vector3::Distance(LocalPlayer->position(), hud.m_Target->position() + hud.Offset);
}

// Alpha moves by 0.5 per second, so a full fade takes two seconds; a 0.02 s frame gives a step of
// 0.01. Only the ends change tip: from 1, alpha drops to 0.99 with tip true and keeps falling
// until it reaches 0.
void HWPManager::Palpating(HWPInfo& hud) {
  const float step = 0.5f * Time::deltaTime();
  float& a = hud.color.a;
  if (a <= 0) {
    hud.tip = false;
    a += step;
  } else if (a >= 1) {
    hud.tip = true;
    a -= step;
  } else {
    a += hud.tip ? -step : step;
  }
}

void HWPManager::Update() {
  if (!AutoScale) return;
  const World& w = World::Current();
  m_ReferenceResolution = {static_cast<float>(w.screenWidth()),
                           static_cast<float>(w.screenHeight())};
}

// --- HWPManager: drawing --------------------------------------------------------------------

void HWPManager::OnGUI() {
  Camera* cam = HWPUtility::Cam();
  if (!cam || !LocalPlayer || A::FollowType() == FollowType::None) return;
  for (std::size_t i = 0; i < Huds.size();) {
    const std::size_t before = Huds.size();
    // The copied pointer keeps the record alive if a call below erases it from Huds.
    const std::shared_ptr<HWPInfo> hud = Huds[i];
    const int idx = static_cast<int>(i);
    // A hidden entry skips the calls that check its target, so it stays listed even when the
    // target is gone.
    bool skip = hud->Hide;
    if (!skip && hud->HideOnCloseDistance > 0 && GetHudDistance(idx) < hud->HideOnCloseDistance)
      skip = true;
    if (!skip && Huds.size() == before && hud->HideOnLargeDistance > 0 &&
        GetHudDistance(idx) > hud->HideOnLargeDistance)
      skip = true;
    if (!skip && Huds.size() == before) OnScreen(idx, *cam);
    if (!skip && Huds.size() == before) OffScreen(idx, *cam);
    // An entry dropped on the way (its target is gone) leaves its index to the next one.
    if (Huds.size() == before) ++i;
  }
}

void HWPManager::OnScreen(int i) {
  if (Camera* cam = HWPUtility::Cam()) OnScreen(i, *cam);
}

bool HWPManager::WantsOnScreen(const HWPInfo& hud, const Camera& /*cam*/) const {
  // A plain waypoint must project onto the screen during play. A character's tag is tested only
  // for life and follow type, so the layout has to reject or clamp its position.
  if (IsPlain(hud))
    return HWPUtility::isOnScreen(HWPUtility::ScreenPosition(*hud.m_Target), *hud.m_Target) &&
           IsPlaying();
  const FollowType ft = A::FollowType();
  return LiveCharacter(hud) &&
         (ft == FollowType::Hud || ft == FollowType::HudPointer || ft == FollowType::HudPointerOff);
}

bool HWPManager::LayoutOnScreen(int i, const Camera& cam, OnScreenLayout& out) {
  HWPInfo& hud = *Huds[i];
  if (!WantsOnScreen(hud, cam) || !LocalPlayer) return false;
  const Vector3 p = hud.m_Target->position() + hud.Offset;
  // Drops targets beside or behind the viewer, judged by LocalPlayer's facing and not the
  // camera's.
  if (Vector3::Dot(LocalPlayer->forward(), p - LocalPlayer->position()) <= 0) return false;

  const Vector3 vp = cam.WorldToViewportPoint(p);
  // Viewport y runs upward and GUI y downward: on a 600-pixel screen 0.75 becomes 150.
  Vector2 point{vp.x * ScreenW(), (1 - vp.y) * ScreenH()};
  if (!hud.arrow.ShowArrow) {
    point.x = ClampLow(point.x, clampBorder, ScreenW() - clampBorder);
    point.y = ClampLow(point.y, clampBorder, ScreenH() - clampBorder);
  }
  const float d = Vector3::Distance(LocalPlayer->position(), p);
  // Distances beyond m_MaxSize count as 50. With the defaults and a 16-pixel icon, distance 25
  // gives 75 / 25 * 0.9 + 0.1 = 2.8, a side of 44.8 pixels; from 50 on the scale is 3.7, and 59.2
  // is capped to 50.
  const float e = d > hud.m_MaxSize ? 50 : d;
  float scale = IconSize;
  if (hud.m_TypeHud == HWPType::Decreasing) scale = (e + 50) / 25 * 0.9f + 0.1f;
  if (hud.m_TypeHud == HWPType::Increasing) scale = (50 - e) / 25 * 0.9f + 0.1f;
  const float iw = hud.m_Icon ? static_cast<float>(hud.m_Icon->width()) : 0;
  const float ih = hud.m_Icon ? static_cast<float>(hud.m_Icon->height()) : 0;

  out.point = point;
  out.scale = scale;
  out.iconSize = {std::min(scale * iw, hud.m_MaxSize), std::min(scale * ih, hud.m_MaxSize)};
  out.label = hud.ShowDistance ? DistanceLabel(hud.text, d, "\n") : hud.text;
  return true;
}

void HWPManager::OnScreen(int i, const Camera& cam) {
  if (i < 0 || i >= static_cast<int>(Huds.size())) return;
  HWPInfo& hud = *Huds[i];
  if (!hud.m_Target) {
    RemoveHud(i);
    return;
  }
  OnScreenLayout layout;
  if (!LayoutOnScreen(i, cam, layout)) return;
  if (hud.isPalpitin) Palpating(hud);
  GUI::color() = hud.color;
  if (hud.m_Icon) GUI::DrawTexture(Centred(layout.point, layout.iconSize), hud.m_Icon);
  if (!layout.label.empty()) {
    const Vector2 size = TextStyle.CalcSize(GUIContent(layout.label));
    const Vector2 centre{layout.point.x + 10, layout.point.y - (layout.iconSize.y / 2 + 5)};
    Rect at = Centred(centre, size);
    // The icon is already drawn at this point, so the returns below drop only the label.
    if (keepLabelsOnScreen) {
      // A target off the screen has its edge pointer; its name is not piled up at the edge.
      const Vector3 vp = cam.WorldToViewportPoint(hud.m_Target->position() + hud.Offset);
      if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return;
      // The text is drawn at the rectangle moved by the style's content offset.
      const Vector2 off = TextStyle.contentOffset;
      const float top = std::max(clampBorder, labelTop);
      if (top + at.height > ScreenH() - clampBorder) return;  // no room left below labelTop
      // The offset is added for the clamp and taken off again, so the visible text keeps to the
      // border. On an 800-pixel screen with border 12, a 100-pixel label at 750 moves to 688. The
      // inner max keeps the upper bound from falling below the lower one, which std::clamp
      // requires.
      at.x = std::clamp(at.x + off.x, clampBorder,
                        std::max(clampBorder, ScreenW() - clampBorder - at.width)) -
             off.x;
      at.y =
          std::clamp(at.y + off.y, top, std::max(top, ScreenH() - clampBorder - at.height)) - off.y;
    }
    GUI::Label(at, GUIContent(layout.label), TextStyle);
  }
}

bool HWPManager::WantsOffScreen(const HWPInfo& hud) const {
  if (IsPlain(hud)) return hud.arrow.ArrowIcon && hud.arrow.ShowArrow && IsPlaying();
  const FollowType ft = A::FollowType();
  // Character pointers wait for enough kills: with 10 characters listed and showFollowLive at 3,
  // they start at 7.
  const int characters = static_cast<int>(A::Characters().size());
  return LiveCharacter(hud) && GameController::Kills + A::GC()->showFollowLive >= characters &&
         ft != FollowType::Follow && ft != FollowType::Hud;
}

void HWPManager::OffScreen(int i, const Camera& cam) {
  if (i < 0 || i >= static_cast<int>(Huds.size())) return;
  HWPInfo& hud = *Huds[i];
  if (!hud.m_Target) {
    RemoveHud(i);
    return;
  }
  if (!WantsOffScreen(hud)) return;
  const Transform& target = *hud.m_Target;
  if (HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target)) return;

  Vector3 dir =
      cam.transform()->InverseTransformDirection(target.position() - cam.transform()->position());
  dir = dir.magnitude() < 1e-5f ? Vector3::zero() : dir.normalized();
  const float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
  // Only the direction from the screen centre matters, since GetPivot moves the point to the
  // border. With aspect 2, dir.x 0.25 gives (0.5 + 0.5) * w, the right edge; a zero dir gives the
  // centre.
  const float px = (dir.x * 4 / cam.aspect() + 0.5f) * w;
  const float py = (1 - (dir.y * 4 + 0.5f)) * h;
  const float mx = static_cast<float>(HWPUtility::MiddleWidth());
  const float my = static_cast<float>(HWPUtility::MidlleHeight());
  const float alpha = HWPUtility::GetRotation(mx, my, px, py);
  const Vector2 e = HWPUtility::GetPivot(px, py, hud.arrow.size);
  const Vector2 c{std::cos(alpha * mathf::kDeg2Rad), std::sin(alpha * mathf::kDeg2Rad)};

  GUI::color() = hud.color;
  if (hud.isPalpitin) Palpating(hud);

  // The rotation is meant for the arrow alone; restoring the matrix keeps the icon upright.
  const Matrix4x4 saved = GUI::matrix();
  const Vector2 arrowAt = e - c * offScreenArrowDis;
  GUIUtility::RotateAroundPivot(alpha - 90, arrowAt);
  if (hud.arrow.ArrowIcon)
    GUI::DrawTexture(Centred(arrowAt, {hud.arrow.size, hud.arrow.size}), hud.arrow.ArrowIcon);
  GUI::matrix() = saved;

  const float icon = OffScreenIconSize;
  // The edge point serves as the icon's top-left corner, so the upper bound also subtracts its
  // side: 800 pixels and a 25-pixel icon keep x within 20 to 755.
  const Vector2 corner{ClampLow(e.x, 20, ScreenW() - icon - 20),
                       ClampLow(e.y, 20, ScreenH() - icon - 20)};
  if (hud.m_Icon)
    GUI::DrawTexture(HWPUtility::ScalerRect(Rect(corner.x, corner.y, icon, icon)), hud.m_Icon);

  const FollowType ft = A::FollowType();
  if (ft != FollowType::FollowPointerOff && ft != FollowType::HudPointerOff) {
    if (hud.ShowDistance) {
      const float d = Vector3::Distance(LocalPlayer->position(), target.position());
      const std::string label = DistanceLabel(hud.text, d, "\n ");
      const Vector2 size = TextStyle.CalcSize(GUIContent(label));
      // Keeps the upright label clear of the edge icon: a 60-pixel label with a 25-pixel icon on
      // an 800-pixel screen has its centre between 115 and 705.
      const Vector2 centre{ClampLow(e.x, size.x + icon + 30, ScreenW() - icon - 10 - size.x),
                           ClampLow(e.y, size.y + icon + 35, ScreenH() - size.y - icon - 20)};
      GUI::Label(HWPUtility::ScalerRect(Centred(centre, size)), GUIContent(label), TextStyle);
    } else if (!hud.text.empty()) {
      // Without a distance the name turns with the arrow, offScreenNameDis inward from the edge
      // point.
      const Vector2 nameAt = e - c * offScreenNameDis;
      GUIUtility::RotateAroundPivot(alpha - 90, nameAt);
      const Vector2 size = TextStyle.CalcSize(GUIContent(hud.text));
      GUI::Label(HWPUtility::ScalerRect(Centred(nameAt, size)), GUIContent(hud.text), TextStyle);
      GUI::matrix() = saved;
    }
  }
  GUI::color() = Color::white();
}

// --- HWPRayHelper ---------------------------------------------------------------------------

void HWPRayHelper::Update() {
  RaycastHit hit;
  if (Physics::Raycast(tf()->position(), tf()->forward(), hit, DistanceCheck)) {
    SceneObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
    HWP* hwp = object ? object->GetComponent<HWP>() : nullptr;
    if (hwp && hwp->info->ShowDynamically) {
      cacheHud = hwp;
      hwp->Show();
    }
  } else if (cacheHud) {
    // The cached waypoint stays shown while the ray hits anything, and is hidden once nothing lies
    // within DistanceCheck.
    cacheHud->Hide();
    cacheHud.reset();
  }
}

}  // namespace crowdpull
