/*
 * Turns numbers into label text through the A helpers, doing nothing without a label.
 */
#include "game/ui/format_txt.h"

#include "game/frame/a.h"

namespace crowdpull {

void FormatTxt::Data(float data) {
  if (txt) txt->SetText(A::Format(format, std::string("(data)"), data));
}

void HudTime::Data(float data) {
  if (txt) txt->SetText(A::TimeStr(data));
}

}  // namespace crowdpull
