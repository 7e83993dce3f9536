#pragma once
// Window: the desktop platform. An SDL2 window with an OpenGL 3.3 core context, its events fed
// into a world's input, the GL renderer attached to that world, frame pacing, fullscreen (F11),
// screenshots (F12, into <data dir>/screenshots) and game-controller rumble for the vibrator.
//
// With `offscreen` (or when there is no display) it renders through SDL's offscreen video
// driver: no window appears, yet drawing, read-back and screenshots work the same.
//
// Failures (no display, no GL context) are reported by Create returning null with the reason in
// the log and in `error`; the caller then runs headless.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class World;
class WindowOverlay;
namespace gl {
class GlRenderer;
}

struct WindowOptions {
  std::string title = "crowdpull";
  int width = 540;  // window size in screen units (drawable pixels may be more on high DPI)
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  bool offscreen = false;  // render without a display
  bool hidden = false;     // create the window without showing it
};

class Window {
 public:
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes `world` the one this window feeds and draws: sets its screen size and adds and starts
  // its GL renderer (false when the renderer cannot start). Detaches the previous world first.
  bool Attach(World& world);
  // Frees the attached world's GPU resources and forgets it. Call before destroying a world
  // the window should outlive (otherwise its GPU objects stay until the window goes).
  void Detach();
  gl::GlRenderer* renderer() const;

  // Moves SDL's events into the attached world's input; a close request asks the world to quit.
  void PollEvents();
  // One whole frame: events, the world's frame (which draws), pending screenshot, buffer swap,
  // then a sleep that holds the frame rate to the world's target (60 when it sets none).
  // Returns false once the world wants to quit.
  bool RunFrame();
  void SwapBuffers();

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  bool offscreen() const { return offscreen_; }
  bool fullscreen() const;
  void SetFullscreen(bool on);

  // A view drawn over each frame that sees the events first (not owned; null removes it). It is
  // started here and stopped when replaced, removed or when the window goes.
  bool SetOverlay(WindowOverlay* overlay);
  // Draws the overlay over the frame just drawn (RunFrame does this itself).
  void DrawOverlay();

  // The back buffer's pixels, rows from the bottom.
  bool ReadPixels(std::vector<Color32>& out) const;
  // Writes the back buffer as a PNG (creating folders as needed); false, with the reason in the
  // log, when it cannot.
  bool SaveScreenshotPng(const std::filesystem::path& path) const;
  // F12 saves here: <data dir>/screenshots/crowdpull-<date>-<n>.png.
  std::filesystem::path NextScreenshotPath() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  // The attached world while it lives (its renderer going tells that it went).
  World* attached() const;
  void UpdateDrawableSize();
  void HandleEvent(const void* event);

  std::unique_ptr<Impl> impl_;
  World* world_ = nullptr;
  gl::GlRenderer* renderer_ = nullptr;
  WindowOverlay* overlay_ = nullptr;
  std::weak_ptr<const int> rendererLifetime_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool offscreen_ = false;
  bool screenshotRequested_ = false;
};

// Saves width × height pixels given bottom row first as a PNG; false with a log entry on failure.
bool SavePng(const std::filesystem::path& path, int width, int height,
             const std::vector<Color32>& bottomUpPixels);

}  // namespace engine
