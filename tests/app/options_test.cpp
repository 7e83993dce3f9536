/*
 * Checks the command line parser on good, absent and bad arguments without starting a run.
 * ParseOptions returns either filled options or an error text that names the argument at fault, so
 * the tests look at the options before they read a field. Scene names are compared with the
 * content table, which ties the parser, its error text and the usage text to one list.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include "content/scene_list.h"

namespace crowdpull::app {
namespace {

TEST(Options, ParsesEveryOption) {
  const auto parsed = ParseOptions(
      {"--headless", "--autoplay", "--levels",    "20",       "--frames", "100",          "--seed",
       "42",         "--data-dir", "/tmp/x",      "--script", "s.jsonl",  "--screenshot", "o.png",
       "--width",    "1280",       "--height",    "720",      "--editor", "--dump-scene", "d.json",
       "--record",   "r.jsonl",    "--sound-log", "l.jsonl"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const Options& o = *parsed.options;
  EXPECT_TRUE(o.headless && o.autoplay && o.editor);
  EXPECT_EQ(o.levels, 20);
  EXPECT_EQ(o.frames, 100);
  // The flag is separate from the number, so a seed of 0 given by hand can be told from no seed.
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.script, "s.jsonl");
  EXPECT_EQ(o.screenshot, "o.png");
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.dumpScene, "d.json");
  EXPECT_EQ(o.record, "r.jsonl");
  EXPECT_EQ(o.soundLog, "l.jsonl");
}

TEST(Options, DefaultsArePortraitWithoutLimits) {
  const auto parsed = ParseOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->width, 540);
  EXPECT_EQ(parsed.options->height, 960);
  // -1 means no frame limit; it cannot clash with a real limit, as --frames refuses even 0.
  EXPECT_EQ(parsed.options->frames, -1);
  EXPECT_FALSE(parsed.options->headless);
}

TEST(Options, RejectsBadInputNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The cases cover words, zero, a negative, a fraction, a size too small, an unknown option and
  // missing values. "10x" has to fail as a whole instead of being read as 10.
  const Case cases[] = {
      {{"--frames", "x"}, "--frames"},   {{"--frames", "0"}, "--frames"},
      {{"--frames"}, "--frames"},        {{"--levels", "-3"}, "--levels"},
      {{"--seed", "1.5"}, "--seed"},     {{"--width", "4"}, "--width"},
      {{"--bogus"}, "--bogus"},          {{"--data-dir"}, "--data-dir"},
      {{"--frames", "10x"}, "--frames"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseOptions(c.args);
    EXPECT_FALSE(parsed.options) << c.args[0];
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
  }
}

// --scene takes the names of the scene table, and an unknown one is refused with the list of
// names, which --help shows too.
TEST(Options, SceneNamesComeFromTheSceneTable) {
  // Walking the table means a scene added there is tested here without a change.
  for (const std::string& name : content::SceneNames()) {
    const auto parsed = ParseOptions({"--scene", name});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->scene, name);
    EXPECT_NE(UsageText().find(name), std::string::npos) << name;
  }
  const auto unknown = ParseOptions({"--scene", "Nowhere"});
  ASSERT_FALSE(unknown.options);
  EXPECT_NE(unknown.error.find("Nowhere"), std::string::npos) << unknown.error;
  // These two names stand for the list of valid scenes that the error has to show beside the wrong
  // name.
  for (const char* name : {"Startup", "Main"})
    EXPECT_NE(unknown.error.find(name), std::string::npos) << unknown.error;
  EXPECT_FALSE(ParseOptions({"--scene"}).options);
}

}  // namespace
}  // namespace crowdpull::app
