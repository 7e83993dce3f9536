// The project upkeep that the game controller runs at its creation inside the editor.

#include "engine/core/log.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/frame/a.h"

namespace crowdpull {

using engine::Debug;

bool IO::SourcesChanged(const std::string& name, const std::string& sources) {
  if (ReadFile(GetDataPath() + name + ".cache") == sources) return false;
  Debug::Log(name);
  return true;
}

bool IO::WriteCache(const std::string& name, const std::string& sources) {
  return CrtFile(GetDataPath() + name + ".cache", sources);
}

std::optional<std::string> IO::ReadSource(const std::string& path) {
  std::optional<std::string> text = ReadFile(path);
  std::error_code ec;
  if (!text)
    Debug::LogWarning("IO: the generator source " + path +
                      (std::filesystem::exists(path, ec) ? " cannot be read" : " is missing") +
                      "; nothing written");
  return text;
}

void IO::Upkeep() {
  A::SetGameViewScale();
  CheckCrtDir(GetCurPath() + "Build");

  // A new project has no generator sources and no templates yet: that is no fault of the
  // project, so one line says what was done instead of a warning for each missing file.
  if (!IsDirExists(GetCurPath() + "game/Scripts")) {
    Debug::Log("IO: " + GetCurPath() +
               " has no game/Scripts folder yet (a new project): made Build/; the generated "
               "families and the .gitignore follow once their sources are there");
    return;
  }

  if (!IsFileExists(GetCurPath() + ".gitignore")) {
    if (std::optional<std::string> ignore = ReadFile(GetDataPath() + "gitignore"))
      CrtFile(GetCurPath() + ".gitignore", *ignore);
    else
      Debug::LogWarning("IO: no template " + GetDataPath() + "gitignore for the .gitignore");
  }

  const std::string settings = "ProjectSettings/EditorSettings.asset";
  if (std::optional<std::string> text = ReadFile(GetCurPath() + settings))
    if (text->find("Visible Meta Files") == std::string::npos)
      SetMetaLine(settings, "m_ExternalVersionControlSupport", "Visible Meta Files");

  ExtensionSceneObjectRb();
  ExtensionSceneObject();
  ExtensionEnum();
}

}  // namespace crowdpull
