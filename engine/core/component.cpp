/*
 * Answers by forwarding to the owning object, so transform, name and tags can be asked only once
 * owner_ is set.
 */
#include "engine/core/component.h"

#include "engine/core/scene_object.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

const std::string& Component::tag() const { return owner_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

}  // namespace engine
