/*
 * Drives a World through scene loads, template copies and type lookups, and compares the order of
 * lifecycle calls with a journal. SetUp registers the scene "Main" without loading it, so each
 * test decides when a load happens. A load asked for inside a frame goes through Loader and takes
 * effect at the end of Step; one asked for between frames takes effect at once. Objects that may
 * be destroyed are followed through Ref, which turns false once its object is gone, since a raw
 * pointer would dangle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core_fixture.h"

namespace engine::testing {
namespace {

// Loads a scene from its Update, once.
class Loader : public Behaviour {
 public:
  // Must be set before the first Update with a scene name, which writes through it.
  Journal journal;
  std::string scene;
  void Update() override {
    if (scene.empty()) return;
    // The exchange empties the name before the request goes out, so the guard above stops later
    // Updates from asking again.
    gameObject()->world().LoadScene(std::exchange(scene, {}));
    // Reading the name after the request shows that LoadScene has not yet switched scenes.
    journal->push_back("requested; still in " + gameObject()->world().activeSceneName());
  }
};

class SceneTest : public CoreTest {
 protected:
  void SetUp() override {
    // The builder runs at each load and creates into the world it is handed; Manager's Recorder
    // makes the new scene visible in the journal.
    world.RegisterScene("Main", [this](World& w) {
      w.CreateObject("Level");
      Record(w.CreateObject("Manager"), "M");
    });
  }
};

TEST_F(SceneTest, SceneLoadsAtTheEndOfTheFrameAndKeepsSurvivors) {
  SceneObject* old = world.CreateObject("Old");
  SceneObject* keeper = world.CreateObject("Keeper");
  SceneObject* keptChild = world.CreateObject("KeptChild", keeper->transform());
  world.DontDestroyOnLoad(keptChild);  // keeps the whole tree of its root
  Record(old, "O");
  world.CreateObject("Loader")->AddComponent<Loader>([&](Loader& l) {
    l.journal = journal;
    l.scene = "Main";
  });
  Ref<SceneObject> oldRef(old), keeperRef(keeper), childRef(keptChild);
  // Drops what was recorded during setup.
  Take();

  world.Step(kFrame);
  const Lines lines = Take(false);
  const auto requested = std::find(lines.begin(), lines.end(), "requested; still in ");
  // Must be fatal: the range below starts at requested + 1, which would lie past the end if
  // nothing was found.
  ASSERT_NE(requested, lines.end());
  // The old scene finishes its frame, then goes, then the new one wakes.
  EXPECT_EQ(Lines(requested + 1, lines.end()), (Lines{"O.LateUpdate", "O.OnGUI", "O.OnDisable",
                                                      "O.OnDestroy", "M.Awake", "M.OnEnable"}));
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(keeperRef && childRef);
  EXPECT_EQ(world.activeSceneName(), "Main");
  ASSERT_NE(SceneObject::Find("Level"), nullptr);
  // Awake and OnEnable ran in the loading frame, but Start waits for the new scene's first own
  // frame.
  world.Step(kFrame);
  EXPECT_EQ(Take(false), (Lines{"M.Start", "M.Update", "M.LateUpdate", "M.OnGUI"}));

  world.LoadScene("Main");  // outside a frame: at once; the survivors stay again
  EXPECT_EQ(world.sceneLoadCount(), 2);
  EXPECT_TRUE(keeperRef);
  // One, not two: the second load removed the first Manager before its own took over.
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndNothingChanges) {
  world.LoadScene("Main");
  LogCapture log;
  world.LoadScene("Mian");
  EXPECT_EQ(world.activeSceneName(), "Main");
  EXPECT_NE(SceneObject::Find("Level"), nullptr);
  // Fatal, because the next line reads the first entry.
  ASSERT_EQ(log.Of(LogType::Error).size(), 1u);
  EXPECT_NE(log.entries[0].message.find("Mian"), std::string::npos);
}

TEST_F(SceneTest, TemplatesAreCopiedAnewUnderTheirResourcePaths) {
  int builds = 0;
  // Runs once per Instantiate; looking the template up does not build it, which the count of 2
  // below confirms.
  world.RegisterTemplate("Main/Bot", [&](SceneObject& root) {
    ++builds;
    world.CreateObject("Body", root.transform());
  });
  // "Shopping/Bag" shares the letters of "Shop" but not the folder, so a plain prefix match would
  // wrongly include it.
  for (const char* path : {"Shop/Hat", "Shop/Skin", "Shopping/Bag", "Main/Effect"})
    world.RegisterTemplate(path, [](SceneObject&) {});

  const Template* bot = world.LoadResource("Main/Bot");
  ASSERT_NE(bot, nullptr);
  EXPECT_EQ(world.LoadResource("Main/Nothing"), nullptr);
  std::vector<std::string> shop;
  for (const Template* t : world.LoadAllResources("Shop")) shop.push_back(t->path());
  std::sort(shop.begin(), shop.end());
  EXPECT_EQ(shop, (std::vector<std::string>{"Shop/Hat", "Shop/Skin"}));

  Transform* parent = world.CreateObject("Parent")->transform();
  // Moved off the origin to show that Instantiate takes a world position: to stand at (1, 2, 3)
  // the copy needs the local position (-9, 2, 3).
  parent->SetPosition({10, 0, 0});
  SceneObject* a = world.Instantiate(*bot, {1, 2, 3}, Quaternion::Euler(0, 180, 0), parent);
  SceneObject* b = world.Instantiate(*bot);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(a->name(), "Bot(Clone)");
  EXPECT_EQ(a->transform()->parent(), parent);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {1, 2, 3}), 1e-4f);
  EXPECT_LT(Vector3::Distance(a->transform()->forward(), {0, 0, -1}), 1e-4f);
  EXPECT_NE(a->transform()->GetChild(0), b->transform()->GetChild(0));
  EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(SceneTest, FindObjectsOfTypeSeesActiveObjectsUnlessAskedForAll) {
  Record(world.CreateObject("On"), "on");
  SceneObject* off = world.CreateObject("Off");
  Record(off, "off");
  off->SetActive(false);
  SceneObject* offParent = world.CreateObject("OffParent");
  // UnderOff itself stays active; only its parent hides it from the default lookup.
  Record(world.CreateObject("UnderOff", offParent->transform()), "under");
  offParent->SetActive(false);

  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 3u);
  EXPECT_EQ(world.FindObjectOfType<Recorder>()->label, "on");
  EXPECT_EQ(world.FindObjectOfType<Transform>()->name(), "On");
  // No frame runs before the next lookups, so a destroyed object must drop out of them
  // immediately.
  world.Destroy(SceneObject::Find("On"));
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

// Destroys another object (and one of its components) when it goes, as a group does with the
// men that fell off it.
class TakesAlong : public Behaviour {
 public:
  Ref<SceneObject> other;
  void OnDestroy() override {
    // The other object may have gone first, in which case there is nothing left to take along.
    if (!other) return;
    gameObject()->world().DestroyComponent(other->GetComponent<Recorder>());
    gameObject()->world().Destroy(other.get());
  }
};

TEST_F(SceneTest, AnOnDestroyDuringALoadMayDestroyARootTheLoadFreesLater) {
  // Creation order matters: Group has to go first so that its OnDestroy hits Fallen while the load
  // still has it ahead.
  SceneObject* group = world.CreateObject("Group");
  SceneObject* fallen = world.CreateObject("Fallen");  // a later root, freed by the load itself
  Record(fallen, "F");
  group->AddComponent<TakesAlong>([&](TakesAlong& t) { t.other = fallen; });
  Ref<SceneObject> fallenRef(fallen);

  world.LoadScene("Main");
  EXPECT_FALSE(fallenRef);
  EXPECT_EQ(world.activeSceneName(), "Main");
  world.Step(kFrame);
  EXPECT_NE(SceneObject::Find("Manager"), nullptr);
}

}  // namespace
}  // namespace engine::testing
