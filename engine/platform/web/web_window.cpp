#include "engine/platform/web/web_window.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/readback.h"
#include "engine/services/vibrator.h"
#include "engine/storage/data_written.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

// Copies the data folder to IndexedDB (Module.persistData in web/pre.js coalesces the copies).
void PersistData() {
  EM_ASM({
    if (Module.persistData) Module.persistData();
  });
}

// The page's vibration (a phone's browser): navigator.vibrate's pattern begins with a vibration,
// a request here with a wait, so a zero-length vibration goes first. Browsers without it (or
// that refuse it before the first tap) simply stay still.
EM_JS(void, PageVibrate, (const int* durations, int count), {
  if (!navigator.vibrate) return;
  var pattern = [0];
  for (var i = 0; i < count; ++i) pattern.push(HEAP32[(durations >> 2) + i]);
  try {
    navigator.vibrate(pattern);
  } catch (e) {
  }
});

void Vibrate(const std::vector<long>& durations) {
  const std::vector<int> pattern(durations.begin(), durations.end());
  PageVibrate(pattern.data(), int(pattern.size()));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  return WebWindow::Create(options, error);
}

WebWindow::WebWindow()
    : input_([this] { return attached() ? &attached()->input() : nullptr; },
             [this] { return Geometry(); }) {}

std::unique_ptr<WebWindow> WebWindow::Create(const WindowOptions&, std::string* error) {
  std::unique_ptr<WebWindow> window(new WebWindow());
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // as on the desktop
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  window->context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (window->context_ <= 0) {
    const std::string message = "window: this browser offers no WebGL2 context (error " +
                                std::to_string(window->context_) + ")";
    Debug::LogError(message);
    if (error) *error = message;
    return nullptr;
  }
  window->MakeCurrent();
  window->UpdateDrawableSize();
  emscripten_set_visibilitychange_callback(window.get(), EM_TRUE, OnVisibility);
  SetDataWrittenListener(PersistData);
  Vibrator::SetBackend(Vibrate);
  return window;
}

WebWindow::~WebWindow() {
  Detach();
  SetDataWrittenListener({});
  Vibrator::SetBackend({});
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebWindow::MakeCurrent() const { emscripten_webgl_make_context_current(context_); }

void WebWindow::UpdateDrawableSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int w = std::max(1, int(std::lround(cssW * ratio)));
  const int h = std::max(1, int(std::lround(cssH * ratio)));
  cssWidth_ = cssW > 0 ? cssW : w;
  cssHeight_ = cssH > 0 ? cssH : h;
  if (w == drawableWidth_ && h == drawableHeight_) return;
  emscripten_set_canvas_element_size(kCanvas, w, h);
  drawableWidth_ = w;
  drawableHeight_ = h;
  if (World* world = attached()) world->SetScreenSize(w, h);
}

WebInput::Geometry WebWindow::Geometry() const {
  WebInput::Geometry g;
  g.scaleX = float(drawableWidth_ / cssWidth_);
  g.scaleY = float(drawableHeight_ / cssHeight_);
  g.drawableHeight = drawableHeight_;
  return g;
}

void WebWindow::PollEvents() {
  // The page delivers events between frames (WebInput queues them as they come); what is left
  // is to follow the canvas's size, which the page's layout may change at any time.
  MakeCurrent();
  UpdateDrawableSize();
}

bool WebWindow::fullscreen() const {
  EmscriptenFullscreenChangeEvent state;
  return emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS &&
         state.isFullscreen;
}

void WebWindow::SetFullscreen(bool on) {
  // Browsers grant fullscreen only inside a user's key or pointer handler: deferred until then.
  const EMSCRIPTEN_RESULT result =
      on ? emscripten_request_fullscreen(kCanvas, EM_TRUE) : emscripten_exit_fullscreen();
  if (result != EMSCRIPTEN_RESULT_SUCCESS && result != EMSCRIPTEN_RESULT_DEFERRED) {
    Debug::LogWarning("window: the browser refused to change fullscreen");
  }
}

bool WebWindow::ReadPixels(std::vector<Color32>& out) const {
  MakeCurrent();
  return gl::ReadPixels(drawableWidth_, drawableHeight_, out);
}

EM_BOOL WebWindow::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  auto& window = *static_cast<WebWindow*>(user);
  window.hidden_ = e->hidden;
  // A phone may end a hidden page without another word: keep what is written.
  if (e->hidden) PersistData();
  return EM_FALSE;
}

}  // namespace engine
