/*
 * Checks the game state, then the keys, then the name field's focus, and starts the run only past
 * all three. A scene without a name field counts as unfocused.
 */
#include "game/ui/start_keys.h"

#include "engine/core/input.h"
#include "engine/ui/input_field.h"
#include "game/frame/a.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {

void StartKeys::Update() {
  if (!IsStarting()) return;
  const bool key = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") ||
                   Input::GetKeyDown("Space");
  if (!key) return;
  CanvasController* cc = A::CC();
  if (InputField* field = cc->playerNameInp.get(); field && field->isFocused()) return;
  cc->Play();
}

}  // namespace crowdpull
