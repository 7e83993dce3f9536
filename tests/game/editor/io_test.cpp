// The project tooling's file helpers, its write guard, the upkeep and the banner comments.

#include <fstream>

#include "engine/render/screen_capture.h"
#include "game/frame/a.h"
#include "tests/game/editor/project_fixture.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {
namespace {

namespace fs = std::filesystem;

using IoTest = ProjectTest;

// The project tests call the tooling's file functions on a scratch folder and check both what ends
// up on disk and what is logged. A refused write has to show three things together: a false
// result, a log line about the project folder, and nothing created outside. The banner tests need
// no project; they split the output of IO::GetComment with Rows, measure it with Width and compare
// it with the font tables in IO.
TEST_F(IoTest, WritesStayBelowTheProjectFolder) {
  EXPECT_TRUE(IO::CrtFile(At("game/a/b.txt"), "x"));  // folders made on the way
  EXPECT_EQ(IO::ReadFile(At("game/a/b.txt")), "x");
  EXPECT_TRUE(IO::CrtFile(At("game/../c.txt"), "y"));  // ".." that stays inside

  // The outside folder is a sibling whose name begins with root's whole name, as /tmp/p_outside
  // does for /tmp/p. A guard that merely compared the path text with root as a prefix would let it
  // through.
  const fs::path outside = root.parent_path() / (root.filename().string() + "_outside");
  fs::create_directories(outside);
  // By its text a path through link lies inside the project, yet it resolves to the outside
  // folder, so the guard has to follow links as well as "..".
  fs::create_directory_symlink(outside, root / "link");
  struct Case {
    std::string path;
    const char* why;
  };
  // The second path goes down one folder and up two, so it names the same file beside root as the
  // first one does.
  const Case refused[] = {
      {At("../escape.txt"), "through .."},
      {At("game/../../escape.txt"), "through .. further down"},
      {(outside / "escape.txt").string(), "an absolute path elsewhere"},
      {At("link/escape.txt"), "through a link"},
  };
  for (const Case& c : refused) {
    // Cleared for each case, so a message from an earlier refusal cannot satisfy the Logged check.
    log.Clear();
    EXPECT_FALSE(IO::CrtFile(c.path, "no")) << c.why;
    EXPECT_FALSE(IO::CrtDir(c.path + ".d")) << c.why;
    EXPECT_TRUE(Logged("outside the project folder")) << c.why;
  }
  // This covers the absolute and the linked path; the next check covers the two that climb with
  // "..".
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
  // The folder lies beside root, so TearDown would not remove it.
  fs::remove_all(outside);
}

TEST_F(IoTest, FileHelpers) {
  EXPECT_FALSE(IO::ReadFile(At("missing.txt")));
  // The result is true both when the folder is made and when it is already there.
  EXPECT_TRUE(IO::CheckCrtDir(At("d/e")));
  EXPECT_TRUE(IO::IsDirExists(At("d/e")));
  EXPECT_TRUE(IO::CheckCrtDir(At("d/e")));  // already there
  IO::CrtFile(At("d/one.h"), "");
  IO::CrtFile(At("d/e/two.cpp"), "");
  IO::CrtFile(At("d/e/three.txt"), "");
  // With extensions given, the search goes into subfolders and leaves out three.txt. The order is
  // part of the comparison: d/e/two.cpp comes before d/one.h.
  EXPECT_EQ(IO::GetFiles(At("d"), {".h", ".cpp"}),
            (std::vector<std::string>{(root / "d/e/two.cpp").generic_string(),
                                      (root / "d/one.h").generic_string()}));
  // Without extensions only the folder's own files are listed, so nothing from d/e appears.
  EXPECT_EQ(IO::GetFiles(At("d")), std::vector<std::string>{(root / "d/one.h").generic_string()});
  EXPECT_EQ(IO::GetDirs(At("d")), std::vector<std::string>{(root / "d/e").generic_string()});
  EXPECT_TRUE(IO::IsFileExists(At("d/one.h")));
  EXPECT_FALSE(IO::IsFileExists(At("d/e")));

  IO::CrtFile(At("r.txt"), "a1 b22 c333");
  // Each run of digits is one match, so 22 and 333 become a single # each.
  EXPECT_TRUE(IO::FileReplaceStrings(At("r.txt"), "[0-9]+", "#"));
  EXPECT_EQ(IO::ReadFile(At("r.txt")), "a# b# c#");
  EXPECT_FALSE(IO::FileReplaceStrings(At("r.txt"), "([", "#"));  // a bad pattern is logged
  EXPECT_TRUE(Logged("bad pattern"));
  // The failed replacement has left the file as the previous one wrote it.
  EXPECT_EQ(IO::ReadFile(At("r.txt")), "a# b# c#");
}

TEST_F(IoTest, SetMetaLineReplacesTheRestOfEveryMatchingLine) {
  // The text holds the key indented, the key at the start of a line, a different key, and the key
  // as the tail of a longer word. The last two must stay untouched.
  IO::CrtFile(At("Sprites/hand.png.meta"),
              "TextureImporter:\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\n  spritePivot: "
              "{x: 0.5, y: 0.5}\nspriteBorder: old\nnotspriteBorder: keep\n");
  // The path is relative to the project folder. The value contains $4, which a regular expression
  // replacement could read as a group reference; it has to arrive in the file literally.
  EXPECT_TRUE(
      IO::SetMetaLine("Sprites/hand.png.meta", "spriteBorder", "{x: 1, y: 2, z: 3, w: $4}"));
  EXPECT_EQ(IO::ReadFile(At("Sprites/hand.png.meta")),
            "TextureImporter:\n  spriteBorder: {x: 1, y: 2, z: 3, w: $4}\n  spritePivot: "
            "{x: 0.5, y: 0.5}\nspriteBorder: {x: 1, y: 2, z: 3, w: $4}\nnotspriteBorder: keep\n");

  // The sprite border of A: left, bottom, right, top.
  A::SetSprBorder("Sprites/hand.png", A::SprBorder(4, 5, 6, 7));
  // The arguments come in another order than the file's fields: 4, 5, 6 and 7 end up in x, z, w
  // and y.
  EXPECT_NE(
      IO::ReadFile(At("Sprites/hand.png.meta"))->find("  spriteBorder: {x: 4, y: 7, z: 5, w: 6}\n"),
      std::string::npos);
  // There is no such file, so the call returns false.
  EXPECT_FALSE(IO::SetMetaLine("Sprites/none.meta", "spriteBorder", "x"));
}

TEST_F(IoTest, UpkeepMakesTheBuildFolderAndIgnoreFileOnceAndShowsMetaFiles) {
  // The copy without a leading dot is the source from which Upkeep makes the project's .gitignore.
  IO::CrtFile(At("game/Scripts/Other/Data/gitignore"), "build/\n");
  IO::CrtFile(At("ProjectSettings/EditorSettings.asset"),
              "EditorSettings:\n  m_ExternalVersionControlSupport: Hidden Meta Files\n");
  IO::Upkeep();
  EXPECT_TRUE(fs::is_directory(root / "Build"));
  EXPECT_EQ(IO::ReadFile(At(".gitignore")), "build/\n");
  // The indentation and the key survive; only the value after the key changes.
  EXPECT_EQ(IO::ReadFile(At("ProjectSettings/EditorSettings.asset")),
            "EditorSettings:\n  m_ExternalVersionControlSupport: Visible Meta Files\n");

  // A second run leaves what the project has made of them alone.
  IO::CrtFile(At(".gitignore"), "mine\n");
  // A file inside Build would be lost if the second run made the folder anew.
  IO::CrtFile(At("Build/app"), "built");
  IO::Upkeep();
  EXPECT_EQ(IO::ReadFile(At(".gitignore")), "mine\n");
  EXPECT_EQ(IO::ReadFile(At("Build/app")), "built");
}

// A new, empty project folder is no fault: its first run makes Build/ and says in one line that
// the rest waits for the sources, with no warning.
TEST_F(IoTest, UpkeepOfANewProjectMakesTheBuildFolderQuietly) {
  IO::Upkeep();
  EXPECT_TRUE(fs::is_directory(root / "Build"));
  EXPECT_FALSE(fs::exists(root / ".gitignore"));
  for (const engine::testing::LogEntry& e : log.entries)
    EXPECT_EQ(e.type, engine::LogType::Log) << e.message;
  EXPECT_TRUE(Logged("a new project"));
}

TEST_F(IoTest, ScreenshotAsksForTheGameViewInsideTheProjectOnly) {
  engine::testing::TestWorld world;  // the requests are the world's
  A::Screenshot("Shots/run", "start");
  EXPECT_TRUE(fs::is_directory(root / "Shots/run"));
  const auto requests = engine::ScreenCapture::TakeRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].lexically_normal(), (root / "Shots/run/start.png").lexically_normal());

  A::Screenshot("../elsewhere", "start");
  EXPECT_TRUE(engine::ScreenCapture::TakeRequests().empty());
  EXPECT_FALSE(fs::exists(root.parent_path() / "elsewhere"));
  EXPECT_TRUE(Logged("outside the project folder"));
}

