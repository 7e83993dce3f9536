// The start-up scene: analytics start, the wait for the remote configuration, the A/B variable,
// the one-time first-start pair, the social SDK, the loading text and the error overlay.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/startup/startup_scene.h"
#include "engine/render/draw_list_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/atomic_file.h"
#include "engine/ui/text.h"
#include "game/frame/exception_handler.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/startup.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {
namespace {

using TC = ExtensionTypeCast;

// Asks for a scene load during a frame, as game code does.
class LoadOnUpdate : public Behaviour {
 public:
  std::string scene;
  void Update() override { World::Current().LoadScene(scene); }
};

// Keeps the remote configuration from ever becoming ready: every frame, before the start-up
// scene's own updates, it puts the analytics client back to its state before Initialize().
class ConfigNeverReady : public Behaviour {
 public:
  void Update() override { Analytics::Reset(); }
};

void HoldRemoteConfig(World& w) {
  SceneObject* o = w.CreateObject("ConfigNeverReady");
  o->AddComponent<ConfigNeverReady>();
  w.DontDestroyOnLoad(o);
}

class StartupFlowTest : public FrameTest {
 protected:
  // A world with the start-up scene and a stub "Main" holding only the game controller.
  std::unique_ptr<engine::World> MakeWorld() {
    auto w = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*w);
    w->RegisterScene("Startup", content::BuildStartupScene);
    w->RegisterScene(
        "Main", [](World& s) { s.CreateObject("GameController")->AddComponent<GameController>(); });
    return w;
  }
  // Steps until "Main" is the active scene; the number of frames it took.
  int FramesUntilMain(engine::World& w, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Frames(w, 1);
      if (w.activeSceneName() == "Main") return i;
    }
    return -1;
  }
  int Count(const std::string& status, const std::string& name) const {
    int n = 0;
    for (const auto& line : Events()) {
      auto j = nlohmann::json::parse(line);
      n += j["status"] == status && j["name"] == name;
    }
    return n;
  }
};

TEST_F(StartupFlowTest, LoadsMainInTheFirstFrameAndSendsTheFirstStartPairOnce) {
  {
    auto w = MakeWorld();
    w->LoadScene("Startup");
    EXPECT_EQ(FramesUntilMain(*w), 1) << "the local configuration is ready at once";
    Frames(*w, 2);  // Main's first frame runs the controller's scene start
    ASSERT_NE(ABTestManager::Instance.get(), nullptr) << "the A/B manager survives the load";
    EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "0");
    EXPECT_EQ(Count("Start", "level_000"), 1);
    EXPECT_EQ(Count("Complete", "level_000"), 1);
    ExtensionData::Set(Data::Level, 5);
    ExtensionData::Set(Data::PlayerName, "Ann");
    ExtensionData::Set(Data::Best, 2.5f);
    w->Quit();
  }
  ResetProcessState();  // a new launch with the same data folder
  {
    auto w = MakeWorld();
    w->LoadScene("Startup");
    EXPECT_EQ(FramesUntilMain(*w), 1);
    Frames(*w, 2);
    EXPECT_EQ(Count("Start", "level_000"), 1) << "the pair is sent once per installation";
    EXPECT_EQ(Count("Complete", "level_000"), 1);
    EXPECT_EQ(GameController::Level, 5);
    EXPECT_EQ(ExtensionData::GetValue(Data::PlayerName), SavedValue(std::string("Ann")));
    EXPECT_EQ(ExtensionData::GetValue(Data::Best), SavedValue(2.5f));
    EXPECT_EQ(ExtensionData::GetValue(Data::Level), SavedValue(5));
  }
}

TEST_F(StartupFlowTest, ReadsTheAbVariableFromTheRemoteConfiguration) {
  ASSERT_TRUE(
      engine::WriteFileAtomically(dataDir / "remote_config.json", R"({"ab_test_key": "1"})"));
  auto w = MakeWorld();
  w->LoadScene("Startup");
  FramesUntilMain(*w);
  EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "1");
  // A second manager in a later scene removes itself; the first one stays.
  Ref<ABTestManager> first = ABTestManager::Instance;
  w->RegisterScene(
      "Later", [](World& s) { s.CreateObject("ABTestManager")->AddComponent<ABTestManager>(); });
  w->CreateObject("Loader")->AddComponent<LoadOnUpdate>([](LoadOnUpdate& l) { l.scene = "Later"; });
  Frames(*w, 2);
  ASSERT_EQ(w->activeSceneName(), "Later");
  EXPECT_EQ(w->FindObjectsOfType<ABTestManager>().size(), 1u);
  EXPECT_TRUE(first);
  EXPECT_EQ(ABTestManager::Instance, first);
  EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "1");
}

