#pragma once
// Window: the platform seam. What the app and the demos talk to, whatever the platform: a window
// with a GL context that feeds its events into one world's input, draws that world with the GL
// renderer, and runs whole frames at the world's target rate. F11 toggles fullscreen, F12 saves a
// screenshot into <data dir>/screenshots.
//
// Window::Create makes the platform's window; on the desktop that is SDL2 with an OpenGL 3.3 core
// context (engine/platform/sdl). With `offscreen` (or when there is no display) it renders
// through SDL's offscreen video driver: no window appears, yet drawing, read-back and
// screenshots work the same.
//
// Failures (no display, no GL context) are reported by Create returning null with the reason in
// the log and in `error`; the caller then runs headless where the platform can
// (RunsHeadlessWithoutWindow: the desktop can, a browser page cannot).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text_input.h"
#include "engine/math/color.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/png.h"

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
  int samples = 0;         // multisampling: samples per pixel (smooth edges); 0 for none
  // Samples per pixel for a window on a display whose driver is a software rasteriser. A frame
  // of "Main" at 540x960 takes 1.4 to 2 times as long there with four samples as without
  // (bench/main_drawn), beyond a 60 Hz frame, so by default such a window goes without.
  // Offscreen windows (screenshots, tests, benchmarks) keep `samples`.
  int softwareSamples = 0;
  bool hidden = false;  // create the window without showing it
};

class Window {
 public:
  // The platform's window, or null (with the reason in the log and in `error`).
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
  // Whether a played launch may go on headless when no window opens. A page has nothing to run
  // a headless game on but its own thread, which the page would hang on.
  static bool RunsHeadlessWithoutWindow();
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes `world` the one this window feeds and draws: sets its screen size and starts its GL
  // renderer (false when the renderer cannot start). Detaches the previous world first.
  bool Attach(World& world);
  // Frees the attached world's GPU resources and forgets it. Call before destroying a world
  // the window should outlive (otherwise its GPU objects stay until the window goes).
  void Detach();
  // The attached world while it lives (its renderer going tells that it went), and its renderer.
  World* attached() const { return rendererLifetime_.expired() ? nullptr : world_; }
  gl::GlRenderer* renderer() const { return rendererLifetime_.expired() ? nullptr : renderer_; }

  // Moves the platform's events into the attached world's input; a close request asks the world
  // to quit.
  virtual void PollEvents() = 0;
  virtual void SwapBuffers() = 0;

  virtual int drawableWidth() const = 0;
  virtual int drawableHeight() const = 0;
  virtual bool offscreen() const = 0;
  virtual bool fullscreen() const = 0;
  virtual void SetFullscreen(bool on) = 0;
  // The back buffer's pixels, rows from the bottom.
  virtual bool ReadPixels(std::vector<Color32>& out) const = 0;

  // A view drawn over each frame that sees the events first (not owned; null removes it). It is
  // started here and stopped when replaced, removed or when the window goes; false when it
  // cannot start (the window then has none).
  virtual bool SetOverlay(WindowOverlay* overlay) = 0;
  // Draws the overlay over the frame just drawn (RunFrame does this itself).
  virtual void DrawOverlay() = 0;

  // One whole frame: events, the world's frame (which draws), pending screenshot, buffer swap,
  // then a wait that holds the frame rate to the world's target (60 when it sets none). While
  // the platform says it is suspended only events are read, and the time spent suspended does
  // not count as frame time. Returns false once the world wants to quit.
  bool RunFrame();

  // Writes the back buffer as a PNG (creating folders as needed); false, with the reason in the
  // log, when it cannot.
  bool SaveScreenshotPng(const std::filesystem::path& path) const;
  // F12 saves here: <data dir>/screenshots/crowdpull-<date>-<n>.png.
  std::filesystem::path NextScreenshotPath() const;
  // Saves a screenshot at the end of the next whole frame.
  void RequestScreenshot() { screenshotRequested_ = true; }

 protected:
  Window() = default;
  // True while the platform holds the game still (a browser page that is hidden).
  virtual bool suspended() const { return false; }
  // True when the host paces frames itself (a browser's animation frames): no wait then.
  virtual bool hostPacesFrames() const { return false; }
  // What the world asked of text entry in the frame just run (RunFrame passes it on after each
  // frame): while it is wanted the platform takes typed text, and a phone shows its keyboard.
  virtual void UpdateTextInput(const TextInputRequest& request) = 0;
  // Makes this window's GL context the current one.
  virtual void MakeCurrent() const = 0;

 private:
  World* world_ = nullptr;
  gl::GlRenderer* renderer_ = nullptr;
  std::weak_ptr<const int> rendererLifetime_;
  FramePacer pacer_;
  bool screenshotRequested_ = false;
  bool wasSuspended_ = false;
  mutable int screenshotCounter_ = 0;
};

}  // namespace engine
