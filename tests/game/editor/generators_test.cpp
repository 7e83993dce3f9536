// The generators: run into a scratch project they write exactly the committed sources, they
// write nothing while their sources are unchanged, and a changed source changes their output.

#include <fstream>

#include "content/content.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/Scripts/Main/enum_names.h"
#include "game/Scripts/Other/Editor/editor_menu_item.h"
#include "game/Scripts/Other/Extentions/extension_enum.h"
#include "tests/game/editor/project_fixture.h"

namespace crowdpull::testing {
namespace {

namespace fs = std::filesystem;

// The generator tests run the project tooling's generators inside the scratch project that
// ProjectTest sets up, after the fixture has copied in the hand-written inputs. Their output is
// compared with the source tree, which is found through the CROWDPULL_SOURCE_DIR macro and is read
// but not written here. The remaining tests look at results that are already in the tree: the
// enumeration predicates at compile time, the text of their header, and the editor menu entries
// against the registered templates.
const fs::path kSource = CROWDPULL_SOURCE_DIR;

// The hand-written sources the generators read.
const char* const kInputs[] = {
    "game/Scripts/Main/enum.h",
    "game/Scripts/Other/Extentions/extension_rigidbody.h",
    "game/Scripts/Other/Extentions/extension_scene_object.h",
};
// What they write, as the build compiles it.
const char* const kOutputs[] = {
    "game/Scripts/Other/Extentions/extension_scene_object_rb.h",
    "game/Scripts/Other/Extentions/extension_scene_object_rb.cpp",
    "game/Scripts/Other/Extentions/extension_scene_object_tf.h",
    "game/Scripts/Other/Extentions/extension_scene_object_tf.cpp",
    "game/Scripts/Other/Extentions/extension_forwarding.h",
    "game/Scripts/Other/Extentions/extension_forwarding_tf.h",
    "game/Scripts/Other/Extentions/extension_enum.h",
    "game/Scripts/Other/Editor/editor_menu_item.cpp",
    "game/Scripts/Other/Tools/VectorColorQuaternion/v2_tables.h",
    "game/Scripts/Other/Tools/VectorColorQuaternion/v2i_tables.h",
    "game/Scripts/Other/Tools/VectorColorQuaternion/v3_tables.h",
    "game/Scripts/Other/Tools/VectorColorQuaternion/v3i_tables.h",
    "game/Scripts/Other/Tools/VectorColorQuaternion/v4_tables.h",
};

// The template objects under "UI" that the game's content registers.
std::vector<std::string> UiTemplates() {
  // The paths are copied into strings, so the list stays usable after this local world is
  // destroyed on return.
  engine::World world;
  content::RegisterAll(world);
  std::vector<std::string> paths;
  for (const engine::Template* t : world.LoadAllResources("UI")) paths.push_back(t->path());
  return paths;
}

class GeneratorsTest : public ProjectTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because it chooses root, and the copies below are placed under
    // it.
    ProjectTest::SetUp();
    for (const char* in : kInputs) {
      // copy_file does not create folders, so the parent is made first; two inputs share one
      // folder, and create_directories accepts a folder that exists.
      fs::create_directories((root / in).parent_path());
      fs::copy_file(kSource / in, root / in);
    }
  }
  // Reports whether at least one generator wrote. The calls are joined with |=, which evaluates
  // its right side each time; a short-circuiting || would skip the remaining generators after the
  // first true. ExtensionSceneObjectRb precedes ExtensionSceneObject because a new Rb short-hand
  // reaches the forwarding header through the latter.
  bool RunAll() {
    bool wrote = IO::ExtensionSceneObjectRb();
    wrote |= IO::ExtensionSceneObjectTf();
    wrote |= IO::ExtensionSceneObject();
    wrote |= IO::ExtensionEnum();
    wrote |= IO::EditorMenuItem(UiTemplates());
    wrote |= IO::Vector();
    return wrote;
  }
};

TEST_F(GeneratorsTest, WriteExactlyTheCommittedSources) {
  ASSERT_TRUE(RunAll());
  for (const char* out : kOutputs) {
    // ReadFile yields an empty optional for an absent file, so asserting on it first tells an
    // output that was not written from one that differs.
    const std::optional<std::string> generated = IO::ReadFile(At(out));
    ASSERT_TRUE(generated) << out << " was not written";
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole source files. A
    // failure also makes TearDown keep root, so the copy named in the message is still there
    // afterwards.
    EXPECT_TRUE(generated == IO::ReadFile((kSource / out).string()))
        << out << " differs from what the generators write; the generated copy is kept in " << root
        << " (copy it over, or change the generator)";
  }
}

