// HUD waypoints: icon scale by distance, which waypoints the GUI pass draws, edge pointers and
// their text, the screen helpers, registration and the ray helper.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "game/frame/a.h"
#include "game/modes/bot_spawner.h"
#include "game/modes/character.h"
#include "game/ui/hwp.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace crowdpull::testing {
namespace {

// Copies the GUI layer before the end of the frame clears it.
struct GuiCapture : EngineSystem {
  DrawList2D last;
  void PostGui(World& w) override {
    // The assignment copies the whole list, so the commands and vertices stay readable after the
    // frame; each frame overwrites the copy, so a test sees only the last frame it ran.
    last = w.System<OverlaySystem>().Layer(OverlaySystem::kImmediateGuiOrder);
  }
};

class HwpTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    capture = &world->AddSystem<GuiCapture>();
    gc = GameController::Instance();
    Frame();  // the game controller's scene start
    gc->followType = FollowType::HudPointer;
    // The follow type and state are set after that first frame, so nothing the controller does in
    // it can replace them.
    GameController::State = GameState::Playing;
    SceneObject* cam = world->CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    SceneObject* player = world->CreateObject("Player");
    manager = world->CreateObject("Huds")->AddComponent<HWPManager>(
        [&](HWPManager& m) { m.LocalPlayer = player->transform(); });
    // The icon is 32 pixels wide because the size test multiplies the scale by 32. The two
    // textures are told apart by pointer, not by content.
    icon = std::make_shared<Texture2D>(32, 32);
    arrow = std::make_shared<Texture2D>(8, 8);
  }
  // A plain waypoint on a new object at `at`.
  HWP* Waypoint(Vector3 at, std::function<void(HWPInfo&)> set = {}) {
    SceneObject* o = world->CreateObject("Target");
    o->transform()->SetPosition(at);
    HWP* h = o->AddComponent<HWP>();
    h->info->m_Icon = icon;
    h->info->arrow.ArrowIcon = arrow;
    h->info->isPalpitin = false;
    // The callback runs last, so a test can override the defaults above. The waypoint joins the
    // manager's list only once a frame has run, so tests call Frame() before reading Huds.
    if (set) set(*h->info);
    return h;
  }
  // The textures the last GUI pass drew, in order.
  std::vector<const Texture2D*> Drawn() const {
    std::vector<const Texture2D*> out;
    for (const auto& c : capture->last.commands) out.push_back(c.texture.get());
    return out;
  }
  // This counts draw commands that use the texture, not quads.
  int Count(const Texture2D* t) const {
    const auto d = Drawn();
    return static_cast<int>(std::count(d.begin(), d.end(), t));
  }
  // Text is recognised by elimination: a command with a texture other than the icon and the arrow
  // counts as text, so a new kind of draw in this layer would count too.
  bool DrewText() const {
    for (const auto& c : capture->last.commands)
      if (c.texture != icon && c.texture != arrow) return true;
    return false;
  }

  GuiCapture* capture = nullptr;
  GameController* gc = nullptr;
  HWPManager* manager = nullptr;
  std::shared_ptr<Texture2D> icon, arrow;
  engine::testing::LogCapture log;
};

