/*
 * Moves t back and forth between 0 and duration and writes t / duration as the label's alpha.
 */
#include "game/ui/blink_text.h"

namespace crowdpull {

void BlinkText::Start() {
  t = duration;
  text = go()->GetComponent<Text>();
}

void BlinkText::Update() {
  t += isAlphaDown ? -DT() : DT();
  if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
  if (text && duration != 0) text->color.a = t / duration;
}

}  // namespace crowdpull
