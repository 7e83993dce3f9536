// Named characters: name tags by follow type and floating score texts.

#include "game/modes/character.h"
#include "engine/ui/text.h"
#include "game/frame/a.h"
#include "game/frame/follow.h"
#include "game/ui/hwp.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

// Puts a Character on a bare object and checks its name tag and score text. CreateName acts on the
// controller's followType and isNameUppercase, so a test sets these first; RemoveName then blanks
// what CreateName made.
class CharacterTest : public FightTest {
 protected:
  Character* MakeCharacter(Vector3 at) {
    SceneObject* bot = world.CreateObject("Bot");
    bot->transform()->SetPosition(at);
    bot->AddComponent<HWP>();
    return bot->AddComponent<Character>();
  }
  const LeaderBoardData entry{"Ann Lee", 3, 0, false, true, Color(0.2f, 0.8f, 0.3f, 1)};
};

TEST_F(CharacterTest, FollowTypeNoneOnlyStoresTheEntry) {
  A::GC()->followType = FollowType::None;
  Character* c = MakeCharacter({1, 0, 2});
  c->CreateName(entry);
  EXPECT_EQ(c->data.name, "Ann Lee");
  // The object does carry an HWP component, yet with FollowType::None the character's reference to
  // it stays empty.
  EXPECT_FALSE(c->hwp);
  EXPECT_FALSE(c->followTmp);
  c->RemoveName();  // nothing to clear
}

TEST_F(CharacterTest, FloatingNameFollowsTheCharacterAndIsClearedAtTheEnd) {
  A::GC()->followType = FollowType::Follow;
  A::GC()->isNameUppercase = true;
  Character* c = MakeCharacter({1, 0, 2});
  c->CreateName(entry);
  ASSERT_TRUE(c->hwp);
  EXPECT_EQ(c->hwp->info->text, "ANN LEE");
  EXPECT_EQ(c->hwp->info->character.get(), c);
  EXPECT_FLOAT_EQ(c->hwp->info->arrow.size, world.screenWidth() * 0.06f);
  ASSERT_TRUE(c->followTmp);
  EXPECT_EQ(c->followTmp->text(), "ANN LEE");
  EXPECT_TRUE(c->followTmp->color == entry.col);
  // The Follow component sits on the parent of the text, not on the text object itself.
  Follow* follow = c->followTmp->transform()->parent()->gameObject()->GetComponent<Follow>();
  ASSERT_TRUE(follow);
  EXPECT_EQ(follow->followTf.get(), c->tf());

  c->RemoveName();
  // RemoveName blanks the text and shrinks the arrow to 0 but keeps both objects, so the
  // references stay usable.
  EXPECT_EQ(c->hwp->info->text, "");
  EXPECT_FLOAT_EQ(c->hwp->info->arrow.size, 0);
  EXPECT_EQ(c->followTmp->text(), "");
  A::GC()->isNameUppercase = false;
}

TEST_F(CharacterTest, ScoreTextAppearsAtTheCharacterForTheZeroPositionAndGoes) {
  Character* c = MakeCharacter({3, 0, 7});
  // A zero position means "at the character", so the text must appear at (3, 0, 7), not at the
  // origin.
  c->AddScore(Vector3::zero(), 25, 0.5f);
  SceneObject* score = nullptr;
  for (SceneObject* o : world.AllObjects())
    if (o->name() == "AddScore(Clone)") score = o;
  ASSERT_TRUE(score);
  EXPECT_TRUE(score->transform()->position() == Vector3(3, 0, 7));
  EXPECT_EQ(score->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text(), "+25");
  // The reference turns false once the object is destroyed, where the plain pointer would dangle.
  Ref<SceneObject> alive = score;
  // The cast rounds the frame count down; two extra frames carry the clock past the half second.
  Step(int(0.5f / kFrame) + 2);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace crowdpull::testing
