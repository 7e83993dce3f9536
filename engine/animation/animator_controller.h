#pragma once
// AnimatorController: the shared description of a state machine, built once by content code and
// used by any number of animators.
//
//   auto c = std::make_shared<AnimatorController>("Man");
//   c->AddBool("isPulling");
//   c->AddState("Idle", 1.0f, /*loop=*/true);        // the first state is the default
//   c->AddState("Pull", 0.8f).AddBehaviour<PullHook>();
//   c->AddTransition("Idle", "Pull").When("isPulling", true);
//   c->AddTransition("Pull", "Idle").When("isPulling", false);
//   c->AddTransition("Pull", "Pull").AfterExitTime(1.0f);  // pull again each time it ends
//
// Parameters are bools (with a default) or triggers (set until a transition uses them). A
// transition leaves its state (or any state) when every condition holds and, if it has one, when
// the exit time is reached: normalized time >= exit time for a one-shot state; for a looping
// state each time a loop passes that point. Transitions are instant; their duration is kept for
// reference only. An unknown state or parameter raises EngineError while the controller is built;
// a transition with neither a condition nor an exit time is ignored with a warning.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/state_machine_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  bool value = true;   // triggers: always true ("the trigger is set")
};

class AnimatorController;

class AnimatorTransition {
 public:
  // Adds a condition: the bool parameter must equal `value`, or the trigger must be set.
  AnimatorTransition& When(std::string_view parameter, bool value = true);
  // Fires only once the state's normalized time reaches `normalizedTime`.
  AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f);
  // Kept for reference: transitions are instant.
  AnimatorTransition& Duration(float seconds);
  // Normalized time at which the destination state starts.
  AnimatorTransition& Offset(float normalizedTime);
  // Any-state transitions only: may also fire while already in the destination state.
  AnimatorTransition& CanTransitionToSelf(bool allowed);

  int from() const { return from_; }  // -1 for "any state"
  int to() const { return to_; }
  const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
  bool hasExitTime() const { return hasExitTime_; }
  float exitTime() const { return exitTime_; }
  float duration() const { return duration_; }
  float offset() const { return offset_; }
  bool canTransitionToSelf() const { return canTransitionToSelf_; }

 private:
  friend class AnimatorController;
  AnimatorTransition(AnimatorController* owner, int from, int to)
      : owner_(owner), from_(from), to_(to) {}

  AnimatorController* owner_;
  int from_;
  int to_;
  std::vector<AnimatorCondition> conditions_;
  bool hasExitTime_ = false;
  float exitTime_ = 1.0f;
  float duration_ = 0;
  float offset_ = 0;
  bool canTransitionToSelf_ = false;
};

class AnimatorState {
 public:
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  float speed() const { return speed_; }
  const std::vector<BehaviourFactory>& behaviours() const { return behaviours_; }

  AnimatorState& SetSpeed(float speed) {
    speed_ = speed;
    return *this;
  }
  // Attaches a hook; each animator makes its own instance with the factory.
  AnimatorState& AddBehaviour(BehaviourFactory factory) {
    behaviours_.push_back(std::move(factory));
    return *this;
  }
  template <class T>
  AnimatorState& AddBehaviour() {
    return AddBehaviour([] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
  }

 private:
  friend class AnimatorController;
  AnimatorState(std::string name, float length, bool loop)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  std::string name_;
  float length_;
  bool loop_;
  float speed_ = 1;
  std::vector<BehaviourFactory> behaviours_;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Animator Controller");
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }
  // Unique to this controller in the process (never 0), so a remembered parameter index can name
  // the controller it belongs to without holding it.
  std::uint64_t serial() const { return serial_; }
  // Counts every change made while building; an animator that has found no transition able to
  // fire keeps that finding only while the revision stays the same.
  std::uint64_t revision() const { return revision_; }

  // --- Building -------------------------------------------------------------------------------
  int AddBool(std::string_view name, bool defaultValue = false);
  int AddTrigger(std::string_view name);
  // `length` in seconds (> 0). The first state added is the default state.
  AnimatorState& AddState(std::string_view name, float length = 1.0f, bool loop = false);
  void SetDefaultState(std::string_view name);
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  // --- Reading --------------------------------------------------------------------------------
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  int FindParameter(std::string_view name) const;  // -1 when absent
  int stateCount() const { return int(states_.size()); }
  const AnimatorState& state(int index) const { return states_[size_t(index)]; }
  int FindState(std::string_view name) const;  // -1 when absent
  int defaultState() const { return defaultState_; }
  // Any-state transitions first, then the state's own, each in the order they were added.
  const std::vector<const AnimatorTransition*>& TransitionsFrom(int state) const;

  // True the first time a given complaint is made about this controller, so that an animator
  // warns about an unknown parameter once rather than every frame.
  bool FirstComplaint(std::string_view key) const;

 private:
  friend class AnimatorTransition;
  int RequireState(std::string_view name) const;
  void Rebuild() const;
  void Changed() {
    dirty_ = true;
    ++revision_;
  }

  // Animators look parameters and states up by name every frame, mostly with the same few
  // string constants: each name's last answer is kept by the address of its characters and
  // checked against the stored name before use, so a reused address can never give a wrong one.
  struct NameHint {
    const char* data = nullptr;
    std::size_t size = 0;
    int index = -1;
  };
  static constexpr std::size_t kHintSlots = 32;
  using Hints = std::array<NameHint, kHintSlots>;
  static int Hinted(Hints& hints, std::string_view name, int found);
  template <class Named>
  static int FromHint(const Hints& hints, std::string_view name, const Named& named);

  std::string name_;
  std::uint64_t serial_;
  std::uint64_t revision_ = 0;
  std::vector<AnimatorParameter> parameters_;
  std::map<std::string, int, std::less<>> parameterIndex_;
  std::deque<AnimatorState> states_;
  std::map<std::string, int, std::less<>> stateIndex_;
  int defaultState_ = -1;
  std::deque<AnimatorTransition> transitions_;

  mutable std::vector<std::vector<const AnimatorTransition*>> byState_;
  mutable bool dirty_ = true;
  mutable std::set<std::string, std::less<>> complaints_;
  mutable Hints parameterHints_{}, stateHints_{};
};

}  // namespace engine