TEST_F(StartupFlowTest, WaitsAtMostTwoSecondsForTheConfiguration) {
  ASSERT_TRUE(
      engine::WriteFileAtomically(dataDir / "remote_config.json", R"({"ab_test_key": "1"})"));
  auto w = MakeWorld();
  HoldRemoteConfig(*w);
  w->LoadScene("Startup");
  const int frames = FramesUntilMain(*w);
  EXPECT_NEAR(frames, 120, 1) << "the first frame whose accumulated time reaches 2 s";
  EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "0") << "read with its default";
}

TEST_F(StartupFlowTest, SocialSdkIsInitialisedAndActivated) {
  auto w = MakeWorld();
  w->LoadScene("Startup");
  Frames(*w, 1);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(SocialSdk::ActivationCount(), 1);
  SocialSdk::NotifyVisibility(false);
  EXPECT_EQ(Time::timeScale(), 0);
  SocialSdk::NotifyVisibility(true);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StartupFlowTest, LoadingTextPulses) {
  struct Case {
    float time, alpha;
  } cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}, {3, 1}};
  for (const auto& c : cases) EXPECT_NEAR(LoadingScreen::Pulse(c.time), c.alpha, 1e-5f) << c.time;
  auto w = MakeWorld();
  HoldRemoteConfig(*w);
  w->LoadScene("Startup");
  Frames(*w, 30);
  auto* screen = w->FindObjectOfType<LoadingScreen>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->loadingText);
  EXPECT_NEAR(screen->loadingText->color.a, LoadingScreen::Pulse(Time::time()), 1e-5f);
}

// Counts the glyph vertices the immediate-mode GUI drew in the last frame.
class GuiLayerProbe final : public engine::EngineSystem {
 public:
  size_t vertices = 0;
  void PostGui(engine::World& w) override {
    const auto& layers = w.System<engine::OverlaySystem>().layers();
    auto it = layers.find(1000000);
    vertices = it == layers.end() ? 0 : it->second.vertices.size();
  }
};

TEST_F(StartupFlowTest, ErrorOverlayShowsErrorsInABuiltGameOnly) {
  for (bool editor : {false, true}) {
    engine::testing::TestWorld w;
    w.SetEditor(editor);
    auto* handler = w.CreateObject("ExceptionHandler")->AddComponent<ExceptionHandler>();
    auto& probe = w.AddSystem<GuiLayerProbe>();
    Frames(w, 1);
    EXPECT_EQ(probe.vertices, 0u) << "no label before an error";
    EXPECT_EQ(handler->dt, handler->time) << "nothing shown at first";
    Debug::LogWarning("just a warning");
    Debug::Log("a line");
    EXPECT_EQ(handler->error, "");
    Debug::LogException("bad thing", "Man.Update");
    if (editor) {
      EXPECT_EQ(handler->error, "");
      continue;
    }
    EXPECT_EQ(handler->error, "Exception: bad thing\nMan.Update");
    EXPECT_EQ(handler->dt, 0);
    Frames(w, 1);
    EXPECT_GT(handler->t, 0.99f) << "full strength at once";
    EXPECT_GT(probe.vertices, 0u) << "the label is drawn in the overlay pass";
    EXPECT_EQ(handler->style.fontSize, 30);
    EXPECT_TRUE(handler->style.wordWrap);
    Frames(w, 90);  // 1.5 s: halfway along the ease-in-out fade
    EXPECT_NEAR(handler->t, 0.5f, 0.03f);
    EXPECT_NEAR(handler->style.normal.textColor.a, handler->t, 1e-5f);
    Frames(w, 120);
    EXPECT_EQ(handler->t, 0);
    EXPECT_EQ(probe.vertices, 0u) << "faded out";
    Debug::LogError("again");
    EXPECT_EQ(handler->error, "Error: again\n");
    EXPECT_EQ(handler->dt, 0) << "a new error restarts the fade";
  }
}

}  // namespace
}  // namespace crowdpull::testing
