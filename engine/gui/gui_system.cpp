/*
 * Opens and closes the GUI pass: BeginPass resets tint, matrix, ids and layout, PostGui ends the
 * pass, and ForCall admits GUI calls only in between.
 */
#include "engine/gui/gui_system.h"

#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/render/draw_list_2d.h"

namespace engine {

DrawList2D& GuiSystem::drawList() {
  return world_->System<OverlaySystem>().Layer(OverlaySystem::kImmediateGuiOrder);
}

void GuiSystem::BeginPass(World& world) {
  world_ = &world;
  inPass_ = true;
  // Restarting the count gives the same call order the same ids in each pass, which Button relies
  // on.
  controlIds_ = 0;
  // These write to the current world, so `world` must be that one.
  GUI::color() = Color::white();
  GUI::matrix() = Matrix4x4::identity();
  layout_.clear();
  layout_.push_back(
      {Rect(0, 0, float(world.screenWidth()), float(world.screenHeight())), {0, 0}, false});
}

void GuiSystem::PostGui(World&) {
  inPass_ = false;
  if (!World::CurrentOrNull()) return;
  // A press released anywhere frees the pressed control.
  if (world_ && world_->input().pointerUp() && !world_->input().pointerHeld())
    GUIUtility::hotControl() = 0;
}

GuiSystem& GuiSystem::ForCall() {
  World* world = World::CurrentOrNull();
  if (!world) throw EngineError("GUI calls need a running world");
  GuiSystem* system = &world->System<GuiSystem>();
  if (!system->inPass_) throw EngineError("GUI calls are only valid inside OnGUI");
  return *system;
}

}  // namespace engine
