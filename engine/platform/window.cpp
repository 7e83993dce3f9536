// Window: the platform-free part of every platform's window: the attached world, whole frames
// and screenshots.

#include "engine/platform/window.h"

#include <ctime>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/data_dir.h"

namespace engine {

bool Window::Attach(World& world) {
  // The old world goes first, while its pointers are still held, so its GPU objects can be freed.
  // Attaching the same world again skips this and just runs Init once more.
  if (world_ != &world) Detach();
  world_ = &world;
  world.SetScreenSize(drawableWidth(), drawableHeight());
  renderer_ = &world.System<gl::GlRenderer>();
  // Once this expires, attached() and renderer() return null, so the raw pointers are not followed
  // after the world is destroyed.
  rendererLifetime_ = renderer_->lifetime();
  MakeCurrent();
  const bool ready = renderer_->Init();
  // A failed Init leaves the world attached but not presenting, so RunFrame can still step it.
  world.SetPresenting(ready);
  return ready;
}

void Window::Detach() {
  // If the world has already gone, both lookups give null and only the stale pointers are cleared.
  if (World* w = attached()) w->SetPresenting(false);
  if (gl::GlRenderer* r = renderer()) {
    MakeCurrent();
    r->Shutdown();
  }
  renderer_ = nullptr;
  rendererLifetime_.reset();
  world_ = nullptr;
}

bool Window::RunFrame() {
  World* world = attached();
  if (!world) return false;
  PollEvents();
  if (suspended()) {
    // Restarted on every suspended pass, so the first step after resuming does not receive the
    // time away as frame time.
    pacer_.Restart();
    wasSuspended_ = true;
    return !world->quitRequested();
  }
  // The exchange clears the flag, so the world hears of each resume once, before its next step.
  if (std::exchange(wasSuspended_, false)) world->NoteResumed();
  world->SetFullscreenState(fullscreen());
  world->Step(pacer_.BeginFrame());
  // A negative value means no request is pending.
  if (const int on = world->TakeFullscreenRequest(); on >= 0 && bool(on) != fullscreen())
    SetFullscreen(on != 0);
  UpdateTextInput(world->input().textInput());
  DrawOverlay();
  if (screenshotRequested_) {
    // Cleared before saving, so a failed save is not retried every frame.
    screenshotRequested_ = false;
    const auto path = NextScreenshotPath();
    if (SaveScreenshotPng(path)) Debug::Log("screenshot saved to " + path.string());
  }
  // Screenshots the game asked for (ScreenCapture) during this frame.
  for (const auto& path : ScreenCapture::TakeRequests(*world))
    if (SaveScreenshotPng(path)) Debug::Log("screenshot saved to " + path.string());
  // Swapping comes after the screenshots because they read the back buffer, whose contents may be
  // lost once swapped.
  SwapBuffers();
  if (!hostPacesFrames()) {
    pacer_.WaitForFrameEnd(world->time().targetFrameRate > 0 ? world->time().targetFrameRate : 60);
  }
  return !world->quitRequested();
}

bool Window::SaveScreenshotPng(const std::filesystem::path& path) const {
  std::vector<Color32> pixels;
  if (!ReadPixels(pixels)) {
    Debug::LogError("screenshot: cannot read the frame back");
    return false;
  }
  return SavePng(path, drawableWidth(), drawableHeight(), pixels);
}

std::filesystem::path Window::NextScreenshotPath() const {
  const std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  const auto dir = DataDir() / "screenshots";
  for (;;) {
    // The counter keeps rising between calls, and names already on disk are passed over: if 1 and
    // 2 exist for this second, the result ends in -3.
    auto p = dir / ("crowdpull-" + std::string(stamp) + "-" + std::to_string(++screenshotCounter_) +
                    ".png");
    if (!std::filesystem::exists(p)) return p;
  }
}

}  // namespace engine
