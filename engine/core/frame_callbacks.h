#pragma once
// The per-frame callbacks of behaviours (FixedUpdate, Update, LateUpdate, OnGUI) and which of
// them a behaviour class overrides. SceneObject::AddComponent<T> records T's set on the new
// behaviour, so that the frame loop visits a behaviour only in the passes it takes part in.

#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum FramePass : std::uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kOnGUIPass };
inline constexpr int kFramePassCount = 4;

using FramePassMask = std::uint8_t;
inline constexpr FramePassMask kAllFramePasses = (1u << kFramePassCount) - 1;

namespace detail {

// `&T::Update` names the class that declares the Update T sees: Behaviour's own empty one unless
// T or a base between overrides it. A callback that cannot be named from here (hidden, made
// private or overloaded by the class) counts as overridden.
template <class Seen>
constexpr bool IsBehaviourDefault() {
  return std::is_same_v<Seen, void (Behaviour::*)()>;
}

}  // namespace detail

template <class T>
constexpr FramePassMask FramePassesOf() {
  FramePassMask mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!detail::IsBehaviourDefault<decltype(&T::FixedUpdate)>())
      mask |= 1u << kFixedUpdatePass;
  } else {
    mask |= 1u << kFixedUpdatePass;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!detail::IsBehaviourDefault<decltype(&T::Update)>()) mask |= 1u << kUpdatePass;
  } else {
    mask |= 1u << kUpdatePass;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!detail::IsBehaviourDefault<decltype(&T::LateUpdate)>())
      mask |= 1u << kLateUpdatePass;
  } else {
    mask |= 1u << kLateUpdatePass;
  }
  if constexpr (requires { &T::OnGUI; }) {
    if constexpr (!detail::IsBehaviourDefault<decltype(&T::OnGUI)>()) mask |= 1u << kOnGUIPass;
  } else {
    mask |= 1u << kOnGUIPass;
  }
  return mask;
}

}  // namespace engine
