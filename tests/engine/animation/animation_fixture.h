/*
 * Lets animator tests check the order in which states are entered and left. A controller state
 * takes the factory that Journaled returns, each call of it makes a new hook, and the hooks made
 * from one journal append to the same vector. The fixture owns the world and a fresh journal for
 * each test, and MakeAnimator assigns the controller inside the AddComponent callback.
 */
#pragma once
// A world stepped at the headless frame time, a recording state hook, and a log listener.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace engine::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes "enter <state>" / "exit <state>" (prefixed with a label when given) to a journal.
class JournalHook : public StateMachineBehaviour {
 public:
  JournalHook(Journal journal, std::string label) : journal_(journal), label_(label) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Write("enter " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Write("exit " + s.name); }
  int enters = 0;

 private:
  void Write(const std::string& what) {
    // Tests the text before the label is added, so labelled hooks count their enters too. The
    // count belongs to one hook, while the journal may mix lines from several.
    if (what.starts_with("enter")) ++enters;
    journal_->push_back(label_.empty() ? what : label_ + ": " + what);
  }
  Journal journal_;
  std::string label_;
};

inline AnimatorState::BehaviourFactory Journaled(Journal journal, std::string label = "") {
  return [journal, label] { return std::make_unique<JournalHook>(journal, label); };
}

class AnimatorTest : public ::testing::Test {
 protected:
  Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller,
                         const std::string& name = "Model") {
    SceneObject* object = world.CreateObject(name);
    return object->AddComponent<Animator>(
        [&](Animator& a) { a.SetRuntimeAnimatorController(controller); });
  }
  void Frames(int n) { world.Frames(n); }

  engine::testing::TestWorld world;
  Journal journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine::testing
