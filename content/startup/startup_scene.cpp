/*
 * Creates the start-up scene as a handful of separate objects, each carrying its own component,
 * plus a canvas with a label for the loading text. The Initializer object is created last, after
 * the exception handler and the loading screen are in place.
 */
#include "content/startup/startup_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frame/exception_handler.h"
#include "game/frame/startup.h"

namespace crowdpull::content {

using namespace engine;

namespace {

void BuildLoadingScreen(World& w) {
  SceneObject* screen = w.CreateObject("LoadingScreen");
  screen->AddComponent<Canvas>();
  screen->AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {540, 960};
  });
  SceneObject* label = w.CreateObject("LoadingText", screen->transform());
  auto* rt = label->AddComponent<RectTransform>();
  // Both anchors are the same point, so the label keeps its own 400 by 80 size instead of
  // stretching with the screen. It is centred across, a fifth of the way up.
  rt->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  rt->SetSizeDelta({400, 80});
  label->AddComponent<Text>([](Text& t) {
    t.SetText("Loading...");
    t.fontSize = 40;
    t.alignment = TextAnchor::MiddleCenter;
    t.color = Color::white();
  });
  screen->AddComponent<LoadingScreen>();
}

}  // namespace

void BuildStartupScene(World& w) {
  w.CreateObject("ABTestManager")->AddComponent<ABTestManager>();
  w.CreateObject("SocialSDKInitializer")->AddComponent<SocialSDKInitializer>();
  w.CreateObject("ExceptionHandler")->AddComponent<ExceptionHandler>();
  BuildLoadingScreen(w);
  w.CreateObject("Initializer")->AddComponent<Initializer>();
}

}  // namespace crowdpull::content
