#pragma once
// Text pieces shared by the generators of IO: the head of a generated file and declarations
// wrapped to the project's 100 columns.

#include <string>
#include <string_view>
#include <vector>

namespace crowdpull::io_text {

inline constexpr size_t kColumns = 100;

// "#pragma once" (for headers), then the generated-file note naming the generator and its
// sources, then `about` (comment lines without the "// ").
std::string Head(bool header, std::string_view generator, std::string_view sources,
                 const std::vector<std::string>& about);

// `text` as one line when it fits, else broken after the commas of its parameter list with the
// continuation lines aligned after the opening parenthesis.
std::string Wrap(std::string_view text);

// A definition: "signature { body }" on one line when it fits, else the body on its own line;
// every line starts with `indent` (a class member's).
std::string Define(std::string_view signature, std::string_view body, std::string_view indent = {});

// Whitespace runs folded to single spaces.
std::string Fold(std::string_view text);

// Lines of text, without their line breaks.
std::vector<std::string> Lines(std::string_view text);

}  // namespace crowdpull::io_text
