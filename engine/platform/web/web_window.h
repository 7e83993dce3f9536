#pragma once
// WebWindow: the browser platform behind Window. The page's canvas (#canvas) with a WebGL2
// context, sized to the canvas's CSS box at the device's pixel ratio; its mouse, touch and
// keyboard events through WebInput (F11 and F12 stay the browser's: its own fullscreen and
// developer tools), text fields through a hidden input that opens a phone's keyboard; a hidden page
// suspends the run (no frames step while it is hidden, and the time away is not frame time). The
// browser paces the frames. Writes under the data folder are copied to IndexedDB (see web/pre.js)
// as soon as they are made.
//
// The drawing buffer: the canvas's CSS size times the pixel ratio, at most Module.maxDrawingPixels
// pixels (2.3 million unless the page says otherwise; 0 for no bound), the CSS size unchanged.
// While frames come slower than 50 a second (measured over half a second) the buffer shrinks
// step by step, down to one pixel per CSS pixel (Module.adaptiveResolution = false keeps it); a
// new canvas size starts again at full. An explicit bound under the CSS size is kept to.
//
// A lost WebGL context (a phone reclaiming the GPU of a page in the background) suspends the run
// like a hidden page; the loss is prevented from being final, and when the browser restores the
// context every GPU resource is made again and the frame is drawn as before. The page hears of
// both (Module.onContextLost, Module.onContextRestored), and of a context that cannot be made at
// all (Module.onGraphicsFailed).

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/web/web_input.h"
#include "engine/platform/window.h"

namespace engine {

class WebWindow final : public Window {
 public:
  static std::unique_ptr<WebWindow> Create(const WindowOptions& options, std::string* error);
  ~WebWindow() override;

  void PollEvents() override;
  void SwapBuffers() override {}  // the browser shows the frame when the callback returns

  int drawableWidth() const override { return drawableWidth_; }
  int drawableHeight() const override { return drawableHeight_; }
  bool offscreen() const override { return false; }
  bool fullscreen() const override;
  void SetFullscreen(bool on) override;
  bool ReadPixels(std::vector<Color32>& out) const override;
  // Overlays (the inspector) run on the desktop's SDL window only: none starts here.
  bool SetOverlay(WindowOverlay* overlay) override { return overlay == nullptr; }
  void DrawOverlay() override {}

 protected:
  void MakeCurrent() const override;
  bool suspended() const override { return hidden_ || contextLost_; }
  bool hostPacesFrames() const override { return true; }
  void UpdateTextInput(const TextInputRequest& request) override {
    input_.textEntry().Update(request);
  }

 private:
  WebWindow();
  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user);
  static EM_BOOL OnContextLost(int, const void*, void* user);
  static EM_BOOL OnContextRestored(int, const void*, void* user);
  // Matches the canvas's backing store to its CSS size times the pixel ratio, within the bound.
  void UpdateDrawableSize();
  // Lowers renderScale_ while frames are slow (see the class comment).
  void WatchFrameTimes();
  // Builds the renderer's GPU resources again in a restored context.
  void RecreateGpuResources();
  WebInput::Geometry Geometry() const;

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  WebInput input_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  double cssWidth_ = 0, cssHeight_ = 0;
  double pixelRatio_ = 0;
  bool hidden_ = false;
  bool contextLost_ = false, contextRestored_ = false;
  // The share of the bounded pixel ratio drawn at, and the frame-time watch behind it.
  double renderScale_ = 1;
  double lastFrameAt_ = 0, watchStart_ = 0, settledAt_ = 0;  // ms (emscripten_get_now)
  int framesTimed_ = 0;                                      // frames since watchStart_
};

}  // namespace engine
