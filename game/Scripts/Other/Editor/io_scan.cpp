/*
 * Finds enumerations, receiver operations and metadata lines by comparing fixed prefixes and
 * stepping over name characters, without a full parser. ScanEnums and ScanRbOperations first drop
 * line comments and fold whitespace, so their patterns can count on single spaces and a
 * declaration may span several lines. SceneObjectOperation and OpensTemplateOnT judge one line as
 * it stands, and the caller pairs a template line with the declaration after it. ReplaceMetaLines
 * is separate: it copies a text and rewrites matching lines. No state is kept between calls, and
 * results own their strings.
 */
#include "game/Scripts/Other/Editor/io_scan.h"

#include "game/Scripts/Other/Editor/io_text.h"

namespace crowdpull::io_scan {
namespace {

constexpr std::string_view kEnum = "enum class ";
constexpr std::string_view kRbReceiver = "(RigidBody* a";
constexpr std::string_view kSceneObjectReceiver = "(SceneObject* a";
constexpr std::string_view kTemplateOnT = "template <class T";

// The bound is tested first because substr throws for a start beyond the end. A text shorter than
// part simply compares unequal.
bool StartsWith(std::string_view text, size_t at, std::string_view part) {
  return at <= text.size() && text.substr(at, part.size()) == part;
}

size_t WordEnd(std::string_view text, size_t from) {
  while (from < text.size() && IsWordChar(text[from])) ++from;
  return from;
}

// Where the run of name characters that ends at `end` starts (`end` when there is none).
size_t WordStart(std::string_view text, size_t end) {
  while (end > 0 && IsWordChar(text[end - 1])) --end;
  return end;
}

// The value names of an enumeration's body "A = 0, B, C": each comma piece's first name (after
// at most one space).
std::vector<std::string> ValueNames(std::string_view body) {
  std::vector<std::string> names;
  for (size_t from = 0; from < body.size();) {
    // The last piece has no comma: npos becomes the body's size, and from then passes the end and
    // stops the loop.
    const size_t comma = std::min(body.find(',', from), body.size());
    std::string_view piece = body.substr(from, comma - from);
    if (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    const size_t end = WordEnd(piece, 0);
    // A trailing comma leaves a piece without a name, which adds nothing.
    if (end > 0) names.emplace_back(piece.substr(0, end));
    from = comma + 1;
  }
  return names;
}

// The rigid-body declaration a folded statement is, if it is one: the receiver's parenthesis is
// the statement's last opening one and the parameters after it hold no brackets or semicolons.
std::optional<RbOperation> RbDeclaration(std::string_view s) {
  if (s.empty() || s.back() != ')') return std::nullopt;
  const size_t open = s.rfind('(');
  if (open == std::string_view::npos || !StartsWith(s, open, kRbReceiver)) return std::nullopt;
  const size_t restFrom = open + kRbReceiver.size();
  if (restFrom >= s.size()) return std::nullopt;
  const std::string_view rest = s.substr(restFrom, s.size() - 1 - restFrom);
  // Empty when the receiver is the only parameter. Requiring ", " otherwise also turns down a
  // longer name such as "(RigidBody* abc)".
  if (!rest.empty() &&
      (!StartsWith(rest, 0, ", ") || rest.find_first_of("(){};") != std::string_view::npos))
    return std::nullopt;
  const size_t nameFrom = WordStart(s, open);
  if (nameFrom == open) return std::nullopt;
  RbOperation op{
      io_text::Fold(s.substr(0, nameFrom)), std::string(s.substr(nameFrom, open - nameFrom)), {}};
  // ", int x, float y = 1": pieces after each ", ".
  for (size_t p = 0; p < rest.size();) {
    // p stands on a ", " each time, so the search starts two characters on. In the example p = 0
    // finds the next at 7 and takes "int x"; p = 7 finds none and takes "float y = 1".
    const size_t next = rest.find(", ", p + 2);
    op.params.emplace_back(
        rest.substr(p + 2, next == std::string_view::npos ? std::string_view::npos : next - p - 2));
    p = next == std::string_view::npos ? rest.size() : next;
  }
  return op;
}

}  // namespace

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string WithoutLineComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t from = 0; from < text.size();) {
    const size_t comment = text.find("//", from);
    if (comment == std::string_view::npos) {
      out.append(text.substr(from));
      break;
    }
    out.append(text.substr(from, comment - from));
    // Resumes at the line break rather than after it, so the break stays and still separates the
    // words on both sides.
    from = std::min(text.find('\n', comment), text.size());
  }
  return out;
}

