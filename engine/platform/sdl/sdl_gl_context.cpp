#include "engine/platform/sdl/sdl_gl_context.h"

#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {

namespace {

bool Fail(std::string* error, const std::string& message) {
  Debug::LogError(message);
  if (error) *error = message;
  return false;
}

void RequestContext(bool core, int samples) {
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
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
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
bool SoftwareRasterizer();

void KeepHeapForSoftwareRasterizer() {
  if (!SoftwareRasterizer()) return;
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

bool SoftwareRasterizer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                      std::strstr(renderer, "swrast"));
}

// Makes the window with a core context, or a compatibility one where core is refused, with
// `samples` per pixel (or none where the driver refuses them).
bool MakeWindowAndContext(const WindowOptions& options, bool offscreen, int samples,
                          SDL_Window*& window, SDL_GLContext& context) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden || offscreen) flags |= SDL_WINDOW_HIDDEN;
  const int w = options.width > 0 ? options.width : 540;
  const int h = options.height > 0 ? options.height : 960;
  for (int tried : {samples, 0}) {
    for (bool core : {true, false}) {
      RequestContext(core, tried);
      window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, flags);
      if (!window) continue;
      context = SDL_GL_CreateContext(window);
      if (context) {
        if (tried < samples)
          Debug::LogWarning("window: no multisampling (" + std::to_string(samples) +
                            " samples asked for); edges are not smoothed");
        return true;
      }
      SDL_DestroyWindow(window);
      window = nullptr;
    }
    if (samples == 0) break;
  }
  return false;
}

// A window on a display whose driver turns out to be a software rasteriser is made again with
// `softwareSamples`, so that its frames keep to the frame rate. (Offscreen windows are not made
// twice: they draw pictures, and a second context would leave the first one's driver blocks
// behind for the leak checker.)
bool MakeDrawingWindow(const WindowOptions& options, bool offscreen, SDL_Window*& window,
                       SDL_GLContext& context) {
  const int samples = std::max(options.samples, 0);
  if (!MakeWindowAndContext(options, offscreen, samples, window, context)) return false;
  SDL_GL_MakeCurrent(window, context);
  const int software = std::max(options.softwareSamples, 0);
  if (offscreen || software >= samples || !SoftwareRasterizer()) return true;
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  Debug::Log("window: software rasteriser: " + std::to_string(software) +
             " samples per pixel, to keep the frame rate");
  return MakeWindowAndContext(options, offscreen, software, window, context);
}

void SetSwapInterval(const WindowOptions& options, bool offscreen) {
  if (options.vsync && !offscreen && SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);  // no adaptive vsync: plain vsync, or none where refused
  } else if (!options.vsync || offscreen) {
    SDL_GL_SetSwapInterval(0);
  }
}

}  // namespace

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

bool CreateGlWindow(const WindowOptions& options, bool offscreen, SDL_Window*& window,
                    SDL_GLContext& context, std::string* error) {
  window = nullptr;
  context = nullptr;
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const std::set<std::string> librariesBefore = LoadedLibraries();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Fail(error, std::string("window: cannot start video") +
                           (offscreen ? " (offscreen driver)" : "") + ": " + SDL_GetError());
  }
  auto undo = [&] {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  };
  // Rumble is optional: a missing controller subsystem only loses vibration.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::LogWarning(std::string("window: no game controllers: ") + SDL_GetError());
  }
  if (!MakeDrawingWindow(options, offscreen, window, context)) {
    Fail(error, std::string("window: cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    undo();
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  PinLibrariesLoadedSince(librariesBefore);
  if (epoxy_gl_version() < 33) {
    Fail(error, "window: OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                    std::to_string(epoxy_gl_version() % 10) + " is too old; 3.3 is needed");
    undo();
    return false;
  }
  KeepHeapForSoftwareRasterizer();
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  if (samples > 0) glEnable(GL_MULTISAMPLE);
  SetSwapInterval(options, offscreen);
  SDL_StartTextInput();
  return true;
}

}  // namespace engine
