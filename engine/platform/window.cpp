#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/readback.h"
#include "engine/platform/rumble.h"
#include "engine/platform/window_overlay.h"
#include "engine/services/vibrator.h"
#include "engine/storage/data_dir.h"

namespace engine {

using Clock = std::chrono::steady_clock;

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Rumble rumble;
  Clock::time_point lastFrame = Clock::now();
  bool first = true;
  SDL_FingerID primaryFinger = 0;
  bool fingerDown = false;
  int screenshotCounter = 0;

  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

namespace {

bool Fail(std::string* error, const std::string& message) {
  Debug::LogError(message);
  if (error) *error = message;
  return false;
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

void RequestContext(bool core) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  if (core) SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

std::set<std::string> LoadedLibraries() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

// Keeps the libraries that starting video and making a context loaded (the GL driver and what
// it pulls in) until the process ends. Closing the last window would otherwise unload them
// together with the driver's global data, and the blocks it still owns would read as leaks to
// the leak checker, with no frames left to tell whose they are.
void PinLibrariesLoadedSince(const std::set<std::string>& before) {
  for (const std::string& name : LoadedLibraries()) {
    if (before.count(name)) continue;
    // Already loaded: this only marks it as never to be unloaded; the handle is not closed.
    if (!dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
      Debug::LogWarning("window: cannot keep " + name + " loaded: " + dlerror());
  }
}

// A software rasterizer (Mesa's llvmpipe, softpipe or swrast) bins every frame's triangles into
// tens of megabytes of small heap blocks and frees them when the frame is drawn. glibc gives
// the top of the heap back to the system on each free and the next frame faults every page in
// again, which costs about as much as the drawing. Keeping freed memory mapped avoids that.
void KeepHeapForSoftwareRasterizer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return;
  const bool software = std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                        std::strstr(renderer, "swrast");
  if (!software) return;
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  SetOverlay(nullptr);
  Detach();
  Vibrator::SetBackend({});
}

World* Window::attached() const { return rendererLifetime_.expired() ? nullptr : world_; }

gl::GlRenderer* Window::renderer() const {
  return rendererLifetime_.expired() ? nullptr : renderer_;
}

void Window::Detach() {
  if (World* w = attached()) w->SetPresenting(false);
  if (gl::GlRenderer* r = renderer()) {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    r->Shutdown();
  }
  renderer_ = nullptr;
  rendererLifetime_.reset();
  world_ = nullptr;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  const bool offscreen = options.offscreen || !HaveDisplay();
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const std::set<std::string> librariesBefore = LoadedLibraries();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(error, std::string("window: cannot start video") +
                    (offscreen ? " (offscreen driver)" : "") + ": " + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // Rumble is optional: a missing controller subsystem only loses vibration.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::LogWarning(std::string("window: no game controllers: ") + SDL_GetError());
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden || offscreen) flags |= SDL_WINDOW_HIDDEN;
  const int w = options.width > 0 ? options.width : 540;
  const int h = options.height > 0 ? options.height : 960;
  for (bool core : {true, false}) {
    RequestContext(core);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!impl->window) continue;
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context) break;
    SDL_DestroyWindow(impl->window);
    impl->window = nullptr;
  }
  if (!impl->window || !impl->context) {
    Fail(error, std::string("window: cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->window, impl->context);
  PinLibrariesLoadedSince(librariesBefore);
  if (epoxy_gl_version() < 33) {
    Fail(error, "window: OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10) + " is too old; 3.3 is needed");
    return nullptr;
  }
  KeepHeapForSoftwareRasterizer();
  if (options.vsync && !offscreen && SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);  // no adaptive vsync: plain vsync, or none where refused
  } else if (!options.vsync || offscreen) {
    SDL_GL_SetSwapInterval(0);
  }
  SDL_StartTextInput();
  std::unique_ptr<Window> window(new Window(std::move(impl)));
  window->offscreen_ = offscreen;
  window->UpdateDrawableSize();
  Vibrator::SetBackend(
      [rumble = &window->impl_->rumble](const std::vector<long>& d) { rumble->Play(d); });
  return window;
}

bool Window::Attach(World& world) {
  if (world_ != &world) Detach();
  world_ = &world;
  world.SetScreenSize(drawableWidth_, drawableHeight_);
  renderer_ = &world.System<gl::GlRenderer>();
  rendererLifetime_ = renderer_->lifetime();
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  const bool ready = renderer_->Init();
  world.SetPresenting(ready);
  return ready;
}

void Window::UpdateDrawableSize() {
  SDL_GL_GetDrawableSize(impl_->window, &drawableWidth_, &drawableHeight_);
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
    SDL_GetWindowSize(impl_->window, &drawableWidth_, &drawableHeight_);
  }
  if (World* w = attached()) w->SetScreenSize(drawableWidth_, drawableHeight_);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
  }
  UpdateDrawableSize();
}

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(&event);
  impl_->rumble.Update();
}

bool Window::SetOverlay(WindowOverlay* overlay) {
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  if (overlay_) overlay_->Stop();
  overlay_ = overlay && overlay->Start(impl_->window, impl_->context) ? overlay : nullptr;
  return overlay_ == overlay;
}

void Window::DrawOverlay() {
  World* world = attached();
  if (!overlay_ || !world) return;
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  overlay_->Draw(*world);
}

void Window::HandleEvent(const void* raw) {
  if (overlay_ && overlay_->TakeEvent(raw)) return;
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  World* world = attached();
  InputState* input = world ? &world->input() : nullptr;
  int winW = 1, winH = 1;
  SDL_GetWindowSize(impl_->window, &winW, &winH);
  const float sx = float(drawableWidth_) / float(std::max(winW, 1));
  const float sy = float(drawableHeight_) / float(std::max(winH, 1));
  auto mouse = [&](PointerAction action, int x, int y) {
    // Window units, origin top-left -> drawable pixels, origin bottom-left.
    if (input) input->QueuePointer(action, float(x) * sx, float(drawableHeight_) - float(y) * sy);
  };
  auto finger = [&](PointerAction action, const SDL_TouchFingerEvent& f) {
    if (input) {
      input->QueuePointer(action, f.x * float(drawableWidth_),
                          (1.0f - f.y) * float(drawableHeight_));
    }
  };
  switch (e.type) {
    case SDL_QUIT:
      if (world) world->RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        UpdateDrawableSize();
      }
      // Focus changes keep every state as it is: the game goes on where it was.
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, e.button.x,
            e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse(PointerAction::Move, e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
      if (impl_->fingerDown) break;  // only the first finger is the pointer
      impl_->fingerDown = true;
      impl_->primaryFinger = e.tfinger.fingerId;
      finger(PointerAction::Down, e.tfinger);
      break;
    case SDL_FINGERMOTION:
      if (impl_->fingerDown && e.tfinger.fingerId == impl_->primaryFinger)
        finger(PointerAction::Move, e.tfinger);
      break;
    case SDL_FINGERUP:
      if (impl_->fingerDown && e.tfinger.fingerId == impl_->primaryFinger) {
        impl_->fingerDown = false;
        finger(PointerAction::Up, e.tfinger);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen());
      if (down && e.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
      if (input)
        input->QueueKey(SDL_GetKeyName(e.key.keysym.sym), down ? KeyAction::Down : KeyAction::Up);
      break;
    }
    case SDL_TEXTINPUT:
      if (input) input->QueueText(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      impl_->rumble.Open(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      impl_->rumble.Close(e.cdevice.which);
      break;
    default:
      break;
  }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

bool Window::RunFrame() {
  World* world = attached();
  if (!world) return false;
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  PollEvents();
  const auto now = Clock::now();
  float dt =
      impl_->first ? 1.0f / 60.0f : std::chrono::duration<float>(now - impl_->lastFrame).count();
  impl_->first = false;
  impl_->lastFrame = now;
  world->Step(dt);
  DrawOverlay();
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    const auto path = NextScreenshotPath();
    if (SaveScreenshotPng(path)) Debug::Log("screenshot saved to " + path.string());
  }
  SwapBuffers();
  // Hold the frame rate: sleep out the rest of the frame (vsync may already have).
  const int fps = world->time().targetFrameRate > 0 ? world->time().targetFrameRate : 60;
  const auto frameEnd =
      now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
  return !world->quitRequested();
}

bool Window::ReadPixels(std::vector<Color32>& out) const {
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  return gl::ReadPixels(drawableWidth_, drawableHeight_, out);
}

bool Window::SaveScreenshotPng(const std::filesystem::path& path) const {
  std::vector<Color32> pixels;
  if (!ReadPixels(pixels)) {
    Debug::LogError("screenshot: cannot read the frame back");
    return false;
  }
  return SavePng(path, drawableWidth_, drawableHeight_, pixels);
}

std::filesystem::path Window::NextScreenshotPath() const {
  const std::time_t t = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  const auto dir = DataDir() / "screenshots";
  for (;;) {
    auto p = dir / ("crowdpull-" + std::string(stamp) + "-" +
                    std::to_string(++impl_->screenshotCounter) + ".png");
    if (!std::filesystem::exists(p)) return p;
  }
}

}  // namespace engine
