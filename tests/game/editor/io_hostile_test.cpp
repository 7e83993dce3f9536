// The project tooling on a project set up to hurt it: links that lead out of the project to
// files not there yet, lines long enough to exhaust a recursive matcher, outputs it cannot write,
// FIFOs and devices in place of its inputs. Nothing is written outside, nothing hangs or
// crashes, and an output that failed is written once the cause is gone.

#include <sys/stat.h>

#include <functional>

#include "game/Scripts/Other/Editor/io_scan.h"
#include "tests/game/editor/project_fixture.h"

namespace crowdpull::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEnumSource = "game/Scripts/Main/enum.h";
constexpr const char* kEnumOutput = "game/Scripts/Other/Extentions/extension_enum.h";
constexpr const char* kEnumCache = "game/Scripts/Other/Data/ExtensionEnum.cache";
constexpr const char* kSettings = "ProjectSettings/EditorSettings.asset";

class IoHostileTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    outside = root.parent_path() / (root.filename().string() + "_outside");
    fs::remove_all(outside);
    fs::create_directories(outside);
  }
  void TearDown() override {
    fs::remove_all(outside);
    ProjectTest::TearDown();
  }
  // A project the upkeep has everything for: the enumeration source, the ignore template and
  // editor settings that still hide the meta files.
  void MinimalProject() {
    IO::CrtFile(At(kEnumSource), "enum class Mode : int { Walk = 0, Run = 1 };\n");
    IO::CrtFile(At("game/Scripts/Other/Data/gitignore"), "Build/\n");
    IO::CrtFile(At(kSettings), "m_ExternalVersionControlSupport: Hidden Meta Files\n");
  }
  void Link(const std::string& relative, const fs::path& target) {
    fs::create_directories((root / relative).parent_path());
    fs::remove(root / relative);
    fs::create_symlink(target, root / relative);
  }

  fs::path outside;
};

TEST_F(IoHostileTest, ALinkOutToAFileNotThereYetIsRefused) {
  MinimalProject();
  for (const char* place : {kEnumOutput, ".gitignore", kEnumCache}) {
    SCOPED_TRACE(place);
    log.Clear();
    // Directly, and through a second link inside the project.
    Link(place, outside / "planted.txt");
    IO::Upkeep();
    EXPECT_TRUE(Logged("outside the project folder"));
    EXPECT_TRUE(fs::is_empty(outside));
    Link("game/hop", outside / "planted.txt");
    Link(place, root / "game/hop");
    EXPECT_FALSE(IO::CrtFile(At(place), "x"));
    EXPECT_TRUE(fs::is_empty(outside));
    fs::remove(root / place);
    fs::remove(root / "game/hop");
  }
  // A link that stays inside is written through, where it points.
  Link(".gitignore", root / "game/ignored.txt");
  EXPECT_TRUE(IO::CrtFile(At(".gitignore"), "kept\n"));
  EXPECT_EQ(IO::ReadFile(At("game/ignored.txt")), "kept\n");
}

