/*
 * Each update writes only to widgets that are assigned and enabled, so one bar works with whatever
 * parts its scene has. Data() picks the layout: the bar overwrites its texts, fills and pointers
 * in place, while the stage layout destroys its old copies, places new ones from the templates,
 * then sets their texts and states. Every marker and dot changes look through Stage::SetState(),
 * which turns the state into an animation.
 */
#include "game/ui/level_bar.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "game/Scripts/Other/Extentions/extension_forwarding.h"
#include "game/frame/a.h"

namespace crowdpull {
namespace {

// Null is tested first, so gameObject() is never reached through an empty reference.
template <class T>
bool On(const Ref<T>& ref) {
  return ref && Enabled(ref->gameObject());
}

// Puts a UI object (or a plain one) at a local position of its parent; a RectTransform keeps it
// there through later layouts.
void PlaceLocal(SceneObject* object, const Vector3& p) {
  Transform* t = object->transform();
  if (auto* rt = object->GetComponent<RectTransform>()) {
    // With the anchored position at zero, localPosition() shows where the anchors alone put the
    // object, and the difference to p is the anchored position needed. If the anchors rest at x =
    // -50 and p.x is 30, the result is 80.
    rt->SetAnchoredPosition(Vector2::zero());
    const Vector3 ref = t->localPosition();
    rt->SetAnchoredPosition({p.x - ref.x, p.y - ref.y});
  }
  // Sets z as well, which the anchored position lacks, and is the only placement a plain object
  // gets.
  t->SetLocalPosition(p);
}

// level + 1 as text, counted wide enough for the last level an int holds.
std::string NextLevelText(int level) { return std::to_string(static_cast<long long>(level) + 1); }

}  // namespace

// --- Stage ------------------------------------------------------------------------------------

const char* Stage::AnimationState(StageState state) {
  switch (state) {
    case StageState::Selected:
      return "StageSelected";
    case StageState::Done:
      return "StageDone";
    case StageState::None:
      break;
  }
  return "StageNone";
}

void Stage::SetState(StageState state_) {
  if (state_ == state) return;
  state = state_;
  if (auto* animator = go()->GetComponent<Animator>()) animator->Play(AnimationState(state));
}

// --- LevelBar ---------------------------------------------------------------------------------

std::string LevelBar::Caption(int level) const {
  return A::Format(format, std::string("(data)"), level);
}

void LevelBar::Data(int level, float progressScore, float progressBest,
                    const std::string& progressText, int stage) {
  if (isStage)
    StageData(level, progressScore, stage);
  else
    BarData(level, progressScore, progressBest, progressText);
}

void LevelBar::BarData(int level, float progressScore, float progressBest,
                       const std::string& progressText) {
  if (On(curLvlTxt)) curLvlTxt->SetText(std::to_string(level));
  if (On(nxtLvlTxt)) nxtLvlTxt->SetText(NextLevelText(level));
  if (On(lvlTxt)) lvlTxt->SetText(Caption(level));
  if (On(dataTxt)) dataTxt->SetText(progressText);
  if (On(bstImg)) bstImg->SetFillAmount(progressBest);
  if (On(scrImg)) scrImg->SetFillAmount(progressScore);
  if (On(bgImg)) {
    const float width = bgImg->rectTransform() ? bgImg->rectTransform()->rect().width : 0;
    // Maps 0..1 to an offset from the centre and keeps y: at width 400, progress 0 gives -200 and
    // 0.75 gives 100.
    auto point = [width](const Ref<Image>& ptr, float progress) {
      if (!On(ptr) || !ptr->rectTransform()) return;
      RectTransform* rt = ptr->rectTransform();
      rt->SetAnchoredPosition({(progress - 0.5f) * width, rt->anchoredPosition().y});
    };
    point(scrPtrImg, progressScore);
    point(bstPtrImg, progressBest);
  }
  // The threshold accepts a progress that float rounding left just short of 1.
  if (progressScore >= 0.999f && On(nxtLvlImg) && On(scrImg)) nxtLvlImg->color = scrImg->color;
}

Stage* LevelBar::CreateStage(const Template* tpl, float x) {
  SceneObject* copy =
      World::Current().Instantiate(*tpl, tf()->position(), Quaternion::identity(), tf());
  PlaceLocal(copy, {x, 0, 0});
  return copy->GetComponent<Stage>();
}

void LevelBar::StageData(int level, float progressScore, int stage) {
  DestroyChilds<Stage>(go());
  // Dropped at once, since the branches below may create no replacements.
  curLvl.reset();
  nxtLvl.reset();
  stages.clear();

  // x of the first dot, which centres the row on the bar. With 5 dots and the default spacings, a
  // = -160, the dots run from -160 to 160 and the markers sit at -255 and 255.
  const float a = (1 - stage) * 0.5f * spc;
  if (isCurNxtLvl && stgLvlPf) {
    curLvl = CreateStage(stgLvlPf, a - dSpc);
    if (curLvl) curLvl->SetState(StageState::Done);
    nxtLvl = CreateStage(stgLvlPf, a + spc * (stage - 1) + dSpc);
  } else if (On(lvlTxt)) {
    lvlTxt->SetText(Caption(level));
  }
  if (stgPf)
    for (int i = 0; i < stage; ++i) stages.emplace_back(CreateStage(stgPf, a + spc * i));

  if (curLvl && curLvl->levelTxt) curLvl->levelTxt->SetText(std::to_string(level));
  if (nxtLvl && nxtLvl->levelTxt) nxtLvl->levelTxt->SetText(NextLevelText(level));
  if (curLvl) curLvl->SetState(StageState::Done);

  // The number of dots passed. With 5 dots, progress 0.5 gives 2: dots 0 and 1 are done, dot 2 is
  // selected. Progress 1 gives 5, so no dot is selected and the next-level marker is done.
  const int d = static_cast<int>(stage * progressScore);  // toward zero
  for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
    // A copy without a Stage leaves an empty entry, which still holds its place in the count.
    if (!stages[i]) continue;
    stages[i]->SetState(i < d ? StageState::Done
                              : (i == d ? StageState::Selected : StageState::None));
  }
  if (nxtLvl) nxtLvl->SetState(d < stage ? StageState::None : StageState::Done);
}

}  // namespace crowdpull
