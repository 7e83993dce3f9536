// Pointer events: the topmost raycast target under the pointer gets them; game code can ask
// whether the pointer is over the UI.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/support/log_capture.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class EventsTest : public UiTest {
 protected:
  Button* MakeButton(std::string_view name, Transform* parent, Vector2 anchor, Vector2 position,
                     Vector2 size, int* clicks) {
    RectTransform* rt = MakeRect(name, parent, anchor, position, size);
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};

// Records the events a game component receives, in order.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string> events;
  Vector2 lastDelta;
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(const PointerEventData& e) override {
    events.push_back("drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

TEST_F(EventsTest, ButtonAnchoredBottomCentreIsClickedOnlyInside) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  // 200 × 80 at 40 px above the bottom edge: spans x 170..370, y 0..80 around (270, 40).
  MakeButton("Play", canvas->transform(), {0.5f, 0}, {0, 40}, {200, 80}, &clicks);
  Tap({270, 40});
  EXPECT_EQ(clicks, 1);
  Tap({100, 40});   // left of it
  Tap({270, 130});  // above it
  EXPECT_EQ(clicks, 1);
  // Pressed inside, released outside: no click.
  PointerDown({270, 40});
  PointerUp({270, 500});
  EXPECT_EQ(clicks, 1);
  // A non-interactable button takes the press but does not fire.
  canvas->transform()->GetChild(0)->gameObject()->GetComponent<Button>()->interactable = false;
  Tap({270, 40});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, TopmostTargetWins) {
  Canvas* low = MakeCanvas("Low", 0);
  int first = 0, second = 0, overlay = 0;
  MakeButton("First", low->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, &first);
  MakeButton("Second", low->transform(), {0.5f, 0.5f}, {50, 0}, {200, 200}, &second);
  Tap({300, 480});  // both overlap here: the later sibling is on top
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Tap({200, 480});  // only the first
  EXPECT_EQ(first, 1);

  // A canvas with a higher sorting order covers both, even though it was made later... and
  // also when it was made earlier: sorting order beats creation order.
  Canvas* high = MakeCanvas("High", 5);
  MakeButton("Over", high->transform(), {0.5f, 0.5f}, {0, 0}, {400, 100}, &overlay);
  low->sortingOrder = 0;
  Tap({300, 480});
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(second, 1);
  high->sortingOrder = -1;  // now below: the low canvas's buttons are hit again
  low->sortingOrder = 3;
  Tap({300, 480});
  EXPECT_EQ(second, 2);
  EXPECT_EQ(overlay, 1);
}

TEST_F(EventsTest, RaycastSkipsNonTargetsAndGroupsThatLetEventsThrough) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Button", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}, &clicks);
  RectTransform* cover = MakeRect("Cover", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  auto* coverImage = cover->gameObject()->AddComponent<Image>();
  Tap({270, 480});
  EXPECT_EQ(clicks, 0) << "an image over the button takes the tap";
  coverImage->raycastTarget = false;
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  coverImage->raycastTarget = true;
  cover->gameObject()->AddComponent<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
  Tap({270, 480});
  EXPECT_EQ(clicks, 2);
  cover->gameObject()->SetActive(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 3);
}

// Game code in Update sees, in the same frame, whether the UI took the pointer: over any raycast
// target, and over an interactable control.
class TapProbe : public Behaviour {
 public:
  std::vector<bool> overUiOnDown, overControlOnDown;
  void Update() override {
    if (!Input::GetMouseButtonDown(0)) return;
    overUiOnDown.push_back(EventSystem::PointerOverUI());
    overControlOnDown.push_back(EventSystem::PointerOverControl());
  }
};

// Hides an object in its Update when the pointer goes down (before the probe reads).
class HideOnDown : public Behaviour {
 public:
  SceneObject* target = nullptr;
  void Update() override {
    if (Input::GetMouseButtonDown(0) && target) target->SetActive(false);
  }
};

TEST_F(EventsTest, GameCodeCanIgnoreTapsOnTheUi) {
  auto* probe = world.CreateObject("Game")->AddComponent<TapProbe>();
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Pause", canvas->transform(), {1, 1}, {-50, -50}, {80, 80}, &clicks);
  MakeRect("Badge", canvas->transform(), {0, 1}, {50, -50}, {80, 80})
      ->gameObject()
      ->AddComponent<Image>();
  Tap({490, 910});  // the button
  Tap({50, 910});   // a plain image
  Tap({270, 480});  // nothing
  EXPECT_EQ(probe->overUiOnDown, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(probe->overControlOnDown, (std::vector<bool>{true, false, false}));
}

TEST_F(EventsTest, WhetherTheUiTookThePointerIsDecidedOnceBeforeUpdate) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  SceneObject* pause =
      MakeButton("Pause", canvas->transform(), {1, 1}, {-50, -50}, {80, 80}, &clicks)->gameObject();
  world.CreateObject("Hider")->AddComponent<HideOnDown>([&](HideOnDown& h) { h.target = pause; });
  auto* probe = world.CreateObject("Game")->AddComponent<TapProbe>();
  PointerDown({490, 910});
  EXPECT_EQ(probe->overControlOnDown, (std::vector<bool>{true}))
      << "every reader of this frame gets the answer the event pass gave";
  EXPECT_EQ(probe->overUiOnDown, (std::vector<bool>{true}));
}

TEST_F(EventsTest, DragEventsGoToTheHandlerWithDeltas) {
  Canvas* canvas = MakeCanvas();
  RectTransform* pad = MakeRect("Pad", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
  pad->gameObject()->AddComponent<Image>();
  auto* rec = pad->gameObject()->AddComponent<Recorder>();
  PointerDown({270, 480});
  PointerMove({274, 480});  // under the drag threshold
  PointerMove({300, 480});
  PointerMove({320, 470});
  PointerUp({320, 470});
  EXPECT_EQ(rec->events,
            (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
  EXPECT_EQ(rec->lastDelta, Vector2(20, -10));
}

TEST_F(EventsTest, HandlerOnAnAncestorReceivesEventsOfItsChildren) {
  Canvas* canvas = MakeCanvas();
  RectTransform* row = MakeRect("Row", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 100});
  auto* rec = row->gameObject()->AddComponent<Recorder>();
  RectTransform* icon = MakeRect("Icon", row->transform(), {0, 0.5f}, {50, 0}, {60, 60});
  icon->gameObject()->AddComponent<Image>();
  Tap({170, 480});  // on the icon, which has no handler of its own
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventsTest, AnExceptionInAListenerIsLoggedAndTheFrameGoesOn) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("Broken", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}, &clicks);
  b->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  engine::testing::LogCapture errors;
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(errors.Messages(LogType::Exception).size(), 1u);
  EXPECT_NE(errors.Messages(LogType::Exception)[0].find("listener failed"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
