// The editor-time project upkeep: it runs at the game controller's creation with --editor only,
// on the folder --project names.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "app/runner.h"

namespace crowdpull::app {
namespace {

namespace fs = std::filesystem;

// The same steps run twice in sibling folders, so the editor flag is the one setting that can
// explain a different result: both checks at the end expect false for "built" and true for
// "editor".
TEST(EditorRun, UpkeepKeepsTheProjectFolderInTheEditorOnly) {
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path base =
      fs::temp_directory_path() / ("crowdpull-app-editor-" + std::to_string(::getpid()));
  fs::remove_all(base);
  for (bool editor : {false, true}) {
    const fs::path project = base / (editor ? "editor" : "built");
    fs::create_directories(project / "data");
    // The file laid out here has no leading dot, so it cannot be mistaken for the .gitignore
    // looked for after the run.
    fs::create_directories(project / "game/Scripts/Other/Data");
    { std::ofstream(project / "game/Scripts/Other/Data/gitignore") << "build/\n"; }
    const auto parsed = ParseOptions({"--headless", "--frames", "3", "--data-dir",
                                      (project / "data").string(), "--project", project.string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    Options options = *parsed.options;
    options.editor = editor;
    Runner runner(options);
    runner.output = [](const std::string&) {};
    EXPECT_EQ(runner.Run(), 0);
    EXPECT_EQ(fs::is_directory(project / "Build"), editor);
    EXPECT_EQ(fs::exists(project / ".gitignore"), editor);
  }
  fs::remove_all(base);
}

// As the last argument, --project has no value to take.
TEST(EditorRun, ProjectNeedsAFolder) {
  const auto parsed = ParseOptions({"--project"});
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find("--project"), std::string::npos);
}

}  // namespace
}  // namespace crowdpull::app
