/*
 * Plays one state at a time from a shared controller and decides in each update whether to move to
 * another. Parameter calls only change values and Play only leaves a request; Step acts on both,
 * first taking up a request, then advancing the time, then following the first transition that is
 * ready. Entering, updating and leaving a state run hooks, which may destroy the animator, so
 * RunHooks, Enter and Exit return false in that case and the caller must return without touching a
 * member. Awake registers with the AnimationSystem, which drives the updates.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-6;  // normalized time; absorbs float steps summing to 0.99999

// currentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

}  // namespace

// The system keeps plain pointers, so the animator has to leave its list before it goes. system_
// is null when it never woke or was already removed.
Animator::~Animator() {
  if (system_) system_->Remove(this);
}

void Animator::Awake() {
  // system_ is set before Add, so Add's test for a repeated call then depends on whether the slot
  // really holds this animator.
  system_ = &gameObject()->world().System<AnimationSystem>();
  system_->Add(this);
  ++valuesClock_;
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) Rebind();
}

// Each animator gets hook objects of its own from the controller's factories, so hooks can keep
// data per animator. The list must have its full size before Rebind, because SetState indexes it
// by state. A null controller leaves no hooks and no state.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  behaviours_.clear();
  if (controller_) {
    behaviours_.resize(size_t(controller_->stateCount()));
    for (int s = 0; s < controller_->stateCount(); ++s)
      for (const auto& factory : controller_->state(s).behaviours())
        if (auto made = factory()) behaviours_[size_t(s)].push_back(std::move(made));
  }
  Rebind();
}

// Returns to the defaults and drops a waiting Play. No exit hook runs for the state left behind;
// with entered_ false, the next Step runs the enter hooks of the default state.
void Animator::Rebind() {
  ++valuesClock_;
  values_.clear();
  if (controller_)
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
  SetState(controller_ ? controller_->defaultState() : -1);
  time_ = 0;
  entered_ = false;
  pending_.reset();
  settled_ = false;
}

// Changes the state and what is cached from it, but neither time nor hooks; Enter adds those. The
// cached pointer leads into the controller, which controller_ keeps alive.
void Animator::SetState(int state) {
  state_ = state;
  currentState_ = state >= 0 ? &controller_->state(state) : nullptr;
  hooked_ = state >= 0 && !behaviours_[size_t(state)].empty();
}

// ---------------------------------------------------------------------------------------------
// Warnings and look-ups

void Animator::Warn(const std::string& key, const std::string& message) const {
  // With a controller the keys are kept there, so many animators sharing it give one warning for
  // the same mistake; without one, each animator keeps its own list.
  bool first = false;
  if (controller_) {
    first = controller_->FirstComplaint(key);
  } else if (std::find(ownWarnings_.begin(), ownWarnings_.end(), key) == ownWarnings_.end()) {
    ownWarnings_.push_back(key);
    first = true;
  }
  if (first) Debug::LogWarning(message);
}

// Gives the parameter's index, which is also its place in values_, or -1 after a warning when
// there is no controller, no such name or the wrong kind. Bool calls on a trigger are refused, and
// the reverse.
int Animator::ParameterFor(std::string_view name, std::string_view use, bool trigger) const {
  if (!controller_) {
    Warn("no controller",
         "Animator on '" + this->name() + "' has no controller; " + std::string(use) + " ignored");
    return -1;
  }
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    Warn("parameter " + std::string(name), "Parameter '" + std::string(name) +
                                               "' does not exist in animator controller '" +
                                               controller_->name() + "' (used by " +
                                               std::string(use) + " on '" + this->name() + "')");
    return -1;
  }
  const bool isTrigger =
      controller_->parameters()[size_t(index)].type == AnimatorParameterType::Trigger;
  if (isTrigger != trigger) {
    Warn("type " + std::string(name),
         "Parameter '" + std::string(name) + "' of animator controller '" + controller_->name() +
             "' is a " + (isTrigger ? "trigger" : "bool") + ", not a " +
             (trigger ? "trigger" : "bool") + " (used by " + std::string(use) + ")");
    return -1;
  }
  return index;
}

int Animator::ParameterFor(const AnimatorParam& parameter, std::string_view use,
                           bool trigger) const {
  if (controller_)
    if (const int known = parameter.Recall(controller_->serial(), trigger); known >= 0)
      return known;
  const int index = ParameterFor(parameter.name(), use, trigger);
  // Only a hit is remembered, under the controller's serial and the kind, so a failed name is
  // looked up again. An index of 0 or more implies a controller, as the search by name returns -1
  // without one.
  if (index >= 0) parameter.Remember(controller_->serial(), trigger, index);
  return index;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = ParameterFor(name, "GetBool", false);
  return index >= 0 && size_t(index) < values_.size() && values_[size_t(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
  Write(ParameterFor(name, "SetBool", false), value);
}

void Animator::SetTrigger(std::string_view name) {
  Write(ParameterFor(name, "SetTrigger", true), true);
}

void Animator::ResetTrigger(std::string_view name) {
  Write(ParameterFor(name, "ResetTrigger", true), false);
}

bool Animator::GetBool(const AnimatorParam& parameter) const {
  const int index = ParameterFor(parameter, "GetBool", false);
  return index >= 0 && size_t(index) < values_.size() && values_[size_t(index)];
}

void Animator::SetTrigger(const AnimatorParam& parameter) {
  Write(ParameterFor(parameter, "SetTrigger", true), true);
}

void Animator::ResetTrigger(const AnimatorParam& parameter) {
  Write(ParameterFor(parameter, "ResetTrigger", true), false);
}

// ---------------------------------------------------------------------------------------------
// States

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    Warn("layer " + std::to_string(layer),
         "Animator.Play: layer " + std::to_string(layer) + " does not exist (only layer 0)");
    return;
  }
  if (!controller_) {
    Warn("no controller", "Animator on '" + name() + "' has no controller; Play ignored");
    return;
  }
  const int state = controller_->FindState(stateName);
  if (state < 0) {
    Warn("state " + std::string(stateName), "Animator.Play: state '" + std::string(stateName) +
                                                "' could not be found in '" + controller_->name() +
                                                "' (on '" + name() + "')");
    return;
  }
  // Negative, infinite and NaN starts become 0, but values above 1 stay: 1.5 on a looping state 2
  // s long starts at 3 s, which is 1 s into the clip.
  const float start = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
  // A second Play before the next Step replaces the first.
  pending_ = PendingPlay{state, start};
  settled_ = false;
}

const AnimatorState* Animator::current() const { return currentState_; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0) {
    Warn("layer " + std::to_string(layer), "Animator.GetCurrentAnimatorStateInfo: layer " +
                                               std::to_string(layer) +
                                               " does not exist (only layer 0)");
    return info;
  }
  if (const AnimatorState* s = current()) {
    info.name = s->name();
    info.time = float(time_);
    info.length = s->length();
    info.normalizedTime = float(time_ / s->length());
    info.speed = s->speed();
    info.loop = s->loop();
  }
  return info;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return layer == 0 && controller_ && controller_->FindState(stateName) >= 0;
}

const std::string& Animator::currentStateName() const {
  const AnimatorState* s = current();
  return s ? s->name() : kNoState;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = current();
  return s ? float(time_ / s->length()) : 0.0f;
}

// Time keeps growing over the loops, so it is wrapped here: 5 s in a 2 s loop gives 1 s. A state
// that doesn't loop stays at its end, 2 s.
float Animator::clipTime() const {
  const AnimatorState* s = current();
  if (!s) return 0;
  if (s->loop()) return float(std::fmod(time_, double(s->length())));
  return float(std::min(time_, double(s->length())));
}

// ---------------------------------------------------------------------------------------------
// Update

template <class Hook>
bool Animator::RunHooks(int state, const char* callback, Hook hook) {
  if (state < 0 || behaviours_[size_t(state)].empty()) return true;
  Ref<Animator> self(this);
  World& world = gameObject()->world();  // outlives the animator, whatever a hook does
  // Taken once before the hooks, so they all see the same state and time even if one of them
  // changes the animator.
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
  // A copy: the hooks stay alive while they run even if the animator goes.
  const auto hooks = behaviours_[size_t(state)];
  for (const auto& b : hooks) {
    // Like World::Guard, naming the hook's own type in the log.
    auto report = [&](const char* message) {
      const auto& behaviour = *b;
      const std::string where = ShortTypeName(typeid(behaviour)) + "." + callback;
      world.LogCallbackError(self.get(), where.c_str(), message);
    };
    // A hook that throws is logged, and the hooks after it still run.
    try {
      hook(*b, *this, info);
    } catch (const std::exception& e) {
      report(e.what());
    } catch (...) {
      report("unknown error");
    }
    if (!self) return false;
  }
  return true;
}

// State and time are in place before the hooks run, so OnStateEnter sees the new state.
bool Animator::Enter(int state, double time) {
  SetState(state);
  time_ = time;
  entered_ = true;
  settled_ = false;
  return RunHooks(state, "OnStateEnter",
                  [](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) {
                    b.OnStateEnter(a, i);
                  });
}

bool Animator::Exit() {
  entered_ = false;
  return RunHooks(state_, "OnStateExit",
                  [](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) {
                    b.OnStateExit(a, i);
                  });
}

// A transition without conditions passes, which leaves the decision to its exit time.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions())
    if (bool(values_[size_t(c.parameter)]) != c.value) return false;
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
  if (!t.hasExitTime()) return true;
  const double exit = t.exitTime();
  if (after + kTimeEpsilon < exit) return false;
  if (!current()->loop()) return true;
  // A looping state passes the exit point once per loop: exit, exit + 1, exit + 2 …
  const double lastPoint = exit + std::floor(after - exit + kTimeEpsilon);
  return before + kTimeEpsilon < lastPoint;
}

void Animator::Step(float seconds) {
  // A state is set only while the controller has one (states are never taken away).
  if (!currentState_) return;
  if (pending_) {
    const PendingPlay play = *pending_;
    // Cleared before the hooks run, so a Play made by one of them survives as a new request.
    pending_.reset();
    if (entered_ && !Exit()) return;
    if (!Enter(play.state, double(play.normalizedTime) * controller_->state(play.state).length()))
      return;
  } else if (!entered_) {
    if (!Enter(state_, time_)) return;
  }
  if (pending_) return;  // a hook asked for another state: it plays at the next update

  const AnimatorState& state = *currentState_;
  const double length = state.length();
  const double before = time_ / length;
  const double step = double(seconds) * double(speed_) * double(state.speed());
  // A zero or negative step leaves the time standing, yet the update hooks and transitions below
  // still run.
  if (step > 0) time_ += step;
  const double after = time_ / length;

  if (!RunHooks(state_, "OnStateUpdate",
                [](StateMachineBehaviour& b, Animator& a, const AnimatorStateInfo& i) {
                  b.OnStateUpdate(a, i);
                }))
    return;
  if (pending_) return;
  // Once no transition's conditions hold, passing time alone can't make one ready, so the search
  // is skipped until settled_ is cleared or the controller's revision changes.
  if (settled_ && settledRevision_ == controller_->revision()) return;

  bool waiting = false;  // a transition whose conditions hold waits for its exit time
  for (const AnimatorTransition* t : controller_->TransitionsFrom(state_)) {
    // A negative from() leaves from whatever state is current; without this test it could restart
    // its own target in each update while its conditions hold.
    if (t->from() < 0 && t->to() == state_ && !t->canTransitionToSelf()) continue;
    if (!ConditionsHold(*t)) continue;
    if (!ExitTimeReached(*t, before, after)) {
      waiting = true;
      continue;
    }
    // Triggers are used up only by the transition taken, so one waiting for its exit time keeps
    // its trigger. This comes before Exit, so a trigger set by an exit hook isn't wiped.
    for (const AnimatorCondition& c : t->conditions())
      if (controller_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger) {
        values_[size_t(c.parameter)] = 0;
        ++valuesClock_;
      }
    if (!Exit()) return;
    Enter(t->to(), double(t->offset()) * controller_->state(t->to()).length());
    return;  // one transition per update
  }
  // A transition waiting for its exit time becomes ready through time alone, so the search has to
  // go on.
  settled_ = !waiting;
  settledRevision_ = controller_->revision();
}

}  // namespace engine