TEST_F(HwpTest, IconScaleFollowsTheSizeRule) {
  struct Case {
    HWPType type;
    float distance;
    float scale;
    float side;  // drawn icon side of the 32-pixel icon
  };
  // The drawn side is 32 times the scale, capped at 50: 32 × 0.46 = 14.72 stays, while 32 × 3.7 =
  // 118.4 becomes 50. The scale moves by 0.036 per unit of distance and stops at 50 units:
  // Decreasing climbs from 2.26 at 10 to 3.7, Increasing falls from 0.46 at 40 to 0.1.
  const Case cases[] = {
      {HWPType::Decreasing, 10, 2.26f, 50},  // 72.3 capped at m_MaxSize
      {HWPType::Decreasing, 60, 3.7f, 50},   // beyond m_MaxSize counts as 50
      {HWPType::Increasing, 60, 0.1f, 3.2f}, {HWPType::Increasing, 40, 0.46f, 14.72f},
      {HWPType::None, 10, 50, 50},
  };
  for (const Case& k : cases) {
    HWP* h = Waypoint({0, 0, k.distance}, [&](HWPInfo& i) { i.m_TypeHud = k.type; });
    Frame();
    HWPManager::OnScreenLayout layout;
    // The newest waypoint is the last entry, whatever else the list still holds.
    const int idx = static_cast<int>(manager->Huds.size()) - 1;
    ASSERT_TRUE(manager->LayoutOnScreen(idx, *HWPUtility::Cam(), layout));
    EXPECT_NEAR(layout.scale, k.scale, 1e-4) << k.distance;
    EXPECT_NEAR(layout.iconSize.x, k.side, 1e-3) << k.distance;
    // The target is straight ahead of the camera, so it projects to the centre of the 540 × 960
    // screen at any distance.
    EXPECT_NEAR(layout.point.x, 270, 1e-3);
    EXPECT_NEAR(layout.point.y, 480, 1e-3);
    EXPECT_EQ(layout.label, "<color=white>[" + DistanceText(k.distance) + "]</color>");
    Destroy(h->gameObject());
    Frame();
  }
}