// --- Banner comments -------------------------------------------------------------------------

// The rows GetComment wrote: the text between each "\n\t// " and the next.
std::vector<std::string> Rows(const std::string& comment) {
  std::vector<std::string> rows;
  const std::string start = "\n\t// ";
  // Text before the first marker is dropped, and a comment without a marker gives no rows. The
  // last row has no following marker and runs to the end of the string.
  for (size_t at = comment.find(start); at != std::string::npos;) {
    const size_t next = comment.find(start, at + start.size());
    rows.push_back(comment.substr(at + start.size(), next == std::string::npos
                                                         ? std::string::npos
                                                         : next - at - start.size()));
    at = next;
  }
  return rows;
}

// Code points of a UTF-8 row.
size_t Width(const std::string& row) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
  // points. The block U+2588 takes three bytes but adds one.
  for (unsigned char c : row) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(BannerFont, CoversTheListedCharactersSixColumnsEach) {
  const std::u32string& chars = IO::charDataStr;
  for (char32_t c :
       std::u32string(U"АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмноөпрстуүфхцчшщъыьэюя"
                      U"AZaz09!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ "))
    EXPECT_NE(chars.find(c), std::u32string::npos) << uint32_t(c);
  EXPECT_EQ(chars.back(), U' ');
  // The character at position p occupies columns 6p to 6p + 5 of each row, so a character added to
  // charDataStr needs six more columns in every row of charDataArr.
  for (const std::u32string& row : IO::charDataArr) EXPECT_EQ(row.size(), 6 * chars.size());
  // Row 0 is blank except for the marks of Ё and Й.
  const size_t yo = chars.find(U'Ё');
  EXPECT_NE(IO::charDataArr[0].substr(6 * yo, 6), std::u32string(6, U' '));
  EXPECT_EQ(IO::charDataArr[0].substr(6 * chars.find(U'E'), 6), std::u32string(6, U' '));
}

