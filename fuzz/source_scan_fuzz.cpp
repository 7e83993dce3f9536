// The generators' source scanning: enumerations, rigid-body and scene-object declarations, line
// comments and the settings-line rewrite, on any text (huge lines and unclosed brackets
// included). Properties: no crash and no deep recursion; every name found is a C++ name; the
// comment stripper leaves no comment behind and keeps the lines; the settings rewrite keeps the
// lines and touches only those it names.

#include <algorithm>
#include <string>

#include "fuzz/fuzz_check.h"
#include "game/Scripts/Other/Editor/io_scan.h"
#include "game/Scripts/Other/Editor/io_text.h"

namespace {

namespace scan = crowdpull::io_scan;

bool IsName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), scan::IsWordChar);
}

size_t LineBreaks(std::string_view s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzText(data, size);

  const std::string bare = scan::WithoutLineComments(text);
  FUZZ_CHECK(bare.find("//") == std::string::npos);
  FUZZ_CHECK(LineBreaks(bare) == LineBreaks(text) && bare.size() <= text.size());

  for (const scan::EnumDecl& e : scan::ScanEnums(text)) {
    FUZZ_CHECK(IsName(e.name));
    for (const std::string& v : e.values) FUZZ_CHECK(IsName(v));
  }
  for (const scan::RbOperation& op : scan::ScanRbOperations(text)) {
    FUZZ_CHECK(IsName(op.name));
    for (const std::string& p : op.params)
      FUZZ_CHECK(p.find_first_of("(){};") == std::string::npos);
  }
  for (const std::string& line : crowdpull::io_text::Lines(text))
    if (const auto name = scan::SceneObjectOperation(line)) FUZZ_CHECK(IsName(*name));

  // The name to rewrite is the text's first word (a settings key such as
  // m_ExternalVersionControlSupport), the new value its second line.
  const std::vector<std::string> lines = crowdpull::io_text::Lines(text);
  const std::string name =
      lines.empty() ? "" : lines[0].substr(0, lines[0].find_first_of(": \t\r"));
  const std::string value = lines.size() > 1 ? lines[1] : "Visible Meta Files";
  const std::string rewritten = scan::ReplaceMetaLines(text, name, value);
  FUZZ_CHECK(LineBreaks(rewritten) == LineBreaks(text));
  const std::vector<std::string> after = crowdpull::io_text::Lines(rewritten);
  FUZZ_CHECK(after.size() == lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& was = lines[i];
    const size_t indent = std::min(was.find_first_not_of(" \t"), was.size());
    if (was.compare(indent, name.size() + 1, name + ":") != 0) FUZZ_CHECK(after[i] == was);
  }
  return 0;
}
