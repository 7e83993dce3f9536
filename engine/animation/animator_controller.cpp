/*
 * Holds a state machine as append-only arrays of parameters, states and transitions, and turns
 * names into indices as it is built. A transition can therefore only mention states and parameters
 * already added. Edits that affect which transitions exist or can fire go through Changed(), which
 * bumps the revision and marks the per-state lists stale; TransitionsFrom rebuilds them on the
 * next read. Name lookups try a small cache keyed by character address before the ordered map.
 */
#include "engine/animation/animator_controller.h"

#include <atomic>
#include <cmath>
#include <cstdint>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Transitions

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, bool value) {
  const int index = owner_->FindParameter(parameter);
  if (index < 0)
    throw EngineError("animator controller '" + owner_->name() + "': no parameter '" +
                      std::string(parameter) + "'");
  // Bools and triggers share one index space, so the type must be looked up here. This test runs
  // before the push, so a rejected condition leaves the transition as it was.
  const bool isTrigger = owner_->parameters_[size_t(index)].type == AnimatorParameterType::Trigger;
  if (isTrigger && !value)
    throw EngineError("animator controller '" + owner_->name() + "': trigger '" +
                      std::string(parameter) + "' can only be tested for being set");
  // The index stays valid because parameters are only ever appended.
  conditions_.push_back({index, value});
  owner_->Changed();
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  if (!std::isfinite(normalizedTime) || normalizedTime < 0)
    throw EngineError("animator controller '" + owner_->name() +
                      "': an exit time must be a normalized time >= 0");
  // This also rescues a transition that has no condition: Rebuild lists it once this flag is set,
  // which is why the lists must be marked stale.
  hasExitTime_ = true;
  exitTime_ = normalizedTime;
  owner_->Changed();
  return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration_ = seconds;
  return *this;
}

AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
  // NaN and infinity become 0, and negative values are raised to 0. No Changed() is needed, since
  // the offset has no bearing on whether the transition can fire.
  offset_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
  return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool allowed) {
  canTransitionToSelf_ = allowed;
  owner_->Changed();
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Controller

namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  // fetch_add returns the old value, so the first serial is 1 and 0 stays free to mean an empty
  // slot in AnimatorParam. Relaxed order is enough because only uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

AnimatorController::AnimatorController(std::string name)
    : name_(std::move(name)), serial_(NextSerial()) {}

int AnimatorController::AddBool(std::string_view name, bool defaultValue) {
  if (FindParameter(name) >= 0)
    throw EngineError("animator controller '" + name_ + "': parameter '" + std::string(name) +
                      "' is already defined");
  parameters_.push_back({std::string(name), AnimatorParameterType::Bool, defaultValue});
  const int index = int(parameters_.size()) - 1;
  parameterIndex_.emplace(std::string(name), index);
  Changed();
  return index;
}

int AnimatorController::AddTrigger(std::string_view name) {
  // AddBool does the duplicate check, so a trigger cannot share a name with a bool either. The
  // entry is then retyped in place.
  const int index = AddBool(name, false);
  parameters_[size_t(index)].type = AnimatorParameterType::Trigger;
  Changed();
  return index;
}

AnimatorState& AnimatorController::AddState(std::string_view name, float length, bool loop) {
  if (FindState(name) >= 0)
    throw EngineError("animator controller '" + name_ + "': state '" + std::string(name) +
                      "' is already defined");
  if (!std::isfinite(length) || length <= 0)
    throw EngineError("animator controller '" + name_ + "': state '" + std::string(name) +
                      "' needs a length above 0 seconds");
  // The deque keeps earlier elements in place when it grows, so references returned by earlier
  // calls stay valid.
  states_.push_back(AnimatorState(std::string(name), length, loop));
  const int index = int(states_.size()) - 1;
  stateIndex_.emplace(std::string(name), index);
  if (defaultState_ < 0) defaultState_ = index;
  Changed();
  return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
  // RequireState throws before the assignment, so an unknown name leaves the previous default in
  // place.
  defaultState_ = RequireState(name);
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  const int fromIndex = RequireState(from);
  const int toIndex = RequireState(to);
  // Rebuild keeps pointers to these elements, so they too need a deque. Each one also points back
  // to this controller, which cannot be copied.
  transitions_.push_back(AnimatorTransition(this, fromIndex, toIndex));
  Changed();
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  const int toIndex = RequireState(to);
  transitions_.push_back(AnimatorTransition(this, -1, toIndex));
  Changed();
  return transitions_.back();
}

namespace {

std::size_t HintSlot(std::string_view name, std::size_t slots) {
  const auto at = reinterpret_cast<std::uintptr_t>(name.data());
  // For example, address 4096 with size 4 gives 1024 ^ 8 ^ 4 = 1036, and 1036 % 32 is slot 12.
  // Names that land in the same slot simply replace each other.
  return ((at >> 2) ^ (at >> 9) ^ name.size()) % slots;
}

}  // namespace

template <class Named>
int AnimatorController::FromHint(const Hints& hints, std::string_view name, const Named& named) {
  const NameHint& hint = hints[HintSlot(name, kHintSlots)];
  // An unused slot holds a null address and size 0, which a default string_view would match, so
  // the index is tested as well.
  if (hint.data != name.data() || hint.size != name.size() || hint.index < 0) return -1;
  // The characters at that address may have changed since: trust the hint only if it still
  // names the same entry.
  return named(hint.index) == name ? hint.index : -1;
}

int AnimatorController::Hinted(Hints& hints, std::string_view name, int found) {
  // Misses are not stored, so a name added later is found as soon as it exists.
  if (found >= 0) hints[HintSlot(name, kHintSlots)] = {name.data(), name.size(), found};
  return found;
}

int AnimatorController::FindParameter(std::string_view name) const {
  auto nameOf = [&](int i) -> const std::string& { return parameters_[size_t(i)].name; };
  if (const int hinted = FromHint(parameterHints_, name, nameOf); hinted >= 0) return hinted;
  auto it = parameterIndex_.find(name);
  return Hinted(parameterHints_, name, it == parameterIndex_.end() ? -1 : it->second);
}

int AnimatorController::FindState(std::string_view name) const {
  auto nameOf = [&](int i) -> const std::string& { return states_[size_t(i)].name(); };
  if (const int hinted = FromHint(stateHints_, name, nameOf); hinted >= 0) return hinted;
  auto it = stateIndex_.find(name);
  return Hinted(stateHints_, name, it == stateIndex_.end() ? -1 : it->second);
}

int AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0)
    throw EngineError("animator controller '" + name_ + "': no state '" + std::string(name) + "'");
  return index;
}

