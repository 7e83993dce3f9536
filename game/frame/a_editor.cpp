// The editor helpers of A, over the project tooling's file helpers.

#include <charconv>
#include <filesystem>

#include "engine/render/screen_capture.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/frame/a.h"

namespace crowdpull {
namespace {

// The shortest text that reads back as f: 4 for 4.0, 0.5 for 0.5.
std::string Number(float f) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  return std::string(buf, end);
}

}  // namespace

void A::SetSprBorder(const std::string& path, const Vector4& border) {
  IO::SetMetaLine(path + ".meta", "spriteBorder",
                  "{x: " + Number(border.x) + ", y: " + Number(border.y) +
                      ", z: " + Number(border.z) + ", w: " + Number(border.w) + "}");
}

void A::Screenshot(const std::string& path, const std::string& name) {
  const std::string folder =
      std::filesystem::path(path).is_absolute() ? path : IO::GetCurPath() + path;
  if (!IO::CheckCrtDir(folder) || !IO::IsInProject(folder + "/" + name + ".png")) return;
  ScreenCapture::CaptureScreenshot(folder + "/" + name + ".png");
}

}  // namespace crowdpull
