#pragma once
// GuiSystem: frames the immediate-mode GUI pass. Its Render hook (right before the behaviours'
// OnGUI) resets the GUI state and opens the pass; PostGui closes it. It is one of the standard
// systems, so every pass of a world with them is framed, the first one too.

#include <vector>

#include "engine/core/system.h"
#include "engine/math/math.h"

namespace engine {

class DrawList2D;

class GuiSystem : public EngineSystem {
 public:
  struct Group {
    Rect area;       // the group's rectangle so far (GUI pixels)
    Vector2 cursor;  // where the next element goes
    bool horizontal = false;
  };

  bool inPass() const { return inPass_; }
  DrawList2D& drawList();
  int NextControlId() { return ++controlIds_; }
  std::vector<Group>& layout() { return layout_; }

  // The current world's GUI system, when called during its pass; raises EngineError otherwise.
  static GuiSystem& ForCall();

  void BeginPass(World& world);
  void Render(World& world) override { BeginPass(world); }
  void PostGui(World& world) override;

 private:
  World* world_ = nullptr;
  bool inPass_ = false;
  bool firstPassOpened_ = false;
  int controlIds_ = 0;
  std::vector<Group> layout_;
};

}  // namespace engine
