/*
 * Sets up a scene seen from above and maps screen positions back to its floor. BuildView creates
 * the camera with a FitCamera, which recomputes the camera's position from its fields each time
 * Fit runs, and adds the sun. BuildHint puts a text line on its own canvas, and FloorPoint casts a
 * ray through the main camera.
 */
#include "content/kit/view.h"

#include <algorithm>
#include <cmath>

#include "content/kit/scene_setup.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace crowdpull::content::kit {

using namespace engine;

void FitCamera::Fit() {
  Camera* cam = gameObject()->GetComponent<Camera>();
  if (!cam) return;
  const float tanV = std::tan(cam->fieldOfView * 0.5f * mathf::kDeg2Rad);
  // The floor of 0.1 on the aspect keeps the division by tanH below finite on a window with almost
  // no width.
  const float tanH = tanV * std::max(cam->aspect(), 0.1f);
  // Room for the hint: the fitted rectangle reaches a fifth further at its far (top) side.
  const float hx = halfSize.x + margin, hz = (halfSize.y + margin) * 1.1f;
  // With halfSize.y 10 and margin 1.5, hz is 12.65 and the target moves 1.265 up z: the far edge
  // lies 13.9 from the centre, the near one 11.4.
  const Vector3 target = centre + Vector3(0, 0, hz * 0.1f);
  // Across: the rectangle's half width against the horizontal half angle. Along: seen at the
  // pitch, the rectangle's depth shrinks by sin(pitch) and its near half comes closer.
  const float s = std::sin(pitch * mathf::kDeg2Rad);
  const float across = hx / tanH;
  const float along = hz * s / tanV + hz * std::cos(pitch * mathf::kDeg2Rad);
  // The larger distance satisfies both directions. At the default fields, a 50 degree view and
  // aspect 1, across is about 24.7 and along about 29.9, so along decides; below an aspect of
  // about 0.83 across takes over.
  const float distance = std::max(across, along);
  const Quaternion turn = Quaternion::Euler(pitch, 0, 0);
  transform()->SetPositionAndRotation(target - turn * Vector3::forward() * distance, turn);
}

SceneObject* BuildView(World& w, Vector3 centre, Vector2 halfSize, float pitch) {
  SceneObject* camGo = w.CreateObject("Main Camera");
  camGo->SetTag("MainCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.16f, 0.18f, 0.22f, 1};
  cam->fieldOfView = 50;
  cam->farClipPlane = 400;
  camGo->AddComponent<FitCamera>([&](FitCamera& f) {
    f.centre = centre;
    f.halfSize = halfSize;
    f.pitch = pitch;
  });
  CreateSun(w, {55, -35, 0}, 1.0f, Color(0.45f, 0.47f, 0.52f, 1));
  return camGo;
}

Text* BuildHint(World& w, std::string_view text) {
  SceneObject* canvas = CreateScreenCanvas(w, "HintCanvas");
  SceneObject* label = w.CreateObject("Hint", canvas->transform());
  auto* rt = label->AddComponent<RectTransform>();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  // The anchors span the whole top edge, so -24 is relative to the canvas width and leaves 12
  // units free on each side.
  rt->SetSizeDelta({-24, 150});
  rt->SetAnchoredPosition({0, -12});
  return label->AddComponent<Text>([&](Text& t) {
    t.SetText(std::string(text));
    t.fontSize = 22;
    t.alignment = TextAnchor::UpperCenter;
    t.color = Color::white();
  });
}

bool FloorPoint(Vector3 screen, Vector3& point) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  const Ray ray = cam->ScreenPointToRay(screen);
  // A ray almost level with the floor would make the division below blow up. On every false return
  // the caller's point is left unchanged.
  if (std::fabs(ray.direction.y) < 1e-6f) return false;
  const float t = -ray.origin.y / ray.direction.y;
  // A negative t puts the floor behind the ray's start, as when the camera looks above the
  // horizon.
  if (t < 0) return false;
  point = ray.origin + ray.direction * t;
  // Removes the rounding error left in the height.
  point.y = 0;
  return true;
}

}  // namespace crowdpull::content::kit