TEST_F(IoHostileTest, HugeLinesInEverySourceAreScannedWithoutCrashing) {
  const std::string huge(200 * 1024, 'x');
  struct Case {
    const char* file;
    std::string text;
    std::function<bool()> generator;
  };
  const Case cases[] = {
      {kEnumSource, "// " + huge + "\nenum class Mode { Walk, Run };\n" + huge + "\n",
       IO::ExtensionEnum},
      {"game/Scripts/Other/Extentions/extension_rigidbody.h",
       "// " + huge + "\nvoid Stop(RigidBody* a);\n" + huge + "(RigidBody* a, int " + huge + ");\n",
       IO::ExtensionSceneObjectRb},
      {"game/Scripts/Other/Extentions/extension_scene_object.h",
       "// " + huge + "\nvoid Show(SceneObject* a);\n" + huge + "\n",
       [] {
         // Beside the rigid-body part the case before wrote.
         IO::CrtFile(IO::GetExtPath() + "extension_scene_object_tf.h", "");
         return IO::ExtensionSceneObject();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    IO::CrtFile(At(c.file), c.text);
    EXPECT_TRUE(c.generator());
  }
  EXPECT_NE(IO::ReadFile(At(kEnumOutput))->find("constexpr bool IsRun(Mode a)"), std::string::npos);
  EXPECT_NE(IO::ReadFile(IO::GetExtPath() + "extension_scene_object_rb.h")->find("RbStop("),
            std::string::npos);
  EXPECT_NE(IO::ReadFile(IO::GetExtPath() + "extension_forwarding.h")->find("auto Show("),
            std::string::npos);

  // The editor settings: the line to change is the long one.
  IO::CrtFile(At(kSettings), "a: " + huge + "\nm_ExternalVersionControlSupport: " + huge + "\r\n");
  IO::Upkeep();
  EXPECT_EQ(IO::ReadFile(At(kSettings)),
            "a: " + huge + "\nm_ExternalVersionControlSupport: Visible Meta Files\r\n");
}

TEST_F(IoHostileTest, AnOutputThatFailedIsWrittenOnceTheCauseIsGone) {
  MinimalProject();
  struct Case {
    const char* what;
    std::function<void()> block;
  };
  const Case cases[] = {
      {"a folder in its place", [&] { fs::create_directories(root / kEnumOutput / "x"); }},
      {"a link out of the project", [&] { Link(kEnumOutput, outside / "enum.h"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root / kEnumOutput);
    fs::remove(root / kEnumCache);
    c.block();
    EXPECT_FALSE(IO::ExtensionEnum());
    EXPECT_FALSE(fs::exists(root / kEnumCache)) << "the cache would claim the output is current";
    fs::remove_all(root / kEnumOutput);
    EXPECT_TRUE(IO::ExtensionEnum());
    EXPECT_NE(IO::ReadFile(At(kEnumOutput))->find("IsWalk"), std::string::npos);
    EXPECT_FALSE(IO::ExtensionEnum());  // now current
  }
  EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(IoHostileTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  struct Case {
    const char* place;
    std::function<void(const fs::path&)> make;
  };
  const auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
  const Case cases[] = {
      {kEnumSource, fifo},
      {kEnumCache, fifo},
      {kSettings, fifo},
      {kEnumSource, [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    MinimalProject();
    log.Clear();
    fs::remove(root / c.place);
    c.make(root / c.place);
    IO::Upkeep();  // returns: nothing blocks on the FIFO, nothing reads /dev/zero to its end
    EXPECT_TRUE(Logged("not a regular file"));
    EXPECT_EQ(IO::ReadFile(At(c.place)), std::nullopt);
    fs::remove(root / c.place);
  }
  // The size bound: a larger source is reported, not read.
  IO::CrtFile(At(kEnumSource), std::string(IO::kMaxReadBytes + 1, ' '));
  log.Clear();
  EXPECT_EQ(IO::ReadFile(At(kEnumSource)), std::nullopt);
  EXPECT_TRUE(Logged("larger than"));
}

// The scanners read what the former patterns read, on the shapes the sources take.
TEST(IoScan, ReadsTheDeclarationShapesOfTheSources) {
  using io_scan::ScanEnums;
  const auto enums = ScanEnums(
      "enum class A : std::int32_t { X = 0, Y = 1 };  // enum class Fake { No }\n"
      "enum class B {\n  P,\n  Q = 4\n};\nenum class C : { Z };\nenum class D { open");
  ASSERT_EQ(enums.size(), 2u);
  EXPECT_EQ(enums[0].name, "A");
  EXPECT_EQ(enums[0].values, (std::vector<std::string>{"X", "Y"}));
  EXPECT_EQ(enums[1].name, "B");
  EXPECT_EQ(enums[1].values, (std::vector<std::string>{"P", "Q"}));

  const auto ops = io_scan::ScanRbOperations(
      "struct S { int n; };\nvoid Stop(RigidBody* a);\n"
      "Vector3 Push(RigidBody* a, const Vector3& by,\n             float k = 1);\n"
      "void Not(RigidBody* b);\nvoid Call(RigidBody* a, std::function<void()> f);\n");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].ret + " " + ops[0].name, "void Stop");
  EXPECT_TRUE(ops[0].params.empty());
  EXPECT_EQ(ops[1].ret + " " + ops[1].name, "Vector3 Push");
  EXPECT_EQ(ops[1].params, (std::vector<std::string>{"const Vector3& by", "float k = 1"}));

  EXPECT_EQ(io_scan::SceneObjectOperation("T* Gc(SceneObject* a);"), "Gc");
  EXPECT_EQ(io_scan::SceneObjectOperation("void Show(SceneObject* a, bool on = true);"), "Show");
  EXPECT_EQ(io_scan::SceneObjectOperation("void F(SceneObject* ab);"), std::nullopt);
  EXPECT_EQ(io_scan::SceneObjectOperation("(SceneObject* a)"), std::nullopt);
  EXPECT_TRUE(io_scan::OpensTemplateOnT("template <class T>"));
  EXPECT_TRUE(io_scan::OpensTemplateOnT("template <class T, class U>"));
  EXPECT_FALSE(io_scan::OpensTemplateOnT("template <class Tx>"));

  EXPECT_EQ(io_scan::ReplaceMetaLines("k: 1\n\tk: 2\r\nk:\nkk: 3\nk: 4", "k", "v"),
            "k: v\n\tk: v\r\nk:\nkk: 3\nk: v");
}

}  // namespace
}  // namespace crowdpull::testing
