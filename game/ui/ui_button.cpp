/*
 * Routes a press to the canvas controller, the replay call or the developer panel, as type says.
 * Panel calls pass through small templates, so the switch can name an operation the panel type
 * does not have.
 */
#include "game/ui/ui_button.h"

#include "game/devtools/game_settings.h"
#include "game/frame/a.h"
#include "game/sound/sfx.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {
namespace {

// The developer panel's operations, where this build's panel offers them.
template <class S>
void PanelSettings(S* gs) {
  // The check depends on the template parameter, so a missing member makes it false and the call
  // is dropped at compile time. Outside a template the same missing member would be an error.
  if constexpr (requires { gs->Settings(); }) gs->Settings();
}
template <class S>
void PanelSave(S* gs) {
  if constexpr (requires { gs->Save(); }) gs->Save();
}
template <class S>
void PanelDone(S* gs) {
  if constexpr (requires { gs->Done(); }) gs->Done();
}
template <class S>
void PanelClear(S* gs) {
  if constexpr (requires { gs->Clear(); }) gs->Clear();
}

}  // namespace

void UIButton::Click() {
  switch (type) {
    case UIButtonType::Pause:
      A::CC()->Pause(0);
      break;
    case UIButtonType::Settings:
      PanelSettings(A::GS());
      break;
    case UIButtonType::Replay:
      A::Replay(0);
      break;
    case UIButtonType::Resume:
      A::CC()->Resume(0);
      break;
    case UIButtonType::Play:
      A::CC()->Play();
      break;
    case UIButtonType::Save:
      PanelSave(A::GS());
      break;
    case UIButtonType::Done:
      PanelDone(A::GS());
      break;
    case UIButtonType::Clear:
      PanelClear(A::GS());
      break;
  }
}

void UIButton::OnPointerDown(const PointerEventData& e) {
  if (e.button != 0) return;
  // The sound belongs to the press; calling Click() directly runs the operation without it.
  PlaySfx(Sfx::Click);
  Click();
}

}  // namespace crowdpull
