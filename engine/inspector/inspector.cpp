/*
 * Runs a Dear ImGui context on an SDL window and decides, event by event, what the inspector keeps
 * from the game. Start sets up the context and its two backends, and Stop takes them down. In
 * between, TakeEvent feeds ImGui and notes picking presses, while Draw carries out a waiting pick,
 * builds the dock and renders it. Draw also stores the window rectangles and the keyboard wish, so
 * events are judged by the last drawn frame.
 */
#include "engine/inspector/inspector.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/inspector/collider_outlines.h"
#include "engine/inspector/scene_pick.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

PointerOwner::Action ActionOf(Uint32 type) {
  switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      return PointerOwner::Action::Down;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
      return PointerOwner::Action::Up;
    default:
      return PointerOwner::Action::Move;
  }
}

void Style() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 3;
  style.Colors[ImGuiCol_WindowBg].w = 0.92f;
}

}  // namespace

Inspector::~Inspector() { Stop(); }

void Inspector::SetVisible(bool visible) {
  // A pick still waiting when the inspector is hidden is dropped; otherwise it would be carried
  // out at an old position on the next showing.
  if (visible_ && !visible) {
    pointer_.Release();
    pickPending_ = pickHeld_ = false;
  }
  visible_ = visible;
  if (!visible_) pointer_.SetWindows({});
}

bool Inspector::Start(void* sdlWindow, void* glContext) {
  // Starting again replaces the running context; without one, Stop returns at once.
  Stop();
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the layout is the inspector's own; nothing is written to disk
  io.LogFilename = nullptr;
  // Without this font file ImGui uses its built-in font.
  if (std::filesystem::exists(kFont)) io.Fonts->AddFontFromFileTTF(kFont, 15.0f);
  Style();
  window_ = sdlWindow;
  if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext) ||
      !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Debug::LogError("inspector: cannot start Dear ImGui on this window");
    Stop();
    return false;
  }
  return true;
}

void Inspector::Stop() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  // A backend sets its user data when it starts, so after a Start that failed halfway just the
  // backends that came up are shut down. Both must go before the context they are attached to.
  if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
  if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
  context_ = nullptr;
  window_ = nullptr;
}

bool Inspector::TakeEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  // Handled before the visibility test, so F2 can also bring a hidden inspector back. The release
  // is taken too, and key repeats do not toggle again.
  if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_F2) {
    if (e.type == SDL_KEYDOWN && !e.key.repeat) SetVisible(!visible_);
    return true;
  }
  if (!visible_ || !context_) return false;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&e);
  TrackPointer(raw);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger events decide
      const Vector2 p(float(e.button.x), float(e.button.y));
      const bool left = e.button.button == SDL_BUTTON_LEFT;
      // The ray needs the world, which is not at hand here, so the press is stored and Draw picks
      // with it. A left press also sets pickHeld_, which keeps the moves and the release that
      // follow from the game.
      if (e.type == SDL_MOUSEBUTTONDOWN && !pointer_.Over(p) &&
          (e.button.button == SDL_BUTTON_RIGHT || (left && pickInView))) {
        pickPending_ = true;
        pickAt_ = p;
        pickHeld_ = left;
        return true;
      }
      if (left && pickHeld_) {  // the picking press's release
        pickHeld_ = false;
        return true;
      }
      if (!left) return pointer_.Over(p);
      return pointer_.Take(ActionOf(e.type), p);
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      if (pickHeld_) return true;
      return pointer_.Take(PointerOwner::Action::Move, {float(e.motion.x), float(e.motion.y)});
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      return pointer_.Over({float(x), float(y)});
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window: 0.5 across a window 1280 wide becomes 640,
      // the same units as the mouse.
      int w = 1, h = 1;
      SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
      return pointer_.Take(ActionOf(e.type), {e.tfinger.x * float(w), e.tfinger.y * float(h)});
    }
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      // This is the answer from the last Draw, so the key that arrives right after a click into a
      // text field is judged by the frame before it.
      return wantKeyboard_;
    default:
      // Key releases always reach the game, so no key it saw pressed stays held.
      return false;
  }
}

