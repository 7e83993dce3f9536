#include "content/main/fight_templates.h"

#include <algorithm>
#include <cmath>

#include "content/kit/blocks.h"
#include "content/kit/scene_setup.h"
#include "content/main/fight_art.h"
#include "content/models/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/enemy_animation_mng.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/follow.h"

namespace crowdpull::content {

using namespace engine;
using namespace fight_art;
using namespace kit;

// Keeps the rope's line running from its end at the crowd's tail forward over the rope's length
// (the root's z scale), through the enemy men.
class RopeLine : public Behaviour {
 public:
  void LateUpdate() override {
    Transform* root = transform();
    if (root->childCount() < 3) return;
    const Vector3 end = root->GetChild(1)->localPosition();
    root->GetChild(2)->SetLocalPosition(Vector3(0, 0, end.z));
  }
};

// Tilts a tap meter figure back while its animator plays the "test1" jerk.
class FigurePose : public Behaviour {
 public:
  void LateUpdate() override {
    const Animator* animator = gameObject()->GetComponent<Animator>();
    float angle = 0;
    if (animator && animator->currentStateName() == "test1")
      angle = std::sin(std::clamp(animator->normalizedTime(), 0.0f, 1.0f) * 3.14159265f) * 25;
    transform()->SetLocalEulerAngles(Vector3(0, 0, angle));
  }
};

// A rating label drifts up while it is shown.
class RatingRise : public Behaviour {
 public:
  void Update() override {
    if (auto* rect = gameObject()->GetComponent<RectTransform>())
      rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2(0, 90 * Time::deltaTime()));
  }
};

// The two powers of a rope fight side by side over the meter: the crowd's against the fought
// group's, read live from both sides (the labels over the crowd and the group are hidden while
// they pull).
class PowerReadout : public Behaviour {
 public:
  Ref<Text> crowd, group;

  void LateUpdate() override {
    const Player* player = A::Player();
    if (!player) return;
    const SceneObject* fought = player->currentFightingEnemy.get();
    const GroupEnemy* enemy = fought ? fought->GetComponent<GroupEnemy>() : nullptr;
    Show(crowd.get(), std::max(player->manPower, 0));
    if (enemy) Show(group.get(), std::max(enemy->enemyPower, 0));
  }

 private:
  static void Show(Text* label, int value) {
    if (!label) return;
    const std::string text = std::to_string(value);
    if (label->text() != text) label->SetText(text);
  }
};

