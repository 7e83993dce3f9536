#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Test, AcceptsWellFormedTextAndRejectsTheRest) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {std::string("nul\0byte", 8), true},
      {"\xC2\xA2", true},           // U+00A2
      {"\xE2\x82\xAC", true},       // U+20AC
      {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", true},       // U+E000, just above them
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\x80", false},              // lone continuation byte
      {"\xC2", false},              // cut short
      {"\xE2\x82", false},          // cut short
      {"\xC0\xAF", false},          // overlong '/'
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x9F\xBF", false},      // overlong three-byte form
      {"\xF0\x8F\xBF\xBF", false},  // overlong four-byte form
      {"\xED\xA0\x80", false},      // U+D800, a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xF5\x80\x80\x80", false},  // invalid lead byte
      {"\xFF", false},
      {"ok\xE2\x28\xA1", false},        // bad continuation byte
      {"\xE2\x82\xAC\xE2\x82", false},  // good, then cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
  }
}

TEST(Utf8Test, EncodesEachLengthAndDecodesBackWithBadBytesReplaced) {
  struct Case {
    uint32_t codepoint;
    std::string bytes;
  };
  const Case cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUtf8(out, c.codepoint);
    EXPECT_EQ(out, c.bytes) << std::hex << c.codepoint;
    EXPECT_EQ(DecodeUtf8(out), std::vector<uint32_t>{c.codepoint}) << std::hex << c.codepoint;
  }
  // A lone continuation byte, and three-byte sequences the end of the text cuts short.
  EXPECT_EQ(DecodeUtf8("a\x80"
                       "b\xE2\x28"),
            (std::vector<uint32_t>{'a', 0xFFFD, 'b', 0xFFFD, '('}));
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace engine