void Inspector::TrackPointer(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  // ImGui's order is left 0, right 1, middle 2. Further buttons count as middle, which keeps the
  // index inside the three-element arrays.
  auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      mouse_ = {float(e.motion.x), float(e.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouse_ = {float(e.button.x), float(e.button.y)};
      held_[button(e.button.button)] = pressed_[button(e.button.button)] = true;
      break;
    case SDL_MOUSEBUTTONUP:
      mouse_ = {float(e.button.x), float(e.button.y)};
      held_[button(e.button.button)] = false;
      break;
    default:
      break;
  }
}

void Inspector::FeedPointer() {
  auto* w = static_cast<SDL_Window*>(window_);
  // With focus (or the pointer over it) SDL knows the pointer, and the backend read it.
  if ((SDL_GetWindowFlags(w) & SDL_WINDOW_INPUT_FOCUS) || SDL_GetMouseFocus() == w) return;
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(mouse_.x, mouse_.y);
  for (int i = 0; i < 3; ++i) {
    io.MouseDown[i] = held_[i] || pressed_[i];  // a press and release between frames still clicks
    pressed_[i] = false;
  }
}

void Inspector::Draw(World& world) {
  // Recorded while hidden as well, so the graph already has its history when the inspector opens.
  // The unscaled time keeps pausing and speed changes out of it.
  frameTimes_.Add(world.time().unscaledDeltaTime);
  // A script's F2 reaches the world's input rather than the window's events.
  if (world.input().keyDown("F2")) SetVisible(!visible_);
  if (!visible_ || !context_) return;
  // Picking comes before the outlines and the dock, so a new selection shows in this same frame.
  if (pickPending_) Pick(world);
  if (drawColliders) DrawColliderOutlines(world);
  DrawSelectionOutline(selected_.get());

  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // Must stand between the two calls: the SDL backend writes its own pointer state first, and
  // ImGui's NewFrame then reads what is there.
  FeedPointer();
  ImGui::NewFrame();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Emptied for the new frame, so Spot gives null for a control that this frame does not draw.
  drawn_.clear();
  spots_.clear();
  DrawDock(world, {display.x, display.y});
  ImGui::EndFrame();
  NoteWindows();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  pointer_.SetWindows(drawn_);
  const ImGuiIO& io = ImGui::GetIO();
  wantKeyboard_ = io.WantCaptureKeyboard || io.WantTextInput;
}

void Inspector::Pick(World& world) {
  pickPending_ = false;
  Ray ray;
  // Without a ray the old selection stays. With a ray that meets no object, a null result clears
  // the selection and no reveal is asked for.
  if (!ViewRay(world, pickAt_.x, pickAt_.y, ray)) return;
  selected_ = PickObject(world, ray);
  reveal_ = selected_.get() != nullptr;
}

void Inspector::SetSearch(std::string_view text) {
  // Text beyond 127 bytes is cut off, which leaves room for the terminating zero.
  const std::size_t n = std::min(text.size(), sizeof search_ - 1);
  text.copy(search_, n);
  search_[n] = '\0';
}

const Rect* Inspector::Spot(std::string_view key) const {
  const auto it = spots_.find(key);
  return it == spots_.end() ? nullptr : &it->second;
}

void Inspector::NoteSpot(std::string key) {
  const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
  spots_[std::move(key)] = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void Inspector::NoteWindows() {
  // Every window Dear ImGui drew this frame, in the order it made them (the dock comes first).
  for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->Active && !w->Hidden && !(w->Flags & ImGuiWindowFlags_ChildWindow))
      drawn_.push_back(Rect(w->Pos.x, w->Pos.y, w->Size.x, w->Size.y));
}

}  // namespace engine
