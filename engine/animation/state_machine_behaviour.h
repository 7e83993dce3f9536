#pragma once
// StateMachineBehaviour: a hook attached to a state of an animator controller. Every animator
// gets its own instances, so a hook may keep state per animator. The hooks run in the animator
// phase of the frame; an error raised in one is logged and the animator goes on.

#include <string>
#include <string_view>

namespace engine {

class Animator;

// What an animator reports about the state it is in.
struct AnimatorStateInfo {
  std::string name;          // "" when the animator has no controller
  float time = 0;            // seconds since the state was entered, scaled by the speeds
  float normalizedTime = 0;  // time / length: the integer part counts the loops
  float length = 0;          // seconds of one play of the state
  float speed = 1;           // the state's own speed factor
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // The animator has entered the state (from its default, a transition or Play).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  // Every animator update while the state is current, after its time has advanced.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  // The animator is leaving the state (a transition, Play, or a restart of the same state).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
