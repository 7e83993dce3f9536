/*
 * Derives the project's folders from one static root and reads, lists and writes files. Writing
 * starts from CrtDir or CrtFile, which first ask MayWrite; it resolves both the target and the
 * root before comparing them. SetMetaLine builds a pattern for FileReplaceStrings, which reads the
 * whole file, replaces in memory and hands the result to CrtFile, so edits pass the same check.
 * Reading and listing are not confined to the project folder.
 */
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "game/Scripts/Other/Editor/io.h"

namespace crowdpull {

namespace fs = std::filesystem;
using engine::Debug;

// Empty until SetProjectPath is called; GetCurPath then falls back to the process's current
// folder.
fs::path IO::projectPath;

namespace {

std::string WithSlash(const fs::path& p) {
  std::string s = p.generic_string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// The path with every link and "..", as far as the path exists, resolved.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  // A relative path is taken from the process's current folder, not from the project folder. On an
  // error the empty result makes IsInProject answer false.
  fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? fs::path() : r;
}

bool Below(const fs::path& inner, const fs::path& root) {
  // Compares whole path elements, not characters, so /a/project is not below /a/proj. The root
  // itself counts as below.
  auto [r, i] = std::mismatch(root.begin(), root.end(), inner.begin(), inner.end());
  // A trailing "/" on the root leaves one empty element.
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}

// Refuses, with a log line, a write that would land outside the project folder.
bool MayWrite(const std::string& path, const char* what) {
  if (IO::IsInProject(path)) return true;
  Debug::LogError(std::string("IO.") + what + ": refused to write \"" + path +
                  "\", which lies outside the project folder " + IO::GetCurPath());
  return false;
}

}  // namespace

void IO::SetProjectPath(const fs::path& dir) { projectPath = dir; }

std::string IO::GetCurPath() {
  std::error_code ec;
  return WithSlash(projectPath.empty() ? fs::current_path(ec) : projectPath);
}
std::string IO::GetAssPath() { return GetCurPath() + "game/"; }
std::string IO::GetMainPath() { return GetAssPath(); }
std::string IO::GetPsPath() { return GetCurPath() + "ProjectSettings/"; }
std::string IO::GetExtPath() { return GetAssPath() + "Scripts/Other/Extentions/"; }
std::string IO::GetDataPath() { return GetAssPath() + "Scripts/Other/Data/"; }

bool IO::IsInProject(const std::string& path) {
  const fs::path root = Resolved(GetCurPath());
  const fs::path target = Resolved(path);
  return !root.empty() && !target.empty() && Below(target, root);
}

bool IO::IsDirExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::vector<std::string> IO::GetDirs(const std::string& path) {
  std::vector<std::string> dirs;
  std::error_code ec;
  // A folder that cannot be opened gives the end iterator, hence an empty list. Sorting follows
  // because the iteration order is unspecified.
  for (const auto& e : fs::directory_iterator(path, ec))
    if (e.is_directory(ec)) dirs.push_back(e.path().generic_string());
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

bool IO::CrtDir(const std::string& path) {
  if (!MayWrite(path, "CrtDir")) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Debug::LogError("IO.CrtDir: cannot create \"" + path + "\": " + ec.message());
  // Judged by the error code, since create_directories returns false for a folder that already
  // exists.
  return !ec;
}

bool IO::CheckCrtDir(const std::string& path) { return IsDirExists(path) || CrtDir(path); }

bool IO::IsFileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::vector<std::string> IO::GetFiles(const std::string& path) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(path, ec))
    if (e.is_regular_file(ec)) files.push_back(e.path().generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> IO::GetFiles(const std::string& path,
                                      const std::vector<std::string>& exts) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(path, ec)) {
    if (!e.is_regular_file(ec)) continue;
    // The extension is the part from the last dot, compared exactly: ".h" takes a.h but not a.hpp.
    const std::string ext = e.path().extension().string();
    if (std::find(exts.begin(), exts.end(), ext) != exts.end())
      files.push_back(e.path().generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IO::CrtFile(const std::string& path, std::string_view data) {
  if (!MayWrite(path, "CrtFile")) return false;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), std::streamsize(data.size()));
  // Closing flushes the buffer, so a late write error still shows in the test below, as does a
  // failed open.
  out.close();
  if (!out) Debug::LogError("IO.CrtFile: cannot write \"" + path + "\"");
  return bool(out);
}

std::optional<std::string> IO::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, not nullopt.
  text << in.rdbuf();
  return text.str();
}

bool IO::FileReplaceStrings(const std::string& path, const std::string& regex,
                            const std::string& replace) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return false;
  try {
    // The file is written back even when nothing matched, so true means written, not changed. Here
    // replace may use $1 and the like.
    return CrtFile(path, std::regex_replace(*text, std::regex(regex), replace));
  } catch (const std::regex_error& e) {
    Debug::LogError("IO.FileReplaceStrings: bad pattern \"" + regex + "\": " + e.what());
    return false;
  }
}

bool IO::SetMetaLine(const std::string& path, const std::string& name, const std::string& line) {
  // `name` is matched as written, so its regular-expression characters are escaped.
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  const std::string quoted = std::regex_replace(name, special, R"(\$&)");
  // ... and a "$" of the new text stays a "$".
  const std::string text = std::regex_replace(name + ": " + line, std::regex(R"(\$)"), "$$$$");
  // The groups put the line break and indentation back. Because .+ needs a character and stops at
  // the line's end, a bare "name:" with nothing after it stays as it is.
  return FileReplaceStrings(GetCurPath() + path, "(^|\n)([ \t]*)" + quoted + ":.+", "$1$2" + text);
}

}  // namespace crowdpull