TEST_F(GeneratorsTest, UnchangedSourcesWriteNothingAndAChangedOneRegenerates) {
  ASSERT_TRUE(RunAll());
  // The first run has logged what it did; clearing here makes the emptiness check speak for the
  // second run alone.
  log.Clear();
  EXPECT_FALSE(RunAll());
  EXPECT_TRUE(log.entries.empty());
  // Only a change of its sources makes a generator write: a hand edit of its output stays.
  const std::string rbHeader = At("game/Scripts/Other/Extentions/extension_scene_object_rb.h");
  const std::string forwarding = At("game/Scripts/Other/Extentions/extension_forwarding.h");
  // Kept so that the hand edit can be undone before the next stage of the test.
  const std::string generated = *IO::ReadFile(rbHeader);
  IO::CrtFile(rbHeader, "edited by hand");
  EXPECT_FALSE(IO::ExtensionSceneObjectRb());
  EXPECT_EQ(IO::ReadFile(rbHeader), "edited by hand");
  IO::CrtFile(rbHeader, generated);

  // A new rigid-body operation gets its Rb short-hand and, through it, its forwarders.
  {
    // Append mode keeps the existing declarations, and the enclosing scope closes the stream, so
    // the new text is on disk before the generator reads the file.
    std::ofstream rb(root / "game/Scripts/Other/Extentions/extension_rigidbody.h", std::ios::app);
    rb << "namespace crowdpull {\nVector3 Push(RigidBody* a, const Vector3& by, float k = 2);\n}\n";
  }
  ASSERT_TRUE(IO::ExtensionSceneObjectRb());
  EXPECT_TRUE(Logged("ExtensionSceneObjectRb"));
  const std::string header = *IO::ReadFile(rbHeader);
  // Push becomes RbPush, its RigidBody* receiver becomes SceneObject*, and the default k = 2 is
  // kept in the declaration.
  EXPECT_NE(header.find("// Push on the object's rigid body.\n"
                        "Vector3 RbPush(SceneObject* a, const Vector3& by, float k = 2);\n"),
            std::string::npos);
  const std::string impl =
      *IO::ReadFile(At("game/Scripts/Other/Extentions/extension_scene_object_rb.cpp"));
  // The definition drops the default, since C++ does not allow a default argument to be given
  // again after the declaration. The body replaces the receiver by Rb(a) and passes by and k on.
  EXPECT_NE(impl.find("Vector3 RbPush(SceneObject* a, const Vector3& by, float k) { return "
                      "Push(Rb(a), by, k); }\n"),
            std::string::npos);
  ASSERT_TRUE(IO::ExtensionSceneObject());
  EXPECT_NE(IO::ReadFile(forwarding)->find("auto RbPush(const R& a, Args&&... args)"),
            std::string::npos);
}

TEST_F(GeneratorsTest, MissingSourcesWriteNothing) {
  // SetUp has copied these inputs, so the missing case is made by removing them again. Without its
  // source a generator returns false and leaves no output file behind.
  fs::remove(root / "game/Scripts/Other/Extentions/extension_rigidbody.h");
  fs::remove(root / "game/Scripts/Main/enum.h");
  EXPECT_FALSE(IO::ExtensionSceneObjectRb());
  EXPECT_FALSE(IO::ExtensionEnum());
  EXPECT_FALSE(fs::exists(root / "game/Scripts/Other/Extentions/extension_scene_object_rb.h"));
  EXPECT_FALSE(fs::exists(root / "game/Scripts/Other/Extentions/extension_enum.h"));
  EXPECT_TRUE(Logged("extension_rigidbody.h is missing"));
}

// The generated enumeration tests: one per value, true for that value only, wrapped
// declarations included.
static_assert(IsPlaying(GameState::Playing) && !IsPlaying(GameState::Pause));
static_assert(IsShifting(GameState::Shifting));
// The value is itself called IsWin, so the added Is prefix doubles to IsIsWin.
static_assert(IsIsWin(Data::IsWin) && !IsIsWin(Data::Score));
static_assert(IsHudPointerOff(FollowType::HudPointerOff) && !IsHudPointerOff(FollowType::Hud));
static_assert(IsHeavy(Vib::Heavy) && !IsHeavy(Vib::Light));
static_assert(IsRnd(RotType::Rnd) && IsTransparent(RenderingMode::Transparent));

// Searches the header text for one signature per name in EnumInfo<E>::names, so a name without a
// predicate is reported as e::v. For GameState and Playing the text sought is "constexpr bool
// IsPlaying(GameState a)". The type name is passed separately as e because the signature is
// matched as plain text.
template <class E>
void ExpectATestPerValue(const std::string& text, const char* e) {
  for (std::string_view v : EnumInfo<E>::names)
    EXPECT_NE(text.find("constexpr bool Is" + std::string(v) + "(" + e + " a)"), std::string::npos)
        << e << "::" << v;
}

TEST(EnumerationTests, EveryValueOfEveryEnumerationHasItsTest) {
  // This reads the committed header in the source tree, so the check needs neither a scratch
  // project nor a generator run.
  const std::string text =
      *IO::ReadFile((kSource / "game/Scripts/Other/Extentions/extension_enum.h").string());
  ExpectATestPerValue<GameState>(text, "GameState");
  ExpectATestPerValue<Data>(text, "Data");
  ExpectATestPerValue<FollowType>(text, "FollowType");
  ExpectATestPerValue<Vib>(text, "Vib");
  ExpectATestPerValue<RotType>(text, "RotType");
  ExpectATestPerValue<RenderingMode>(text, "RenderingMode");
}

TEST(EditorMenu, EntriesCreateTheirTemplateInTheOpenScene) {
  // Create takes no world argument; the world built and filled here serves as the open scene.
  engine::World world;
  content::RegisterAll(world);
  for (const EditorMenuItem::Entry& e : EditorMenuItem::Entries()) {
    engine::SceneObject* made = EditorMenuItem::Create(e.menu);
    ASSERT_NE(made, nullptr) << e.menu;
    // A menu text is "GameObject/" followed by the template path, so a template "UI/X" would
    // appear as "GameObject/UI/X".
    EXPECT_EQ(std::string(e.menu), "GameObject/" + std::string(e.path));
  }
  // A menu text without an entry gives null instead of an object.
  EXPECT_EQ(EditorMenuItem::Create("GameObject/UI/Nothing"), nullptr);
}

}  // namespace
}  // namespace crowdpull::testing
