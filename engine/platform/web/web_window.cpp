#include "engine/platform/web/web_window.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/readback.h"
#include "engine/services/vibrator.h"
#include "engine/storage/data_written.h"

// The page's side of what the window tells it.
EM_JS(void, cp_graphics_failed, (const char* why), {
  if (Module.onGraphicsFailed) Module.onGraphicsFailed(UTF8ToString(why));
});
// The whole page goes fullscreen (the canvas follows its CSS size). A browser grants it only
// within a few seconds of the player's tap, click or key; a finger still down has granted
// nothing yet (a touch counts once it lifts), so then the request waits for that moment.
EM_JS(void, cp_set_fullscreen, (int on), {
  function apply() {
    var page = document.documentElement;
    var done = on ? (page.requestFullscreen ? page.requestFullscreen({navigationUI : 'hide'})
                                            : Promise.reject(new Error('not offered')))
                  : (document.fullscreenElement ? document.exitFullscreen() : Promise.resolve());
    if (done && done.catch) {
      done.catch(function(e) { console.warn('window: the browser refused fullscreen: ' + e); });
    }
  }
  var granted = !on || !navigator.userActivation || navigator.userActivation.isActive;
  if (granted) return apply();
  var kinds = [ 'touchend', 'mouseup', 'keyup', 'click' ];
  function once() {
    kinds.forEach(function(kind) { window.removeEventListener(kind, once, true); });
    apply();
  }
  kinds.forEach(function(kind) { window.addEventListener(kind, once, true); });
});

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
// Slower than this, the drawing buffer shrinks (down to one pixel per CSS pixel).
constexpr double kLeastFramesPerSecond = 55;

// Copies the data folder to IndexedDB (Module.persistData in web/pre.js coalesces the copies).
void PersistData() {
  EM_ASM({
    if (Module.persistData) Module.persistData();
  });
}

// The page's vibration (a phone's browser): navigator.vibrate's pattern begins with a vibration,
// a request here with a wait, so a zero-length vibration goes first. Browsers without it stay
// still, and so does a page nobody has touched yet (the browser would refuse the call and log an
// error for each one, as it does for a run the built-in player plays).
EM_JS(void, PageVibrate, (const int* durations, int count), {
  if (!navigator.vibrate) return;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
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

// Both lambdas are evaluated at each event, so they follow whichever world is attached. Pointer
// asks for the target first, and no world can be attached before Create has measured the canvas,
// so Geometry never divides by the initial zero sizes.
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
    cp_graphics_failed(message.c_str());
    return nullptr;
  }
  window->MakeCurrent();
  window->UpdateDrawableSize();
  emscripten_set_visibilitychange_callback(window.get(), EM_TRUE, OnVisibility);
  emscripten_set_webglcontextlost_callback(kCanvas, window.get(), EM_TRUE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, window.get(), EM_TRUE, OnContextRestored);
  SetDataWrittenListener(PersistData);
  Vibrator::SetBackend(Vibrate);
  return window;
}

WebWindow::~WebWindow() {
  Detach();
  SetDataWrittenListener({});
  Vibrator::SetBackend({});
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebWindow::MakeCurrent() const { emscripten_webgl_make_context_current(context_); }

bool Window::RunsHeadlessWithoutWindow() { return false; }

void WebWindow::UpdateDrawableSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double ratio = emscripten_get_device_pixel_ratio();
  if (cssW != cssWidth_ || cssH != cssHeight_ || ratio != pixelRatio_) {
    renderScale_ = 1;  // a new size is drawn at full resolution first, for a second
    settledAt_ = emscripten_get_now() + 1000;
  }
  pixelRatio_ = ratio;
  cssWidth_ = cssW > 0 ? cssW : 1;
  cssHeight_ = cssH > 0 ? cssH : 1;
  const double maxPixels = EM_ASM_DOUBLE({ return Module.drawingPixelBound(); });
  double scale = ratio;
  if (maxPixels > 0 && cssWidth_ * cssHeight_ * scale * scale > maxPixels)
    scale = std::sqrt(maxPixels / (cssWidth_ * cssHeight_));
  scale = std::max(scale * renderScale_, std::min(scale, 1.0));
  const int w = std::max(1, int(std::lround(cssWidth_ * scale)));
  const int h = std::max(1, int(std::lround(cssHeight_ * scale)));
  if (w == drawableWidth_ && h == drawableHeight_) return;
  emscripten_set_canvas_element_size(kCanvas, w, h);
  drawableWidth_ = w;
  drawableHeight_ = h;
  if (World* world = attached()) world->SetScreenSize(w, h);
}

