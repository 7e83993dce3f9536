/*
 * Tests for the editor once, in Awake, and otherwise deactivates the whole object.
 */
#include "game/devtools/editor_only.h"

namespace crowdpull {

void EditorOnly::Awake() {
  if (!World::Current().isEditor()) go()->SetActive(false);
}

}  // namespace crowdpull
