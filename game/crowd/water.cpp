/*
 * Start adopts the offset already set on the material, so the scroll carries on from there;
 * without a Renderer, FixedUpdate still advances the numbers but shows nothing.
 */
#include "game/crowd/water.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace crowdpull {

void Water::Start() {
  _renderer = GetComponent<Renderer>();
  if (!_renderer) return;
  const Vector2 offset = _renderer->material()->mainTextureOffset();
  CurrX = offset.x;
  CurrY = offset.y;
}

void Water::FixedUpdate() {
  CurrX += Time::deltaTime() * SpeedX;  // the step length inside a physics step
  CurrY -= Time::deltaTime() * SpeedY;
  if (_renderer) _renderer->material()->SetTextureOffset("_MainTex", Vector2(CurrX, CurrY));
}

}  // namespace crowdpull
