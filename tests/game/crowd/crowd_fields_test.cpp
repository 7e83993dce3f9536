// The crowd's tunables as the inspector sees them: listed on the component they belong to, and
// an edit through the listed field lands in that component (the crowd's classes derive from more
// than one base, so the field's address must be taken from the whole object).

#include <string>
#include <vector>

#include "crowd_fixture.h"
#include "engine/core/field_list.h"

namespace crowdpull::testing {
namespace {

engine::FieldRef FieldNamed(engine::Component& c, const std::string& name) {
  for (const engine::FieldRef& f : engine::ListFields(c))
    if (f.name == name) return f;
  ADD_FAILURE() << "no field " << name;
  return {name, typeid(void), nullptr};
}

TEST_F(CrowdTest, TheInspectorEditsTheCrowdsTunablesInPlace) {
  MakeCrowd(3);
  Frames(1);

  std::vector<std::string> names;
  for (const engine::FieldRef& f : engine::ListFields(*player)) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"waitSecondAfterWin", "fightPressureAfter",
                                             "fightPressureEvery", "fightPressureStep"}));

  if (float* step = FieldNamed(*player, "fightPressureStep").As<float>()) *step = 0.75f;
  EXPECT_FLOAT_EQ(player->fightPressureStep, 0.75f);

  Man* head = Head();
  if (float* speed = FieldNamed(*head, "speedX").As<float>()) *speed = 7;
  EXPECT_FLOAT_EQ(head->speedX, 7);
  EXPECT_FLOAT_EQ(ManAt(0)->speedX, 20) << "only the edited man changes";

  auto* controller = root->GetComponent<PlayerStampedeController>();
  ASSERT_NE(controller, nullptr);
  if (float* initial = FieldNamed(*controller, "initialSpeed").As<float>()) *initial = 12;
  EXPECT_FLOAT_EQ(controller->initialSpeed, 12);
  EXPECT_EQ(FieldNamed(*controller, "initialSpeed").As<int>(), nullptr) << "typed as a float";
}

}  // namespace
}  // namespace crowdpull::testing
