#pragma once
// Small builders for the screens of "Main": rectangles, labels, panels and buttons in canvas
// units of a canvas scaled to a 960-unit-tall screen.

#include <functional>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/format_txt.h"
#include "game/ui/ui_button.h"

namespace crowdpull::content::widgets {

using engine::Color;
using engine::Vector2;

inline const Color kCard{0.11f, 0.14f, 0.24f, 0.94f};
inline const Color kGreen{0.22f, 0.75f, 0.36f, 1};
inline const Color kBlue{0.2f, 0.55f, 1, 1};
inline const Color kGold{1, 0.82f, 0.25f, 1};
inline const Color kRed{1, 0.38f, 0.33f, 1};
inline const Color kPill{0.05f, 0.08f, 0.18f, 0.6f};  // dark backing of HUD parts and captions

// A child object placed by one anchor point (anchor = pivot unless given).
engine::RectTransform* Place(engine::SceneObject* o, Vector2 anchor, Vector2 pos, Vector2 size);
engine::RectTransform* Place(engine::SceneObject* o, Vector2 anchor, Vector2 pivot, Vector2 pos,
                             Vector2 size);
engine::SceneObject* Child(engine::Transform* parent, std::string_view name, Vector2 anchor,
                           Vector2 pos, Vector2 size);
// A child filling its parent.
engine::SceneObject* Fill(engine::Transform* parent, std::string_view name);

// A label that ignores the pointer, with a soft shadow so it reads over the 3-D scene.
engine::Text* Label(engine::Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                    Vector2 size, int fontSize, std::string_view text = {},
                    Color color = Color::white(), bool bold = true);
// A big bold caption with a dark outline, so it stands out over the white track as well.
engine::Text* Title(engine::Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                    Vector2 size, int fontSize, std::string_view text, Color color);
FormatTxt* Format(engine::Text* label, std::string_view format);
// Makes `label` blink (fading out and in over twice `duration`) over a steady copy of itself at
// kBlinkFloor of its opacity, so the text never fades out of sight.
inline constexpr float kBlinkFloor = 0.45f;
engine::Text* Blinking(engine::Text* label, float duration);

engine::Image* Backdrop(engine::SceneObject* o, Color color);
engine::Image* Rounded(engine::SceneObject* o, Color color);

// A rounded button with a caption that calls `type` when pressed.
engine::SceneObject* Button(engine::Transform* parent, std::string_view name, Vector2 anchor,
                            Vector2 pos, Vector2 size, Color color, std::string_view caption,
                            UIButtonType type);
// The same calling `onClick` when clicked (pressed and released on it): a scene's own action.
engine::SceneObject* Button(engine::Transform* parent, std::string_view name, Vector2 anchor,
                            Vector2 pos, Vector2 size, Color color, std::string_view caption,
                            std::function<void()> onClick);
// A rounded button with a speaker icon that switches all sound on and off.
engine::SceneObject* SoundSwitch(engine::Transform* parent, std::string_view name, Vector2 anchor,
                                 Vector2 pos, Vector2 size, Color color);
// A rounded button with corner marks that switches fullscreen on and off.
engine::SceneObject* FullscreenSwitch(engine::Transform* parent, std::string_view name,
                                      Vector2 anchor, Vector2 pos, Vector2 size, Color color);

}  // namespace crowdpull::content::widgets