TEST_F(HwpTest, TheGuiPassDrawsOnlyWhatTheRulesAllow) {
  struct Case {
    const char* name;
    Vector3 at;
    // `set` changes the waypoint itself and `scene` the game around it; a nullptr gives an empty
    // function, which the loop skips.
    std::function<void(HWPInfo&)> set;
    std::function<void()> scene;
    bool drawn;
  };
  const Case cases[] = {
      {"in view", {0, 0, 6}, nullptr, nullptr, true},
      {"nearer than HideOnCloseDistance",
       {0, 0, 4},
       [](HWPInfo& i) { i.HideOnCloseDistance = 5; },
       nullptr,
       false},
      {"farther than HideOnCloseDistance",
       {0, 0, 6},
       [](HWPInfo& i) { i.HideOnCloseDistance = 5; },
       nullptr,
       true},
      {"farther than HideOnLargeDistance",
       {0, 0, 30},
       [](HWPInfo& i) { i.HideOnLargeDistance = 20; },
       nullptr,
       false},
      {"hidden", {0, 0, 6}, [](HWPInfo& i) { i.Hide = true; }, nullptr, false},
      {"shown only when looked at",
       {0, 0, 6},
       [](HWPInfo& i) { i.ShowDynamically = true; },
       nullptr,
       false},
      {"follow type None",
       {0, 0, 6},
       nullptr,
       [this] { gc->followType = FollowType::None; },
       false},
      {"not playing",
       {0, 0, 6},
       nullptr,
       [] { GameController::State = GameState::Starting; },
       false},
      {"behind the local player",
       {0, 0, 6},
       nullptr,
       [this] {
         // The waypoint at z = 6 is now behind the player at z = 10 but still ahead of the camera
         // at the origin, so it is the player's position that rules it out.
         manager->LocalPlayer->SetPosition({0, 0, 10});
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Rows change these shared values, so each row starts by putting them back; `scene` must run
    // after this or its change would be lost.
    gc->followType = FollowType::HudPointer;
    GameController::State = GameState::Playing;
    manager->LocalPlayer->SetPosition({0, 0, 0});
    HWP* h = Waypoint(k.at, k.set);
    if (k.scene) k.scene();
    Frames(2);
    EXPECT_EQ(Count(icon.get()), k.drawn ? 1 : 0);
    Destroy(h->gameObject());
    Frame();
  }
}

TEST_F(HwpTest, EntriesWhoseTargetIsGoneAreDroppedAndTheNextOneDrawn) {
  HWP* first = Waypoint({0, 0, 6});
  Waypoint({0, 1, 6});
  Frame();
  ASSERT_EQ(manager->Huds.size(), 2u);
  // The object itself stays alive, so the entry can only go because its target is null. The second
  // icon must appear in the same frame, which shows that the removal does not make the pass skip
  // the entry after it.
  first->info->m_Target = nullptr;  // as if the marked object were destroyed
  Frame();
  EXPECT_EQ(manager->Huds.size(), 1u);
  EXPECT_EQ(Count(icon.get()), 1);
}

TEST_F(HwpTest, OffScreenTargetsGetAnEdgeArrowIconAndDistance) {
  Waypoint({-50, 0, 5});  // far to the left
  Frames(2);
  EXPECT_EQ(Count(arrow.get()), 1);
  EXPECT_EQ(Count(icon.get()), 1);
  EXPECT_TRUE(DrewText());
  // Left of the screen: the arrow sits on the left edge.
  const auto& v = capture->last.vertices;
  // The minimum runs over the vertices of everything drawn, not just the arrow. With nothing drawn
  // it stays at 1e9 and the check fails.
  float minX = 1e9f;
  for (const auto& vert : v) minX = std::min(minX, vert.position.x);
  EXPECT_LT(minX, 60);
}

TEST_F(HwpTest, PointerOffStylesDrawArrowsWithoutText) {
  gc->followType = FollowType::HudPointerOff;
  SceneObject* bot = world->CreateObject("Bot");
  bot->transform()->SetPosition({-50, 0, 5});
  auto* c = bot->AddComponent<Character>();
  c->data = LeaderBoardData("Ann", 0, 0, false, true, Color::white());
  A::Characters() = {c};
  HWP* h = bot->AddComponent<HWP>();
  h->info->character = c;
  // The name gives the waypoint something to write, so the missing text below is due to the follow
  // type.
  h->info->text = "Ann";
  h->info->m_Icon = icon;
  h->info->arrow.ArrowIcon = arrow;
  // The viewer stands past the bot, so only the edge part draws (with its distance shown).
  manager->LocalPlayer->SetPosition({0, 0, 10});
  Frames(2);
  EXPECT_EQ(Count(arrow.get()), 1);
  EXPECT_EQ(Count(icon.get()), 1);
  EXPECT_FALSE(DrewText());
  A::Characters().clear();
}

TEST_F(HwpTest, EdgePointersOfCharactersWaitUntilFewAreLeft) {
  gc->showFollowLive = 3;
  std::vector<Ref<Character>> bots;
  for (int i = 0; i < 10; ++i) {
    auto* c = world->CreateObject("Bot")->AddComponent<Character>();
    c->data = LeaderBoardData("b", 0, 0, false, true, Color::white());
    bots.emplace_back(c);
  }
  A::Characters() = bots;
  HWPInfo tag;
  tag.character = bots[0];
  // A pointer is wanted once the characters left are no more than showFollowLive: 10 − 6 = 4 is
  // above 3, 10 − 7 = 3 is not.
  for (auto [kills, shown] : {std::pair{6, false}, {7, true}}) {
    GameController::Kills = kills;
    EXPECT_EQ(manager->WantsOffScreen(tag), shown) << kills;
  }
  // Kills is still 7, so the count alone would allow a pointer and only the follow type refuses
  // it.
  gc->followType = FollowType::Hud;  // tags only, never pointers
  EXPECT_FALSE(manager->WantsOffScreen(tag));
  // With the pointer style back and the count still low enough, the character no longer being live
  // is the one reason left to refuse.
  bots[0]->data.isLive = false;
  gc->followType = FollowType::HudPointer;
  EXPECT_FALSE(manager->WantsOffScreen(tag));
  // Kills is static and would otherwise carry over into the next test.
  GameController::Kills = 0;
  A::Characters().clear();
}

TEST_F(HwpTest, ScreenHelpers) {
  // 540 × 960: the border inset by half the size, along the ray from the centre.
  EXPECT_EQ(HWPUtility::GetPivot(1000, 480, 30), Vector2(525, 480));
  EXPECT_EQ(HWPUtility::GetPivot(-1000, 480, 30), Vector2(15, 480));
  EXPECT_EQ(HWPUtility::GetPivot(270, -500, 30), Vector2(270, 15));
  EXPECT_EQ(HWPUtility::GetPivot(270, 2000, 30), Vector2(270, 945));
  EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, -1, 0), 180);
  EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, 1, 1), 45);
  // The centre is (270, 480). 200 is 70 short of it and gets +50, 600 is 120 past it and gets −50,
  // both towards the centre; (260, 470) is within the margin of 20 on both axes and gets nothing.
  EXPECT_EQ(HWPUtility::Marge({200, 600}, 20), Vector2(50, -50));
  EXPECT_EQ(HWPUtility::Marge({260, 470}, 20), Vector2(0, 0));
  EXPECT_EQ(DistanceText(1234.6f), "1,235m");
  EXPECT_EQ(DistanceText(999.4f), "999m");
  // AutoScale keeps the scale factor at 1; a fixed reference scales rectangles.
  Frame();
  EXPECT_EQ(HWPUtility::ScalerRect(Rect(10, 20, 30, 40)), Rect(10, 20, 30, 40));
  manager->AutoScale = false;
  manager->m_ReferenceResolution = {270, 480};
  // 540 / 270 and 960 / 480 both give 2, which scales position and size alike. No frame runs in
  // between, so the new settings count at once.
  EXPECT_EQ(HWPUtility::ScalerRect(Rect(10, 20, 30, 40)), Rect(20, 40, 60, 80));
}

