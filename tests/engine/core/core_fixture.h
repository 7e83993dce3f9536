#pragma once
// Shared pieces of the core tests: a bare world (no systems) stepped at the headless frame time,
// a behaviour that writes its callbacks to a journal and a system that writes its hooks there too.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace engine::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// Writes "<label>.<callback>" for every callback it receives.
class Recorder : public Behaviour {
 public:
  Journal journal;
  std::string label = "R";
  int fixedSteps = 0;

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override {
    ++fixedSteps;
    Write("FixedUpdate");
  }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnGUI() override { Write("OnGUI"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 protected:
  void Write(const std::string& callback) {
    if (journal) journal->push_back(label + "." + callback);
  }
};

// Writes the frame-loop hooks of systems to the journal.
class RecordingSystem : public EngineSystem {
 public:
  Journal journal;
  std::string label = "system";
  void FixedStep(World&, float) override { Write("FixedStep"); }
  void Animate(World&, float) override { Write("Animate"); }
  void Render(World&) override { Write("Render"); }
  void EndFrame(World&) override { Write("EndFrame"); }

 private:
  void Write(const std::string& hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
};

class CoreTest : public ::testing::Test {
 protected:
  template <class T = Recorder>
  T* Record(SceneObject* object, const std::string& label) {
    return object->AddComponent<T>([&](T& r) {
      r.journal = journal;
      r.label = label;
    });
  }
  void Frames(int n, float seconds = kFrame) { StepFrames(world, n, seconds); }
  // The journal so far (without physics steps unless asked); clears it.
  Lines Take(bool withFixedSteps = true) {
    Lines lines;
    for (auto& line : *journal)
      if (withFixedSteps || !line.ends_with(".FixedUpdate")) lines.push_back(line);
    journal->clear();
    return lines;
  }

  World world;
  Journal journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine::testing