namespace {

const Vector2 kMeterAnchor{0.5f, 0.1f};  // the meter sits low on the screen

SceneObject* MeterPart(Transform* parent, std::string_view name, Vector2 position, Vector2 size) {
  SceneObject* part = UiPart(parent, name, position, size);
  part->GetComponent<RectTransform>()->SetAnchors(kMeterAnchor, kMeterAnchor);
  return part;
}

Image* AddImage(SceneObject* part, std::shared_ptr<Sprite> sprite, const Color& color) {
  auto* image = part->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Text* AddLabel(SceneObject* part, std::string_view text, int size, const Color& color) {
  auto* label = part->AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->fontStyle = FontStyle::Bold;
  label->alignment = TextAnchor::MiddleCenter;
  label->horizontalOverflow = HorizontalWrapMode::Overflow;
  label->verticalOverflow = VerticalWrapMode::Overflow;
  label->color = color;
  label->raycastTarget = false;
  part->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.8f);
  return label;
}

// The enemy men's controller: the men's states, with the enemy pull hook on "Pull". A weak group
// pulls every 1.2 s; a strong one every 0.7 s, faster than a crowd of less than about three
// quarters of its power can pull back with the best-timed taps, so such a fight is lost in seconds
// rather than dragged out for minutes, while a crowd at least as strong wins it quickly.
std::shared_ptr<const AnimatorController> EnemyController(bool strong) {
  static const auto hook = [](AnimatorState& pull) { pull.AddBehaviour<EnemyAnimationMng>(); };
  static const std::shared_ptr<const AnimatorController> weakPull =
      MakeManController(hook, PullRhythm{0.8f, 0.4f});
  static const std::shared_ptr<const AnimatorController> strongPull =
      MakeManController(hook, PullRhythm{0.5f, 0.2f});
  return strong ? strongPull : weakPull;
}

void BuildEnemyMan(SceneObject& root, const ManLook& look, bool strong) {
  BuildMan(root, look, EnemyController(strong));
  root.AddComponent<Man>();
}

void BuildGroup(SceneObject& root) {
  World& world = World::Current();
  auto* volume = root.AddComponent<BoxCollider>();
  volume->isTrigger = true;
  // The near face lies 10.6 units in front of the first man: the crowd's head touches it about a
  // unit short of the fight line at its own ground's edge (the gap to the next tile is 7.5 and
  // the first man stands 1.5 into it), and stops there.
  volume->center = Vector3(0, 1.5f, -5.05f);
  volume->size = Vector3(5, 3, 11.1f);

  // The group's power floats above the men's heads, big enough to read from the fight view.
  SceneObject* canvas = Part(root.transform(), "Canvas", {0, 4.4f, 0});
  canvas->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  canvas->AddComponent<RectTransform>()->SetSizeDelta({160, 80});
  canvas->transform()->SetLocalScale(Vector3::one() * 0.045f);
  SceneObject* label = UiPart(canvas->transform(), "Power", {}, {160, 80});
  Text* power = AddLabel(label, "0", 48, Color(1.0f, 0.85f, 0.8f, 1));
  power->raycastTarget = false;
  label->GetComponent<Outline>()->effectColor = Color(0.6f, 0.05f, 0.05f, 1);
  label->GetComponent<Outline>()->effectDistance = Vector2(2, -2);

  root.AddComponent<GroupEnemy>([&](GroupEnemy& group) {
    group.enemyLvl_1 = world.LoadResource("Main/enemyLvl_1");
    group.enemyLvl_2 = world.LoadResource("Main/enemyLvl_2");
    group.groupPower = power;
  });
}

void BuildRope(SceneObject& root) {
  Part(root.transform(), "Anchor");
  Part(root.transform(), "End");
  Block(root.transform(), "Line", {-0.05f, -0.05f, 0}, {0.05f, 0.05f, 1},
        Color(0.8f, 0.62f, 0.35f, 1));
  root.AddComponent<RopeLine>();
}

std::shared_ptr<const AnimatorController> FigureController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("TapFigure");
    c->AddState("Idle", 1.0f, true);
    c->AddState("test1", 0.35f, false);
    c->AddTransition("test1", "Idle").AfterExitTime(1.0f);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void BuildFigure(Transform* figures, std::string_view name, float x, const Color& color,
                 bool mirrored) {
  SceneObject* figure = UiPart(figures, name, {x, 0}, {72, 72});
  if (mirrored) figure->transform()->SetLocalScale(Vector3(-1, 1, 1));
  SceneObject* pose = UiPart(figure->transform(), "Pose", {}, {72, 72});
  AddImage(pose, FigureSprite(), color);
  pose->AddComponent<Animator>()->SetRuntimeAnimatorController(FigureController());
  pose->AddComponent<FigurePose>();
}

void BuildTapMeter(SceneObject& root) {
  World& world = World::Current();
  root.AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::ScreenSpaceOverlay;
    c.sortingOrder = 50;
  });
  root.AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = Vector2(540, 960);
    s.landscapeReferenceResolution = kit::kLandscapeReference;
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;  // fits landscape screens too
  });
  Transform* t = root.transform();

  // [0] the figures: a blue puller facing a red one, both right of the powers, where the fight
  // view shows empty track (the crowd stands at its left).
  SceneObject* figures = MeterPart(t, "Figures", {0, 70}, {300, 64});
  BuildFigure(figures->transform(), "Ally", 136, Color(0.3f, 0.55f, 1.0f, 1), false);
  BuildFigure(figures->transform(), "Enemy", 196, Color(0.95f, 0.3f, 0.3f, 1), true);
  // The powers on a dark pill between the figures: the crowd's in blue against the group's in red.
  AddImage(MeterPart(t, "PowersBack", {0, 70}, {208, 60}), WhiteSprite(), Color(0, 0, 0, 0.55f));
  Text* crowdPower =
      AddLabel(MeterPart(t, "CrowdPower", {-62, 70}, {84, 56}), "0", 44, Color(0.45f, 0.7f, 1, 1));
  AddLabel(MeterPart(t, "Versus", {0, 70}, {40, 56}), "VS", 24, Color::white());
  Text* groupPower =
      AddLabel(MeterPart(t, "GroupPower", {62, 70}, {84, 56}), "0", 44, Color(1, 0.45f, 0.42f, 1));

  AddImage(MeterPart(t, "BarBack", {0, 0}, {424, 44}), WhiteSprite(), Color(0, 0, 0, 0.55f));
  AddImage(MeterPart(t, "Zones", {0, 0}, {400, 28}), ZoneStrip(), Color::white());
  Image* bar =
      AddImage(MeterPart(t, "Bar", {0, 0}, {400, 28}), WhiteSprite(), Color(1, 1, 1, 0.4f));
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  SceneObject* left = MeterPart(t, "BorderLeft", {-200, 0}, {6, 52});
  AddImage(left, WhiteSprite(), Color::white());
  SceneObject* right = MeterPart(t, "BorderRight", {200, 0}, {6, 52});
  AddImage(right, WhiteSprite(), Color::white());
  // The pointer: a dark arrow with a white rim over the bar and a dark needle across it, so it
  // reads over every zone colour.
  SceneObject* pointer = MeterPart(t, "Pointer", {0, 40}, {44, 44});
  AddImage(pointer, ArrowSprite(), Color::white());
  AddImage(UiPart(pointer->transform(), "Ink", {0, 3}, {30, 30}), ArrowSprite(),
           Color(0.06f, 0.07f, 0.12f, 1));
  AddImage(UiPart(pointer->transform(), "NeedleRim", {0, -40}, {12, 50}), WhiteSprite(),
           Color::white());
  AddImage(UiPart(pointer->transform(), "Needle", {0, -40}, {6, 46}), WhiteSprite(),
           Color(0.06f, 0.07f, 0.12f, 1));
  SceneObject* hint = MeterPart(t, "Hint", {0, -48}, {300, 40});
  AddLabel(hint, "TAP!", 30, Color::white());

  root.AddComponent<PowerReadout>([&](PowerReadout& readout) {
    readout.crowd = crowdPower;
    readout.group = groupPower;
  });
  root.AddComponent<TapController>([&](TapController& tap) {
    tap.tapBar = bar;
    tap.pointer = pointer;
    tap.borderLeft = left;
    tap.borderRight = right;
    tap.texts = {world.LoadResource("Main/TapText0"), world.LoadResource("Main/TapText1"),
                 world.LoadResource("Main/TapText2")};
  });
}

