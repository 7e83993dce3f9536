#pragma once
// The HUD's number labels. FormatTxt shows one number through a format whose "(data)" stands
// for it (or that gets the number appended when it has no placeholder); HudTime shows seconds
// as mm:ss.

#include <string>

#include "engine/ui/text.h"
#include "game/frame/mb.h"

namespace crowdpull {

class FormatTxt : public MB {
 public:
  Ref<Text> txt;
  std::string format = "(data)";

  void Data(float data);
};

class HudTime : public MB {
 public:
  Ref<Text> txt;

  // Whole seconds (rounded down) as two-digit minutes and seconds; hours are not shown.
  void Data(float data);
};

}  // namespace crowdpull
