#pragma once
// The scanners the generators of IO read their hand-written sources with, and the line rewrite
// of SetMetaLine. They are plain loops over the text: no recursion and no backtracking, so a
// source of any shape (a line of 200 KB, an unclosed brace) costs time in proportion to its size
// and never the stack.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crowdpull::io_scan {

// A letter, digit or underscore: a character of a C++ name.
bool IsWordChar(char c);

// The text with every "//" comment (to the end of its line) removed.
std::string WithoutLineComments(std::string_view text);

// An enumeration declared as "enum class E { A = 0, B }" or "enum class E : T { … }", with
// the names of its values in order.
struct EnumDecl {
  std::string name;
  std::vector<std::string> values;
};
// Every such declaration of a source (comments skipped, line breaks and indents folded).
std::vector<EnumDecl> ScanEnums(std::string_view source);

// A declaration of the rigid-body family: "ret name(RigidBody* a, params)".
struct RbOperation {
  std::string ret, name;
  std::vector<std::string> params;  // as declared, defaults included
};
// Every declaration whose first parameter is the receiver `RigidBody* a`, in order.
std::vector<RbOperation> ScanRbOperations(std::string_view source);

// The name of the operation a line declares on the receiver `SceneObject* a` (its first
// parameter), or nothing.
std::optional<std::string> SceneObjectOperation(std::string_view line);
// Whether the line opens a template whose first parameter is `class T`.
bool OpensTemplateOnT(std::string_view line);

// In `text`, every line that starts (after spaces and tabs) with `name:` and has something after
// the colon keeps its indent and becomes "name: value" (a "\r" ending the line stays).
std::string ReplaceMetaLines(std::string_view text, std::string_view name, std::string_view value);

}  // namespace crowdpull::io_scan