void WebWindow::WatchFrameTimes() {
  const double now = emscripten_get_now();
  const double interval = now - lastFrameAt_;
  lastFrameAt_ = now;
  const bool adaptive = EM_ASM_INT({ return Module.adaptiveResolution ? 1 : 0; }) != 0;
  // A pause (a hidden page, a stall while the page loads) says nothing of the drawing's cost.
  if (!adaptive || suspended() || interval <= 0 || interval > 1000 || now < settledAt_) {
    watchStart_ = now;
    framesTimed_ = 0;
    return;
  }
  ++framesTimed_;
  const double watched = now - watchStart_;
  if (watched < 500 || framesTimed_ < 3) return;
  const double mean = watched / framesTimed_;
  watchStart_ = now;
  framesTimed_ = 0;
  // Below 55 frames a second, and still above one pixel per CSS pixel: draw fewer pixels. (A
  // steady 60 Hz display averages 16.7 ms; a sharper picture is not worth a visibly slower one.)
  if (mean > 1000.0 / kLeastFramesPerSecond && drawableWidth_ > cssWidth_ * 1.01) {
    renderScale_ *= 0.85;
    settledAt_ = now + 250;  // the next frames show what the change did
  }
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
  if (std::exchange(contextRestored_, false)) RecreateGpuResources();
  WatchFrameTimes();
  UpdateDrawableSize();
}

void WebWindow::RecreateGpuResources() {
  gl::GlRenderer* renderer = this->renderer();
  if (!renderer) return;
  // The old objects died with the lost context: forgetting them only drops their names. Then
  // everything is made anew: programs, buffers, and the caches fill again as the frame draws.
  renderer->Shutdown();
  while (glGetError() != GL_NO_ERROR) {
  }
  if (!renderer->Init()) Debug::LogError("window: the graphics could not be made again");
  Debug::Log("window: the graphics were restored");
}

bool WebWindow::fullscreen() const {
  return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

void WebWindow::SetFullscreen(bool on) { cp_set_fullscreen(on ? 1 : 0); }

bool WebWindow::ReadPixels(std::vector<Color32>& out) const {
  MakeCurrent();
  return gl::ReadPixels(drawableWidth_, drawableHeight_, out);
}

EM_BOOL WebWindow::OnContextLost(int, const void*, void* user) {
  auto& window = *static_cast<WebWindow*>(user);
  window.contextLost_ = true;
  window.contextRestored_ = false;
  Debug::LogWarning("window: the graphics were lost; the game waits for them");
  EM_ASM({
    if (Module.onContextLost) Module.onContextLost();
  });
  PersistData();
  return EM_TRUE;  // prevented: the browser may restore the context
}

EM_BOOL WebWindow::OnContextRestored(int, const void*, void* user) {
  auto& window = *static_cast<WebWindow*>(user);
  window.contextLost_ = false;
  window.contextRestored_ = true;
  EM_ASM({
    if (Module.onContextRestored) Module.onContextRestored();
  });
  return EM_TRUE;
}

EM_BOOL WebWindow::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  auto& window = *static_cast<WebWindow*>(user);
  window.hidden_ = e->hidden;
  // A phone may end a hidden page without another word: keep what is written.
  if (e->hidden) PersistData();
  return EM_FALSE;
}

}  // namespace engine
