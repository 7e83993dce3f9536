#pragma once
// ExceptionHandler: in a built game (not inside the editor), shows the last error or exception of
// the log as an overlay label at the top left, at full strength at once and fading out over
// `time` seconds along `curve`; a new error restarts the fade. Warnings, plain log lines and
// assertions are ignored.

#include <memory>
#include <string>

#include "engine/gui/gui_style.h"
#include "game/frame/mb.h"

namespace crowdpull {

// An ease-in-out curve between two keys (flat tangents at both ends).
struct EaseCurve {
  float time0 = 0, value0 = 1, time1 = 1, value1 = 0;
  float Evaluate(float time) const;
};

class ExceptionHandler : public MB {
 public:
  EaseCurve curve;                    // fade-out shape: 1 at 0, 0 at 1
  Color foregroundColor{1, 0, 0, 1};  // text colour
  Color backgroundColor{1, 1, 1, 1};  // background colour
  int fontSize = 30;
  float time = 3;  // seconds of the fade-out
  float dt = 0;    // seconds since the last error, clamped to time
  float t = 0;     // current fade factor
  std::string error;
  GUIStyle style = WrappingStyle();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnGUI() override;

  // Takes one log message (the log listener calls it).
  void HandleLog(LogType type, const std::string& message, const std::string& stackTrace);

 private:
  static GUIStyle WrappingStyle();
  int listener_ = 0;
  std::shared_ptr<Texture2D> background_;
};

}  // namespace crowdpull