std::vector<EnumDecl> ScanEnums(std::string_view source) {
  const std::string text = io_text::Fold(WithoutLineComments(source));
  const std::string_view t = text;
  std::vector<EnumDecl> found;
  for (size_t at = t.find(kEnum); at != std::string_view::npos; at = t.find(kEnum, at + 1)) {
    const size_t nameFrom = at + kEnum.size();
    const size_t nameEnd = WordEnd(t, nameFrom);
    if (nameEnd == nameFrom) continue;
    size_t brace = nameEnd;
    // An underlying type, " : std::uint8_t", when a body follows it.
    if (StartsWith(t, brace, " : ")) {
      size_t typeEnd = brace + 3;
      while (typeEnd < t.size() && (IsWordChar(t[typeEnd]) || t[typeEnd] == ':')) ++typeEnd;
      // The type is skipped only when a body follows. For "enum class E : int;" brace stays at the
      // colon and the next test rejects the declaration.
      if (typeEnd > brace + 3 && StartsWith(t, typeEnd, " {")) brace = typeEnd;
    }
    if (!StartsWith(t, brace, " {")) continue;
    const size_t close = t.find('}', brace + 2);
    if (close == std::string_view::npos) break;  // no later declaration can close either
    found.push_back({std::string(t.substr(nameFrom, nameEnd - nameFrom)),
                     ValueNames(t.substr(brace + 2, close - brace - 2))});
    at = close;
  }
  return found;
}

std::vector<RbOperation> ScanRbOperations(std::string_view source) {
  std::vector<RbOperation> ops;
  const std::string text = io_text::Fold(WithoutLineComments(source));
  size_t from = 0;
  for (size_t end; (end = text.find(';', from)) != std::string::npos; from = end + 1) {
    std::string_view statement = std::string_view(text).substr(from, end - from);
    // What comes before the last brace is not part of the declaration: "namespace crowdpull { void
    // Push(RigidBody* a)" is cut to " void Push(RigidBody* a)".
    if (size_t brace = statement.find_last_of("{}"); brace != std::string_view::npos)
      statement = statement.substr(brace + 1);
    // The view refers to a temporary that lasts only for this call; the operation returned holds
    // copies.
    if (std::optional<RbOperation> op = RbDeclaration(io_text::Fold(statement)))
      ops.push_back(std::move(*op));
  }
  return ops;
}

std::optional<std::string> SceneObjectOperation(std::string_view line) {
  for (size_t at = line.find(kSceneObjectReceiver); at != std::string_view::npos;
       at = line.find(kSceneObjectReceiver, at + 1)) {
    const size_t after = at + kSceneObjectReceiver.size();
    // The receiver has to end here, otherwise "(SceneObject* actor" would match as well.
    if (after >= line.size() || (line[after] != ',' && line[after] != ')')) continue;
    const size_t nameFrom = WordStart(line, at);
    if (nameFrom < at) return std::string(line.substr(nameFrom, at - nameFrom));
  }
  return std::nullopt;
}

// Testing the character after T keeps out a longer name, as in "template <class Text>".
bool OpensTemplateOnT(std::string_view line) {
  const size_t after = kTemplateOnT.size();
  return StartsWith(line, 0, kTemplateOnT) && after < line.size() &&
         (line[after] == ',' || line[after] == '>');
}

std::string ReplaceMetaLines(std::string_view text, std::string_view name, std::string_view value) {
  std::string out;
  out.reserve(text.size());
  // from may equal the size: a text that ends in a line break has an empty last line, and handling
  // it leaves the loop without adding another break.
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view line = text.substr(from, end - from);
    const size_t indent = line.find_first_not_of(" \t") == std::string_view::npos
                              ? line.size()
                              : line.find_first_not_of(" \t");
    const size_t colon = indent + name.size();
    // "name:" and at least one character before the line's end (a "\r" ends it too).
    if (StartsWith(line, indent, name) && colon < line.size() && line[colon] == ':' &&
        colon + 1 < line.size() && line[colon + 1] != '\r') {
      // With the name "m_Mode" and the value "Text", "  m_Mode: 1\r" becomes "  m_Mode: Text\r".
      // Without a "\r" rest is the line's end and nothing more is appended.
      const size_t rest = std::min(line.find('\r', colon + 1), line.size());
      out.append(line.substr(0, indent)).append(name).append(": ").append(value);
      out.append(line.substr(rest));
    } else {
      out.append(line);
    }
    if (end == text.size()) break;
    out.push_back('\n');
    from = end + 1;
  }
  return out;
}

}  // namespace crowdpull::io_scan
