/*
 * Gives members of engine components and of FitCamera a name in the static FieldRegistry, one
 * entry per component type and field. RegisterEngineFields makes the entries, with ColliderFields
 * adding the two that both collider types share. The names are plain strings, so renaming a member
 * leaves its registered name as it was.
 */
#include "content/kit/engine_fields.h"

#include "content/kit/view.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/frame/field.h"

namespace crowdpull::content::kit {

using namespace engine;

namespace {

// The fields every collider has, registered on the concrete type (the registry keys by it).
template <class C>
void ColliderFields() {
  // Both template arguments are spelled out because a pointer to an inherited member has the base
  // class in its type; deduced from &C::isTrigger, the entry could land on the base instead of C.
  FieldRegistry::Add<C, bool>("isTrigger", &C::isTrigger);
  FieldRegistry::Add<C, Vector3>("center", &C::center);
}

}  // namespace

void RegisterEngineFields() {
  using R = FieldRegistry;
  R::Add<Camera>("fieldOfView", &Camera::fieldOfView);
  R::Add<Camera>("nearClipPlane", &Camera::nearClipPlane);
  R::Add<Camera>("farClipPlane", &Camera::farClipPlane);
  R::Add<Camera>("orthographic", &Camera::orthographic);
  R::Add<Camera>("orthographicSize", &Camera::orthographicSize);
  R::Add<Camera>("backgroundColor", &Camera::backgroundColor);
  R::Add<Light>("color", &Light::color);
  R::Add<Light>("intensity", &Light::intensity);
  R::Add<Light>("range", &Light::range);
  ColliderFields<BoxCollider>();
  R::Add<BoxCollider>("size", &BoxCollider::size);
  ColliderFields<SphereCollider>();
  R::Add<SphereCollider>("radius", &SphereCollider::radius);
  R::Add<AudioSource>("volume", &AudioSource::volume);
  R::Add<AudioSource>("pitch", &AudioSource::pitch);
  R::Add<AudioSource>("loop", &AudioSource::loop);
  R::Add<FitCamera>("centre", &FitCamera::centre);
  R::Add<FitCamera>("halfSize", &FitCamera::halfSize);
  R::Add<FitCamera>("pitch", &FitCamera::pitch);
  R::Add<FitCamera>("margin", &FitCamera::margin);
}

}  // namespace crowdpull::content::kit
