/*
 * Pairs each of the game's enumerations with two compile-time arrays, one of its values and one of
 * the matching texts. The primary template is declared but has no body, so using an enumeration
 * without a specialization stops the build. A value and its text are tied only by standing at the
 * same position in the two arrays, which EnumName relies on when it turns a value into text.
 * Adding an enumerator therefore means extending both arrays at the same place.
 */
#pragma once
// Names and value lists of the game's enumerations, for A::EnumArr / A::EnumStrArr and for
// showing enumeration values as text.

#include <array>
#include <string_view>

#include "game/Scripts/Main/enum.h"

namespace crowdpull {

// EnumInfo<E>::values lists E's values in numeric order, EnumInfo<E>::names their names.
template <class E>
struct EnumInfo;

template <>
struct EnumInfo<GameState> {
  static constexpr std::array values{
      GameState::Starting, GameState::Playing,  GameState::Pause,   GameState::LevelCompleted,
      GameState::GameOver, GameState::Settings, GameState::Shifting};
  // The size is written out here, while that of values is deduced from its list. Too many names
  // fail to compile, but too few compile and leave empty texts at the end.
  static constexpr std::array<std::string_view, 7> names{
      "Starting", "Playing", "Pause", "LevelCompleted", "GameOver", "Settings", "Shifting"};
};

template <>
struct EnumInfo<Data> {
  static constexpr std::array values{Data::IsWin,      Data::Score,       Data::Best,
                                     Data::Level,      Data::Diamond,     Data::Coin,
                                     Data::PlayerName, Data::IsVibration, Data::PlayerSkinIdx,
                                     Data::LevelIdx,   Data::DevColor,    Data::DevVector};
  static constexpr std::array<std::string_view, 12> names{
      "IsWin",      "Score",       "Best",          "Level",    "Diamond",  "Coin",
      "PlayerName", "IsVibration", "PlayerSkinIdx", "LevelIdx", "DevColor", "DevVector"};
};

template <>
struct EnumInfo<FollowType> {
  static constexpr std::array values{FollowType::None,
                                     FollowType::Hud,
                                     FollowType::HudPointer,
                                     FollowType::HudPointerOff,
                                     FollowType::Follow,
                                     FollowType::FollowPointer,
                                     FollowType::FollowPointerOff};
  // Swapping two neighbours here, such as HudPointer and HudPointerOff, would still compile and
  // give each the other's text.
  static constexpr std::array<std::string_view, 7> names{
      "None", "Hud", "HudPointer", "HudPointerOff", "Follow", "FollowPointer", "FollowPointerOff"};
};

template <>
struct EnumInfo<Vib> {
  static constexpr std::array values{Vib::Success, Vib::Warning, Vib::Error,
                                     Vib::Light,   Vib::Medium,  Vib::Heavy};
  static constexpr std::array<std::string_view, 6> names{"Success", "Warning", "Error",
                                                         "Light",   "Medium",  "Heavy"};
};

template <>
struct EnumInfo<RotType> {
  static constexpr std::array values{RotType::Def, RotType::Rnd, RotType::Rot};
  static constexpr std::array<std::string_view, 3> names{"Def", "Rnd", "Rot"};
};

template <>
struct EnumInfo<RenderingMode> {
  static constexpr std::array values{RenderingMode::Opaque, RenderingMode::Cutout,
                                     RenderingMode::Fade, RenderingMode::Transparent};
  static constexpr std::array<std::string_view, 4> names{"Opaque", "Cutout", "Fade", "Transparent"};
};

// The name of an enumeration value; "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto& values = EnumInfo<E>::values;
  // Searches for the value instead of using its number as an index, so a cast such as GameState(9)
  // runs off the loop and gives the empty text. Data::Level matches at i = 3 and gives names[3],
  // "Level".
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return EnumInfo<E>::names[i];
  return {};
}

}  // namespace crowdpull
