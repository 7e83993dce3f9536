// Emojis over the men during a fight: their timing, which faces each side shows, and the picks.

#include <algorithm>

#include "engine/ui/image.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

// The emoji canvas of a man and the index of the face it shows (-1 for none or another sprite).
SceneObject* CanvasOf(Transform* man) { return man->Find("Canvas")->gameObject(); }
// Looks the sprite up in the same list that BuildFight gives the manager, so the index matches the
// manager's images. The Image has to be on the canvas's first child.
int FaceOf(Transform* man) {
  const auto& faces = content::EmojiSprites();
  const Image* image = CanvasOf(man)->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
  auto it = std::find(faces.begin(), faces.end(), image->sprite);
  return it == faces.end() ? -1 : int(it - faces.begin());
}
// `from` skips leading children that are not men: an enemy group's child 0 is its power label, so
// groups are counted from 1 and the crowd from 0. Each child counted must have a "Canvas", as
// CanvasOf uses the result of Find unchecked.
int ShownOn(Transform* parent, int from) {
  int shown = 0;
  for (int i = from; i < parent->childCount(); ++i)
    if (CanvasOf(parent->GetChild(i))->activeSelf()) ++shown;
  return shown;
}

TEST_F(FightTest, EmojisStartAfterASecondAndAHalfOfAFight) {
  BuildFight(3);  // several enemy men, so both sides get emojis
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  EmojiManager* emoji = EmojiManager::Instance();
  EXPECT_EQ(emoji->allyLine.get(), player->transform()->GetChild(0)->gameObject());
  Transform* crowd = player->transform()->GetChild(0);
  // Stops a few frames short of the 90 or so that make up 1.5 seconds; the wait is already under
  // way (isCalledOnce) but no face is up. The four frames stepped next cross the mark.
  Step(int(1.5f / kFrame) - 3);
  EXPECT_TRUE(emoji->isCalledOnce);
  EXPECT_EQ(ShownOn(crowd, 0), 0);
  EXPECT_EQ(ShownOn(left->transform(), 1), 0);
  Step(4);
  EXPECT_EQ(ShownOn(crowd, 0), 1);
  EXPECT_EQ(ShownOn(left->transform(), 1), 1);
  // The head (the crowd's last child) is never picked while others stand behind him.
  EXPECT_FALSE(CanvasOf(crowd->GetChild(crowd->childCount() - 1))->activeSelf());
  // An emoji stays for durationEmoji seconds.
  Step(int(emoji->durationEmoji / kFrame) + 2);
  EXPECT_EQ(ShownOn(left->transform(), 1), 0);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

TEST_F(FightTest, TheStrongerSideShowsHappyFacesAndEqualPowersFavourTheCrowd) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  EmojiManager* emoji = EmojiManager::Instance();
  TapController* tap = meter();
  Transform* ally = player->transform()->GetChild(0)->GetChild(0);
  Transform* enemy = left->listOfEnemy.front()->transform();
  struct Case {
    int allyPower, enemyPower;
    bool allyHappy;
  };
  for (const Case c : {Case{4, 4, true}, Case{9, 2, true}, Case{3, 4, false}}) {
    // The powers are written straight into the meter, so the choice of face is tested apart from
    // how the fight is going.
    tap->allyPower = c.allyPower;
    tap->enemyPower = c.enemyPower;
    // One draw could land in the right range by luck, so each case is repeated 40 times.
    for (int i = 0; i < 40; ++i) {
      emoji->ChangeEmoji(CanvasOf(ally), false);
      emoji->ChangeEmoji(CanvasOf(enemy), true);
      const int a = FaceOf(ally), e = FaceOf(enemy);
      // Faces from index 6 up count as happy. With powers 4 and 4 the ally must still get one, and
      // the enemy must not.
      EXPECT_EQ(a >= 6, c.allyHappy) << "ally face " << a;
      EXPECT_EQ(e >= 6, !c.allyHappy) << "enemy face " << e;
      // FaceOf gives -1 for an unknown sprite, which would pass above as an unhappy face; this
      // rules it out.
      EXPECT_GE(std::min(a, e), 0);
    }
    EXPECT_TRUE(CanvasOf(ally)->activeSelf());
  }
}

TEST_F(FightTest, ALoneManStillGetsEmojisAndAGroupWithoutMenGetsNone) {
  BuildFight();
  Transform* crowd = player->transform()->GetChild(0);
  while (crowd->childCount() > 1) world.DestroyImmediate(crowd->GetChild(0)->gameObject());
  // The men were destroyed directly, so the counts are set by hand to match the one left.
  player->manCount = player->manPower = 1;
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  EmojiManager* emoji = EmojiManager::Instance();
  SceneObject* empty = world.CreateObject("EmptyGroup");
  // Stands in the label's place as child 0, leaving a group with no men after it.
  world.CreateObject("Canvas", empty->transform());
  // Contact has already set enemyLine to the left group, so the swap has to come after the fight
  // starts and before the wait runs out.
  emoji->enemyLine = empty;
  Step(int(1.5f / kFrame) + 2);
  EXPECT_TRUE(CanvasOf(crowd->GetChild(0))->activeSelf());
  EXPECT_EQ(ShownOn(left->transform(), 1), 0);
}

TEST(EmojiCount, GrowsWithTheMen) {
  EmojiManager emoji;
  // The pairs sit on both sides of each step: 2 to 3 men and 5 to 6 men. No men still gives 1, and
  // 40 men give no more than 6 do.
  const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}};
  for (auto [men, count] : cases) EXPECT_EQ(emoji.GetNumberOfEmoji(men), count) << men;
}

}  // namespace
}  // namespace crowdpull::testing