TEST_F(HwpTest, PulsingFadesBetweenZeroAndOne) {
  HWPInfo hud;
  hud.color.a = 1;
  Frame();
  // At full alpha one call both turns the direction (`tip` true means fading out) and takes the
  // first step: half a unit per second, at 60 frames per second. At zero it turns back the same
  // way.
  manager->Palpating(hud);
  EXPECT_TRUE(hud.tip);
  EXPECT_NEAR(hud.color.a, 1 - 0.5f / 60, 1e-5);
  hud.color.a = 0;
  manager->Palpating(hud);
  EXPECT_FALSE(hud.tip);
  EXPECT_NEAR(hud.color.a, 0.5f / 60, 1e-5);
}

TEST_F(HwpTest, RegistrationAndRemovalReportMisuse) {
  HWP* h = Waypoint({0, 0, 6});
  Frame();
  ASSERT_EQ(manager->Huds.size(), 1u);
  EXPECT_EQ(h->info->m_Target.get(), h->transform());
  h->Hide();
  EXPECT_TRUE(manager->Huds[0]->Hide);
  h->Show();
  EXPECT_FALSE(manager->Huds[0]->Hide);
  // An info that was never registered only logs a message; the real entry stays for the next call
  // to remove.
  manager->RemoveHud(std::make_shared<HWPInfo>());
  EXPECT_EQ(log.entries.back().message, "Huds list don't contain this hud!");
  manager->RemoveHud(h->info);
  EXPECT_TRUE(manager->Huds.empty());

  Destroy(manager->gameObject());
  Frame();
  EXPECT_EQ(HWPManager::instance(), nullptr);
  Waypoint({0, 0, 6});
  Frame();
  EXPECT_EQ(log.entries.back().message, "Need have a Hud Manager in scene");
  // Without a manager, Show() reports the problem instead of failing.
  h->Show();
  EXPECT_EQ(log.entries.back().message, "the instance of HWPManager in scene wasn't found.");
}

TEST_F(HwpTest, TheRayHelperRevealsWhatItLooksAt) {
  HWP* h = Waypoint({0, 0, 6}, [](HWPInfo& i) { i.ShowDynamically = true; });
  // The ray needs a collider to hit; the eye stands at the origin facing +z, straight at the box.
  h->gameObject()->AddComponent<BoxCollider>();
  auto* eye = world->CreateObject("Eye")->AddComponent<HWPRayHelper>();
  Frames(3);
  EXPECT_FALSE(h->info->Hide);
  EXPECT_EQ(eye->cacheHud.get(), h);
  eye->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // look away
  Frames(3);
  // Looking away hides the waypoint again and clears the cached one.
  EXPECT_TRUE(h->info->Hide);
  EXPECT_FALSE(eye->cacheHud);
}

}  // namespace
}  // namespace crowdpull::testing
