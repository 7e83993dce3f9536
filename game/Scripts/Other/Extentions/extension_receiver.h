#pragma once
// The receivers of the forwarding families ExtensionComponent, ExtensionCollision and
// ExtensionCollision2D (extension_forwarding.h): a component (as a pointer or a handle), a 3-D
// collision record or a 2-D collision record, and how each leads to its scene object.
//
// Destroy(component, t) destroys the component's whole object, as on the other receivers; the
// engine's DestroyComponent is what takes away just the one component.

#include <concepts>
#include <type_traits>

#include "engine/physics/collision.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"

namespace crowdpull {

// --- How a receiver leads to its scene object ----------------------------------------------------
inline SceneObject* SceneObjectOf(SceneObject* a) { return a; }
inline SceneObject* SceneObjectOf(const Component* a) { return a ? a->gameObject() : nullptr; }
// The other body's object.
inline SceneObject* SceneObjectOf(const Collision& a) { return a.gameObject(); }
inline SceneObject* SceneObjectOf(const Collision2D& a) { return a.gameObject(); }
// A handle's object, or nullptr once it is gone.
template <class T>
SceneObject* SceneObjectOf(const Ref<T>& a) {
  return SceneObjectOf(a.get());
}

template <class R>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Receivers of the forwarding families (a scene object itself takes the implementations).
template <class R>
concept ForwardedReceiver =
    (std::is_pointer_v<R> &&
     std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<R>>>) ||
    std::same_as<R, Collision> || std::same_as<R, Collision2D> || kIsRef<R>;

template <ForwardedReceiver R>
void Destroy(const R& a, float t = 0) {
  engine::Destroy(Require(SceneObjectOf(a), "Destroy"), t);
}

}  // namespace crowdpull
