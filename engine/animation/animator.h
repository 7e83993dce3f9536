#pragma once
// Animator: plays an AnimatorController's state machine on a scene object. Each animator has its
// own parameter values, current state and state time, and its own instances of the states'
// hooks. The AnimationSystem advances it once per frame in the animator phase (after Update and
// timed routines, before LateUpdate), while its object is active and the animator enabled.
//
// Within one update: a requested Play is applied first (or, on the very first update, the default
// state is entered); then the state's time advances by the frame time × animator speed × state
// speed and OnStateUpdate runs; then at most one transition fires. Leaving a state calls its
// hooks' OnStateExit, then the new state's OnStateEnter.
//
// Play is applied at the animator's next update, so a Play from Update shows in LateUpdate of the
// same frame, and GetCurrentAnimatorStateInfo keeps reporting the old state until then.
//
// Deactivating the object or disabling the animator rebinds it (unless
// keepAnimatorStateOnDisable): it starts again from the default state with default parameters
// when it is next enabled, without calling exit hooks. Parameters set while it is inactive are
// kept.
//
// Unknown parameter or state names, a missing controller and layers other than 0 are reported
// with one warning each and otherwise ignored.
//
// Parameters set every frame are best set through an AnimatorParam key, which finds the
// parameter once per controller instead of by name each time. Setting a parameter to the value
// it already has changes nothing. While no parameter, state or controller changes and no
// transition of the current state waits for an exit time, an update only moves the state time:
// the transitions that could not fire last time cannot fire now either.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_param.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/behaviour.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode {
  Normal,        // scaled frame time: stands still while the time scale is 0
  UnscaledTime,  // real frame time: keeps playing while the game is paused
};

class Animator : public Behaviour {
 public:
  ~Animator() override;

  // --- Set-up ---------------------------------------------------------------------------------
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Replaces the controller: parameters take its defaults, the default state is entered at the
  // next update and every state gets fresh hook instances.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return speed_; }          // default 1
  void SetSpeed(float speed) { speed_ = speed; }  // at or below 0 the state stands still
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  // --- Parameters -----------------------------------------------------------------------------
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // The same through a key that remembers where the parameter is.
  bool GetBool(const AnimatorParam& parameter) const;
  void SetBool(const AnimatorParam& parameter, bool value) {
    const int known = controller_ ? parameter.Recall(controller_->serial(), false) : -1;
    Write(known >= 0 ? known : ParameterFor(parameter, "SetBool", false), value);
  }
  void SetTrigger(const AnimatorParam& parameter);
  void ResetTrigger(const AnimatorParam& parameter);
  // Rises whenever any animator's parameter values may have changed: a value set to a new one, a
  // trigger used up, a rebind, a new controller or a new animator. While it reads the same, every
  // animator holds the values it held, so a loop that set the same values before has nothing to
  // do. One clock for all animators, as the engine runs on one thread.
  static std::uint64_t valuesClock() { return valuesClock_; }

  // --- States ---------------------------------------------------------------------------------
  // Plays a state from `normalizedTime` (0: its start) at the next update, leaving the current
  // state even when it is the same one. `layer` is -1 or 0: there is one layer.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool HasState(int layer, std::string_view stateName) const;
  int layerCount() const { return 1; }
  // Back to the default state and default parameters at the next update, without hooks.
  void Rebind();

  // What renderers pose models from: the current state's name ("" without a controller), its
  // time in seconds, normalized time, and the time within one play of its clip (wrapped for a
  // looping state, held at the end for a one-shot state).
  const std::string& currentStateName() const;
  float stateTime() const { return float(time_); }
  float normalizedTime() const;
  float clipTime() const;
  // True once the current state has been entered (its OnStateEnter ran).
  bool hasEnteredState() const { return entered_; }

  // The first hook of type T on any state, or nullptr.
  template <class T>
  T* GetBehaviour() const {
    for (const auto& list : behaviours_)
      for (const auto& b : list)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // Advances the state machine by `seconds` of frame time. The AnimationSystem calls it; tests
  // and tools may too.
  void Advance(float seconds) {
    // Most updates only move the time: nothing to enter, no hooks, no transition able to fire.
    // (A pending Play clears settled_.)
    if (currentState_ && entered_ && settled_ && !hooked_ &&
        settledRevision_ == controller_->revision()) {
      const double step = double(seconds) * double(speed_) * double(currentState_->speed());
      if (step > 0) time_ += step;
      return;
    }
    Step(seconds);
  }

  void Awake() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct PendingPlay {
    int state;
    float normalizedTime;
  };

  const AnimatorState* current() const;
  // Makes `state` the current one (not entered yet).
  void SetState(int state);
  // The whole update, for when Advance cannot take its short way.
  void Step(float seconds);
  int ParameterFor(std::string_view name, std::string_view use, bool trigger) const;
  int ParameterFor(const AnimatorParam& parameter, std::string_view use, bool trigger) const;
  // Stores a parameter value; a change means the transitions must be looked at again. A
  // parameter added to the controller after this animator was bound has no value here yet.
  void Write(int index, bool value) {
    if (index < 0 || size_t(index) >= values_.size()) return;
    char& slot = values_[size_t(index)];
    if (bool(slot) == value) return;
    slot = value;
    settled_ = false;
    ++valuesClock_;
  }
  void Warn(const std::string& key, const std::string& message) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
  // Both return false when a hook destroyed the animator.
  bool Enter(int state, double time);
  bool Exit();
  template <class Hook>
  bool RunHooks(int state, const char* callback, Hook hook);

  // What an update's short way (Advance) reads, together: in the animator's second cache line.
  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* currentState_ = nullptr;  // controller_->state(state_): states never move
  double time_ = 0;
  std::uint64_t settledRevision_ = 0;
  float speed_ = 1;
  bool entered_ = false;
  // No transition of the current state could fire at the last update and none waited for an
  // exit time; true only while nothing has changed since, at the controller revision above (and
  // never while a Play waits).
  bool settled_ = false;
  bool hooked_ = false;  // the current state has hooks

  inline static std::uint64_t valuesClock_ = 1;

  // One per controller parameter. A few are kept in the animator itself, so that setting one
  // reads no other memory (a crowd sets some on every man every frame).
  class Values {
   public:
    size_t size() const { return size_; }
    char& operator[](size_t i) { return size_ <= kInline ? inline_[i] : spill_[i]; }
    char operator[](size_t i) const { return size_ <= kInline ? inline_[i] : spill_[i]; }
    void clear() {
      size_ = 0;
      spill_.clear();
    }
    void push_back(char value) {
      if (size_ < kInline) {
        inline_[size_++] = value;
        return;
      }
      if (size_ == kInline) spill_.assign(inline_.begin(), inline_.end());
      spill_.push_back(value);
      ++size_;
    }

   private:
    static constexpr size_t kInline = 16;
    std::array<char, kInline> inline_{};
    std::vector<char> spill_;  // all of them, once there are more than kInline
    size_t size_ = 0;
  };
  Values values_;
  std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours_;
  int state_ = -1;
  std::optional<PendingPlay> pending_;
  mutable std::vector<std::string> ownWarnings_;  // when there is no controller to remember them

  AnimationSystem* system_ = nullptr;
  size_t systemSlot_ = 0;
};

}  // namespace engine
