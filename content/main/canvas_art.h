#pragma once
// The art of the screens of "Main", drawn in code: a rounded panel and button face (nine-sliced),
// a round dot, the pause and play symbols, the sound switch's speaker, the fullscreen switch's
// corners and the pointing hand of the tutorial.

#include <memory>

#include "engine/render/sprite.h"

namespace crowdpull::content {

struct CanvasArt {
  std::shared_ptr<engine::Sprite> rounded;          // white rounded rectangle, sliced borders
  std::shared_ptr<engine::Sprite> dot;              // white disc
  std::shared_ptr<engine::Sprite> ring;             // white ring
  std::shared_ptr<engine::Sprite> pause;            // two white bars
  std::shared_ptr<engine::Sprite> hand;             // a pointing hand, white with a dark outline
  std::shared_ptr<engine::Sprite> soundOn;          // a white speaker with two waves
  std::shared_ptr<engine::Sprite> soundOff;         // a white speaker with a cross
  std::shared_ptr<engine::Sprite> fullscreenEnter;  // four white corners pointing out
  std::shared_ptr<engine::Sprite> fullscreenLeave;  // four white corners pointing in
};

// Made once and shared by every copy of the scene.
const CanvasArt& GetCanvasArt();

}  // namespace crowdpull::content
