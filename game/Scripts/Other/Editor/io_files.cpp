/*
 * Resolves project paths, guards every write and does the reading and writing for the project
 * tooling. The folder kept in projectPath is the root that the path getters build on and that
 * writes are checked against, so it has to be set before anything else runs. Creating a folder or
 * file first resolves the path link by link and compares it with the resolved root. The text
 * rewrites read the whole file, change it in memory and hand it to CrtFile, so they pass the same
 * guard.
 */
#include <algorithm>
#include <deque>
#include <regex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/Scripts/Other/Editor/io_scan.h"

namespace crowdpull {

namespace fs = std::filesystem;
using engine::Debug;

// Empty until SetProjectPath is called; GetCurPath then asks for the current folder on each call
// instead of remembering it.
fs::path IO::projectPath;

namespace {

// The getters append names directly to the result, so the slash must be there exactly once: "a"
// and "a/" both give "a/".
std::string WithSlash(const fs::path& p) {
  std::string s = p.generic_string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// The path as opening it would resolve it: every link followed, a link whose target does not
// exist yet included (where writing would create that target), and every "." and "..". Empty
// when it cannot be resolved (a loop of links).
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(p, ec);
  if (ec) return {};
  // `rest` holds the parts still to walk and `done` the link-free prefix. With /p/a a link to
  // /q/r, "/p/a/../b" goes to /q/r, back to /q and ends as /q/b; dropping "a/.." as text would
  // wrongly give /p/b.
  std::deque<fs::path> rest(absolute.begin(), absolute.end());
  fs::path done = absolute.root_path();
  int links = 0;
  while (!rest.empty()) {
    const fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == "." || part == absolute.root_path() || part == "/") continue;
    if (part == "..") {
      // `done` holds no links, so its parent is the real one; at the root it stays the root.
      done = done.parent_path();
      continue;
    }
    const fs::path next = done / part;
    // symlink_status looks at the link itself. A name that does not exist is no link and is kept
    // as it stands, which lets a file still to be created resolve.
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      done = next;
      continue;
    }
    const fs::path target = fs::read_symlink(next, ec);
    // The 41st link gives up, which is what ends a loop.
    if (ec || ++links > 40) return {};
    // A relative target continues from the link's own folder, since the link's name was never
    // added to `done`.
    if (target.is_absolute()) done = target.root_path();
    // The target's parts go in front, to be walked before whatever followed the link.
    rest.insert(rest.begin(), target.begin(), target.end());
  }
  return done;
}

// Compares whole path elements, not characters: /p/game2/x is not below /p/game. The root itself
// counts as below.
bool Below(const fs::path& inner, const fs::path& root) {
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

// Both sides are resolved, so a project folder reached through a link still matches. A relative
// path is taken from the current folder, not from the project folder.
bool IO::IsInProject(const std::string& path) {
  const fs::path root = Resolved(GetCurPath());
  const fs::path target = Resolved(path);
  // An empty root would match every path in Below, so a failed resolution has to refuse here.
  return !root.empty() && !target.empty() && Below(target, root);
}

bool IO::IsDirExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::vector<std::string> IO::GetDirs(const std::string& path) {
  std::vector<std::string> dirs;
  std::error_code ec;
  // A folder that cannot be opened yields the end iterator, hence an empty list.
  for (const auto& e : fs::directory_iterator(path, ec))
    if (e.is_directory(ec)) dirs.push_back(e.path().generic_string());
  // Directory order is unspecified; sorting keeps the result the same between runs.
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

bool IO::CrtDir(const std::string& path) {
  if (!MayWrite(path, "CrtDir")) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Debug::LogError("IO.CrtDir: cannot create \"" + path + "\": " + ec.message());
  return !ec;
}

// An existing folder returns true before the guard is asked, even outside the project.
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
    // Holds the last dot and what follows, case kept: "a.tar.gz" matches ".gz" only.
    const std::string ext = e.path().extension().string();
    if (std::find(exts.begin(), exts.end(), ext) != exts.end())
      files.push_back(e.path().generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IO::CrtFile(const std::string& path, std::string_view data) {
  if (!MayWrite(path, "CrtFile")) return false;
  // Written where the path leads (through links that stay inside): the guard's own answer.
  const fs::path target = Resolved(path);
  std::error_code ec;
  // A missing target is no error here: its status does not exist, and the write goes on.
  const fs::file_status status = fs::symlink_status(target, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    Debug::LogError("IO.CrtFile: refused to write \"" + path +
                    "\": something that is not a regular file is in its place");
    return false;
  }
  fs::create_directories(target.parent_path(), ec);
  std::string error;
  if (engine::WriteFileAtomically(target, data, &error)) return true;
  Debug::LogError("IO.CrtFile: cannot write \"" + path + "\": " + error);
  return false;
}

std::optional<std::string> IO::ReadFile(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  std::string text, error;
  if (engine::ReadWholeFile(path, text, &error, kMaxReadBytes)) return text;
  Debug::LogError("IO.ReadFile: cannot read \"" + path + "\": " + error);
  return std::nullopt;
}

bool IO::FileReplaceStrings(const std::string& path, const std::string& regex,
                            const std::string& replace) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return false;
  try {
    // `replace` may use $1 or $& for matched text. The pattern is compiled inside the try, so a
    // malformed one is logged instead of thrown.
    return CrtFile(path, std::regex_replace(*text, std::regex(regex), replace));
  } catch (const std::regex_error& e) {
    Debug::LogError("IO.FileReplaceStrings: bad pattern \"" + regex + "\": " + e.what());
    return false;
  }
}

bool IO::SetMetaLine(const std::string& path, const std::string& name, const std::string& line) {
  // Scanned line by line, not by a regular expression: a settings file's lines may be long.
  const std::optional<std::string> text = ReadFile(GetCurPath() + path);
  // A missing settings file is not created.
  if (!text) return false;
  return CrtFile(GetCurPath() + path, io_scan::ReplaceMetaLines(*text, name, line));
}

}  // namespace crowdpull
