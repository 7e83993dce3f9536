#pragma once
// Art helpers of the fight and ground templates: UI elements, the procedural emoji faces and the
// tap meter's zone strip (their boxes are the kit's blocks, content/kit/blocks.h).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/math.h"

namespace engine {
class Material;
class Mesh;
class Sprite;
class Texture2D;
}  // namespace engine

namespace crowdpull::content::fight_art {

// A UI child with a RectTransform anchored at the parent's centre.
engine::SceneObject* UiPart(engine::Transform* parent, std::string_view name,
                            engine::Vector2 position, engine::Vector2 size);

// The nine emoji faces: [0] falling, [1..5] the weaker side's, [6..8] the stronger side's.
const std::vector<std::shared_ptr<engine::Sprite>>& EmojiSprites();
// A sprite of one colour (UI images tinted by their colour).
std::shared_ptr<engine::Sprite> WhiteSprite();
// The tap meter's strip: red ends, yellow middles, a green centre, in the rating thresholds'
// proportions (centre within 0.2 of the half width, middle within 0.6).
std::shared_ptr<engine::Sprite> ZoneStrip();
// A downward arrow for the meter's pointer.
std::shared_ptr<engine::Sprite> ArrowSprite();
// A small stick figure pulling a rope, for the meter's figures.
std::shared_ptr<engine::Sprite> FigureSprite();

}  // namespace crowdpull::content::fight_art
