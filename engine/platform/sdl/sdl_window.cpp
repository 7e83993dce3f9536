/*
 * Runs the desktop window on SDL: creation, the event pump, fullscreen, the overlay, text input
 * and teardown. PollEvents drains SDL's queue through HandleEvent, where the window acts first,
 * the overlay may then take the event, and what is left goes to SdlInput with the attached world's
 * input. The cached drawable size links these parts: it feeds the world's screen size, the pointer
 * mapping and ReadPixels, so a size change has to go through UpdateDrawableSize.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/readback.h"
#include "engine/platform/sdl/sdl_gl_context.h"
#include "engine/platform/window_overlay.h"
#include "engine/services/vibrator.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  return SdlWindow::Create(options, error);
}

bool Window::RunsHeadlessWithoutWindow() { return true; }

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
  // Without a display the window is offscreen whatever the options say, and offscreen() reports
  // this result rather than the option.
  const bool offscreen = options.offscreen || !HaveDisplay();
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  if (!CreateGlWindow(options, offscreen, window->window_, window->context_, error)) {
    return nullptr;
  }
  window->offscreen_ = offscreen;
  window->UpdateDrawableSize();
  // The backend holds a pointer into this heap object, so handing on the unique_ptr keeps it
  // valid; the destructor clears it.
  Vibrator::SetBackend(
      [rumble = &window->rumble_](const std::vector<long>& d) { rumble->Play(d); });
  return window;
}

SdlWindow::~SdlWindow() {
  // The overlay was started with this window and context, so it stops while both still exist.
  if (window_) SetOverlay(nullptr);
  Detach();
  if (!window_) return;  // Create failed and undid what it had started
  Vibrator::SetBackend({});
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

void SdlWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

void SdlWindow::UpdateDrawableSize() {
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
    SDL_GetWindowSize(window_, &drawableWidth_, &drawableHeight_);
  }
  if (World* w = attached()) w->SetScreenSize(drawableWidth_, drawableHeight_);
}

bool SdlWindow::fullscreen() const {
  // SDL's desktop flag includes the plain fullscreen bit, so a nonzero mask means either kind.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
  }
  UpdateDrawableSize();
}

void SdlWindow::PollEvents() {
  MakeCurrent();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  rumble_.Update();
}

SdlInput::Geometry SdlWindow::Geometry() const {
  SdlInput::Geometry g;
  SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
  g.drawableWidth = drawableWidth_;
  g.drawableHeight = drawableHeight_;
  return g;
}

// Stops the old overlay before starting the new one. If Start fails, none remains and the result
// is false; passing null removes the overlay and returns true.
bool SdlWindow::SetOverlay(WindowOverlay* overlay) {
  MakeCurrent();
  if (overlay_) overlay_->Stop();
  overlay_ = overlay && overlay->Start(window_, context_) ? overlay : nullptr;
  return overlay_ == overlay;
}

void SdlWindow::DrawOverlay() {
  World* world = attached();
  if (!overlay_ || !world) return;
  MakeCurrent();
  overlay_->Draw(*world);
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
  // Comes before the overlay, so an overlay that takes events cannot block quitting, resizing or
  // F11.
  HandleWindowEvent(e);
  if (overlay_ && overlay_->TakeEvent(&e)) return;  // the overlay's, not the world's
  World* world = attached();
  input_.Handle(e, Geometry(), world ? &world->input() : nullptr);
}

void SdlWindow::HandleWindowEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (World* world = attached()) world->RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        UpdateDrawableSize();
      }
      // Focus changes keep every state as it is: the game goes on where it was.
      break;
    case SDL_KEYDOWN:
      // A held F11 would otherwise flip fullscreen at every key repeat.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen());
      if (e.key.keysym.sym == SDLK_F12) RequestScreenshot();
      break;
    case SDL_CONTROLLERDEVICEADDED:
      rumble_.Open(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      rumble_.Close(e.cdevice.which);
      break;
    default:
      break;
  }
}

void SdlWindow::UpdateTextInput(const TextInputRequest& request) {
  const bool on = request.wanted || overlay_ != nullptr;
  // SDL is called only on a change: starting from true, a first request with nothing wanted and no
  // overlay stops text input once, and the same request again returns here.
  if (on == textInputOn_) return;
  textInputOn_ = on;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

bool SdlWindow::ReadPixels(std::vector<Color32>& out) const {
  MakeCurrent();
  return gl::ReadPixels(drawableWidth_, drawableHeight_, out);
}

}  // namespace engine
