#pragma once
// SdlWindow: the desktop platform behind Window. An SDL2 window with an OpenGL 3.3 core context
// (a compatibility context where core is refused), its events split between the window itself
// (close, resize, F11, F12, game controllers coming and going) and SdlInput, and game-controller
// rumble as the vibrator's backend.

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/rumble.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/platform/window.h"

namespace engine {

class SdlWindow final : public Window {
 public:
  static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error);
  ~SdlWindow() override;

  void PollEvents() override;
  void SwapBuffers() override;

  int drawableWidth() const override { return drawableWidth_; }
  int drawableHeight() const override { return drawableHeight_; }
  bool offscreen() const override { return offscreen_; }
  bool fullscreen() const override;
  void SetFullscreen(bool on) override;
  bool ReadPixels(std::vector<Color32>& out) const override;
  bool SetOverlay(WindowOverlay* overlay) override;
  void DrawOverlay() override;

 protected:
  void MakeCurrent() const override;
  // SDL's text input follows the request; an overlay (the inspector) keeps it on.
  void UpdateTextInput(const TextInputRequest& request) override;

 private:
  SdlWindow() = default;
  void UpdateDrawableSize();
  void HandleEvent(const SDL_Event& event);
  // The events that concern the window rather than the world's input.
  void HandleWindowEvent(const SDL_Event& event);
  SdlInput::Geometry Geometry() const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  Rumble rumble_;
  SdlInput input_;
  WindowOverlay* overlay_ = nullptr;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool offscreen_ = false;
  bool textInputOn_ = true;  // SDL starts with text input on (CreateGlWindow)
};

}  // namespace engine
