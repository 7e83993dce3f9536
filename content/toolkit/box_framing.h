#pragma once
// Framing a few boxes with a perspective camera: the camera turned to a pitch and a yaw, backed
// off just far enough (and slid sideways and up) that every corner of the boxes shows on screen,
// with bands at the top and the bottom of the screen kept free for text and pictures.

#include <vector>

#include "content/kit/blocks.h"
#include "engine/math/math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace crowdpull::content::toolkit {

struct Framing {
  float pitch = 40, yaw = 0;  // degrees
  float top = 0, bottom = 0;  // fractions of the screen's height kept free
  float margin = 0.04f;       // a fraction of the distance added, so no corner touches the edge
};

// Places the camera's object; does nothing for an empty list or a screen with no room left.
void FrameBoxes(engine::Camera& cam, const std::vector<kit::Box>& boxes, const Framing& f);

}  // namespace crowdpull::content::toolkit