void BuildRating(SceneObject& root, std::string_view text, const Color& color) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->SetAnchors(kMeterAnchor, kMeterAnchor);
  rect->SetSizeDelta({320, 60});
  rect->SetAnchoredPosition({0, 150});
  AddLabel(&root, text, 44, color);
  root.AddComponent<RatingRise>();
}

void BuildWorldText(SceneObject& root, std::string_view childName, int size) {
  SceneObject* text = Part(root.transform(), childName, {0, 2.5f, 0});
  text->transform()->SetLocalScale(Vector3::one() * 0.02f);
  text->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  auto* label = text->AddComponent<TextMesh>();
  label->fontSize = size;
  label->fontStyle = FontStyle::Bold;
  label->raycastTarget = false;
}

}  // namespace

const std::vector<std::shared_ptr<Sprite>>& EmojiSprites() { return fight_art::EmojiSprites(); }

void RegisterFightTemplates(World& world) {
  world.RegisterTemplate("Main/enemyLvl_1",
                         [](SceneObject& root) { BuildEnemyMan(root, kWeakEnemyLook, false); });
  world.RegisterTemplate("Main/enemyLvl_2",
                         [](SceneObject& root) { BuildEnemyMan(root, kStrongEnemyLook, true); });
  world.RegisterTemplate("Main/GroupEnemy", BuildGroup);
  world.RegisterTemplate("Main/Rope", BuildRope);
  world.RegisterTemplate("Main/TapText0", [](SceneObject& root) {
    BuildRating(root, "PERFECT!", Color(0.35f, 1.0f, 0.4f, 1));
  });
  world.RegisterTemplate("Main/TapText1", [](SceneObject& root) {
    BuildRating(root, "GOOD", Color(1.0f, 0.85f, 0.25f, 1));
  });
  world.RegisterTemplate("Main/TapText2", [](SceneObject& root) {
    BuildRating(root, "WEAK", Color(1.0f, 0.4f, 0.3f, 1));
  });
  world.RegisterTemplate("Main/TapMeter", BuildTapMeter);
  world.RegisterTemplate("Main/FollowName", [](SceneObject& root) {
    root.AddComponent<Follow>();
    BuildWorldText(root, "Name", 40);
  });
  world.RegisterTemplate("Main/AddScore",
                         [](SceneObject& root) { BuildWorldText(root, "Score", 48); });
}

}  // namespace crowdpull::content
