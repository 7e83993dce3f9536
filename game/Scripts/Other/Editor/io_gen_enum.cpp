// The generators of the enumeration tests and of the editor menu.

#include "game/Scripts/Other/Editor/io.h"
#include "game/Scripts/Other/Editor/io_scan.h"
#include "game/Scripts/Other/Editor/io_text.h"

namespace crowdpull {

using namespace io_text;

// Turns each scanned enumeration into one test per value. False also means that the sources were
// unchanged, not only that something failed.
bool IO::ExtensionEnum() {
  const std::optional<std::string> source = ReadSource(GetAssPath() + "Scripts/Main/enum.h");
  if (!source || !SourcesChanged("ExtensionEnum", *source)) return false;

  std::string h = Head(true, "ExtensionEnum", "Scripts/Main/enum.h",
                       {"For every value V of every enumeration E of the game, IsV(e) tells "
                        "whether e is E::V."});
  h += "\n#include \"game/Scripts/Main/enum.h\"\n\nnamespace crowdpull {\n";
  // Every declaration, one line or wrapped by the formatter: "enum class E : T { A = 0, B };".
  for (const io_scan::EnumDecl& e : io_scan::ScanEnums(*source)) {
    h += "\n// --- " + e.name + "\n";
    // GameState::Playing gives IsPlaying(GameState a) with the body "return a ==
    // GameState::Playing;". Two enumerations sharing a value name give overloads told apart by the
    // parameter type.
    for (const std::string& v : e.values)
      h += "// True when a is " + e.name + "::" + v + ".\n" +
           Define("constexpr bool Is" + v + "(" + e.name + " a)",
                  "return a == " + e.name + "::" + v + ";");
  }
  h += "\n}  // namespace crowdpull\n";
  return CrtFile(GetExtPath() + "extension_enum.h", h) && WriteCache("ExtensionEnum", *source);
}

// Writes the menu's table of entries from the template paths, in the order given.
bool IO::EditorMenuItem(const std::vector<std::string>& uiTemplates) {
  std::vector<std::string> paths;
  for (const std::string& p : uiTemplates) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. Only this last part is
    // tested for "Stage", so a folder of that name does not exclude its templates.
    const std::string name = p.substr(p.find_last_of('/') + 1);
    // The level-bar stage templates are parts of other UI, not UI of their own.
    if (name.find("Stage") == std::string::npos) paths.push_back(p);
  }
  // The filtered list itself serves as the source to compare: a new order counts as a change, an
  // added stage template does not.
  std::string sources;
  for (const std::string& p : paths) sources += p + "\n";
  if (!SourcesChanged("EditorMenuItem", sources)) return false;

  std::string c = Head(false, "EditorMenuItem", "the template objects under \"UI\"", {});
  c += "\n#include \"game/Scripts/Other/Editor/editor_menu_item.h\"\n\nnamespace crowdpull {\n"
       "namespace {\n\n";
  c += "constexpr EditorMenuItem::Entry kEntries[] = {\n";
  // "UI/Shop" becomes {"GameObject/UI/Shop", "UI/Shop"}: the menu path, then the template path.
  for (const std::string& p : paths)
    c += "    // Creates \"" + p + "\" in the open scene.\n    {\"GameObject/" + p + "\", \"" + p +
         "\"},\n";
  // An array cannot be written with an empty initializer and no size, so a null entry fills it;
  // Entries() then returns an empty span and never shows that entry.
  if (paths.empty()) c += "    {nullptr, nullptr},  // no template under \"UI\"\n";
  c += "};\n\n}  // namespace\n\n";
  c += paths.empty() ? "std::span<const EditorMenuItem::Entry> EditorMenuItem::Entries() { "
                       "return {}; }\n"
                     : "std::span<const EditorMenuItem::Entry> EditorMenuItem::Entries() { "
                       "return kEntries; }\n";
  c += "\n}  // namespace crowdpull\n";
  // The cache is written only after the output succeeded, because && stops at a failed CrtFile.
  return CrtFile(GetAssPath() + "Scripts/Other/Editor/editor_menu_item.cpp", c) &&
         WriteCache("EditorMenuItem", sources);
}

}  // namespace crowdpull