TEST(BannerFont, CommentLayout) {
  const std::u32string& chars = IO::charDataStr;
  struct Case {
    const char* text;
    int tabSize;
    size_t rows;    // comment lines
    size_t glyphs;  // glyph positions on each
  };
  // In "A\tB" the tab moves from glyph 1 to the stop at 4, and B makes five. In "ABCD\tE" the text
  // already ends on a stop, so the tab adds four more and E is the ninth.
  const Case cases[] = {
      {"AB", 4, 4, 2},       // rows 1 to 4
      {"ЙA", 4, 5, 2},       // from row 0 for the marks
      {"A\nBC", 4, 8, 0},    // four rows a line
      {"A\tB", 4, 4, 5},     // the tab pads to glyph 4
      {"ABCD\tE", 4, 4, 9},  // a full stop pads a whole tab
      {"A\tB", 0, 4, 2},     // no padding for tab size 0
      {"A\tB", -3, 4, 2},    // nor below
      {"A€B", 4, 4, 2},      // characters the font lacks are skipped
  };
  for (const Case& c : cases) {
    const std::string comment = IO::GetComment(c.text, c.tabSize);
    const std::vector<std::string> rows = Rows(comment);
    ASSERT_EQ(rows.size(), c.rows) << c.text;
    // Zero marks the case with a line break, whose lines differ in width; they are measured
    // separately below.
    if (c.glyphs == 0) continue;
    for (const std::string& row : rows) EXPECT_EQ(Width(row), 6 * c.glyphs) << c.text;
  }
  // The glyph slices themselves, row by row.
  const std::vector<std::string> ab = Rows(IO::GetComment("AB"));
  const size_t a = chars.find(U'A'), b = chars.find(U'B');
  // Text without marks leaves out font row 0, so comment row r - 1 holds font row r.
  for (size_t r = 1; r < 5; ++r) {
    std::u32string expected =
        IO::charDataArr[r].substr(6 * a, 6) + IO::charDataArr[r].substr(6 * b, 6);
    std::string utf8;
    // A cell that is not a space is expected as a full block.
    for (char32_t cp : expected) utf8 += cp == U' ' ? " " : "\u2588";
    EXPECT_EQ(ab[r - 1], utf8) << r;
  }
  // The first four rows belong to "A" and the next four to "BC", so row 4 is the first one that is
  // two glyphs wide.
  const std::vector<std::string> lines = Rows(IO::GetComment("A\nBC"));
  EXPECT_EQ(Width(lines[0]), 6u);
  EXPECT_EQ(Width(lines[4]), 12u);
  // Empty text still yields four rows, each of them empty.
  EXPECT_EQ(IO::GetComment(""), std::string("\n\t// \n\t// \n\t// \n\t// "));
}

}  // namespace
}  // namespace crowdpull::testing
