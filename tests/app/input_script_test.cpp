/*
 * Covers both halves of scripted input: ParseInputScript() turns text lines into events or one
 * error, and ScriptPlayer feeds the events into an InputState. The player tests keep to the order
 * a run needs: Apply() queues a frame's events, then BeginFrame() makes them visible. Apply() also
 * returns the frame's step time if the script sets one.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

namespace crowdpull::app {
namespace {

// The frames are written as 30, 5, 90, 91 and must come out as 5, 30, 90, 91. The blank line, the
// comment and the carriage return yield no events and no error.
TEST(InputScript, ParsesEventsInFrameOrder) {
  const auto parsed = ParseInputScript(
      "{\"frame\": 30, \"pointer\": \"down\", \"x\": 270, \"y\": 300}\n"
      "\n"
      "# a comment\n"
      "{\"frame\": 5, \"text\": \"Ann\"}\r\n"
      "{\"frame\": 90, \"key\": \"Escape\", \"action\": \"up\"}\n"
      "{\"frame\": 91, \"step\": 0.0213}\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_EQ(parsed.events.size(), 4u);
  EXPECT_EQ(parsed.events[3].kind, ScriptEvent::Kind::Step);
  EXPECT_FLOAT_EQ(parsed.events[3].step, 0.0213f);
  EXPECT_EQ(parsed.events[0].kind, ScriptEvent::Kind::Text);
  EXPECT_EQ(parsed.events[0].value, "Ann");
  EXPECT_EQ(parsed.events[1].frame, 30);
  EXPECT_EQ(parsed.events[1].pointer, engine::PointerAction::Down);
  EXPECT_FLOAT_EQ(parsed.events[1].x, 270);
  EXPECT_EQ(parsed.events[2].keyAction, engine::KeyAction::Up);
}

TEST(InputScript, ReportsTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The numeric cases fail at different limits: 2.6e144 and -1e39 fit a double but not a float,
  // 1e999 does not even fit a double, and the huge frame number is the largest unsigned 64-bit
  // value, beyond any signed one.
  const Case cases[] = {
      {"{\"frame\": 1, \"text\": \"a\"}\n{\"frame\": 2, \"pointer\": \"tap\", \"x\": 1, \"y\": 1}",
       "line 2:"},
      {"not json", "line 1: not valid JSON"},
      {"{\"frame\": -1, \"text\": \"a\"}", "line 1: \"frame\""},
      {"{\"frame\": 1, \"pointer\": \"down\"}", "line 1: a pointer event needs"},
      {"{\"frame\": 1}", "line 1: needs exactly one"},
      {"{\"frame\": 1, \"key\": \"A\", \"text\": \"b\"}", "line 1: needs exactly one"},
      {"[1, 2]", "line 1: expected a JSON object"},
      // Numbers a field cannot hold are refused, not turned into infinity or wrapped round.
      {"{\"frame\": 1, \"pointer\": \"down\", \"x\": 2.6e144, \"y\": 1}",
       "line 1: a pointer event needs"},
      {"{\"frame\": 1, \"pointer\": \"down\", \"x\": 1, \"y\": -1e39}",
       "line 1: a pointer event needs"},
      {"{\"frame\": 18446744073709551615, \"text\": \"a\"}", "line 1: \"frame\""},
      {"{\"frame\": 1e999, \"text\": \"a\"}", "line 1: not valid JSON"},
      {"{\"frame\": 1, \"text\": [[[[[[[[[[[[]]]]]]]]]]]]}", "line 1: not an event"},
      {"{\"frame\": 1, \"step\": 0}", "line 1: \"step\" must be"},
      {"{\"frame\": 1, \"step\": 2.5}", "line 1: \"step\" must be"},
      {"{\"frame\": 1, \"step\": \"fast\"}", "line 1: \"step\" must be"},
      {"{\"frame\": 1, \"step\": 0.02, \"text\": \"a\"}", "line 1: needs exactly one"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseInputScript(c.text);
    // Nothing is kept from a script with an error, not even the valid first line of the first
    // case.
    EXPECT_TRUE(parsed.events.empty()) << c.text;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
  }
}

TEST(InputScript, MessagesQuoteOnlyAnExcerptOfAHugeLine) {
  const std::string huge(1 << 20, 'x');  // a megabyte shows it as well as ten
  // The first line never closes its string and so is broken JSON; the second is well formed but
  // names an unknown pointer action. Both kinds of message must stay short.
  for (const std::string& line :
       {"{\"frame\": 1, \"text\": \"" + huge + "\n",
        "{\"frame\": 1, \"pointer\": \"" + huge + "\", \"x\": 1, \"y\": 1}"}) {
    const auto parsed = ParseInputScript("{\"frame\": 0, \"text\": \"a\"}\n" + line);
    EXPECT_EQ(parsed.error.rfind("line 2: ", 0), 0u) << parsed.error.substr(0, 200);
    EXPECT_LT(parsed.error.size(), 400u);
  }
}

TEST(InputScript, PlayerQueuesEachFrameBeforeItRuns) {
  auto parsed = ParseInputScript(
      "{\"frame\": 0, \"pointer\": \"down\", \"x\": 10, \"y\": 20}\n"
      "{\"frame\": 2, \"pointer\": \"up\", \"x\": 10, \"y\": 20}\n");
  ScriptPlayer player(parsed.events);
  engine::InputState input;
  player.Apply(0, input);
  input.BeginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition().y, 20);
  // Frame 1 has no events, yet it takes its turn: the press shows as down for one frame only,
  // while held lasts until the release.
  player.Apply(1, input);
  input.BeginFrame();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.pointerDown());
  player.Apply(2, input);
  input.BeginFrame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_TRUE(player.finished());
}

// A step line sets the time of its own frame only.
TEST(InputScript, StepLinesTimeTheirFrame) {
  // The step and the text share frame 1, so returning the step must not keep the text from being
  // queued.
  ScriptPlayer player(ParseInputScript("{\"frame\": 1, \"step\": 0.03}\n"
                                       "{\"frame\": 1, \"text\": \"a\"}\n")
                          .events);
  engine::InputState input;
  EXPECT_FALSE(player.Apply(0, input).has_value());
  EXPECT_EQ(player.Apply(1, input), 0.03f);
  input.BeginFrame();
  EXPECT_EQ(input.text(), "a");
  // An empty result leaves the frame's time to the caller, so the step does not carry over.
  EXPECT_FALSE(player.Apply(2, input).has_value());
}

}  // namespace
}  // namespace crowdpull::app