const std::vector<const AnimatorTransition*>& AnimatorController::TransitionsFrom(int state) const {
  // `state` must be a valid index, as it is not checked. The returned list is refilled by the
  // first call after a change, so don't hold on to it across edits.
  if (dirty_) Rebuild();
  return byState_[size_t(state)];
}

void AnimatorController::Rebuild() const {
  byState_.assign(states_.size(), {});
  std::vector<const AnimatorTransition*> any;
  for (const AnimatorTransition& t : transitions_) {
    if (t.conditions().empty() && !t.hasExitTime()) {
      const std::string from = t.from() < 0 ? "Any State" : states_[size_t(t.from())].name();
      // Rebuild runs again after each round of edits; the key limits the warning to one per pair
      // of states.
      if (FirstComplaint("transition " + from + "->" + states_[size_t(t.to())].name()))
        Debug::LogWarning("animator controller '" + name_ + "': the transition from '" + from +
                          "' to '" + states_[size_t(t.to())].name() +
                          "' has neither a condition nor an exit time and is ignored");
      continue;
    }
    if (t.from() < 0) any.push_back(&t);
  }
  // Copying the any-state list first puts those transitions ahead of the state's own. With
  // Idle->Pull added before Any->Pull, Idle gets [Any->Pull, Idle->Pull] and Pull gets
  // [Any->Pull].
  for (auto& list : byState_) list = any;
  for (const AnimatorTransition& t : transitions_)
    if (t.from() >= 0 && (!t.conditions().empty() || t.hasExitTime()))
      byState_[size_t(t.from())].push_back(&t);
  dirty_ = false;
}

bool AnimatorController::FirstComplaint(std::string_view key) const {
  // emplace reports true only when the key was new. Keys are never removed, so all animators
  // sharing this controller share one warning.
  return complaints_.emplace(key).second;
}

}  // namespace engine
