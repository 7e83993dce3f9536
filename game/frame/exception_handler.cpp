/*
 * Keeps the latest error text and draws it with a strength computed from the time since it
 * arrived. The log listener fills error and resets dt, Update turns dt into the fade factor and
 * the style's colours, and OnGUI draws with them.
 */
#include "game/frame/exception_handler.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/math/mathf.h"
#include "engine/render/texture.h"

namespace crowdpull {

float EaseCurve::Evaluate(float at) const {
  // Keys without a span between them act as a step, which avoids dividing by zero.
  if (time1 <= time0) return at < time1 ? value0 : value1;
  const float u = mathf::Clamp01((at - time0) / (time1 - time0));
  // A quarter of the way, the weight is 0.15625, so the default keys give about 0.84.
  return value0 + (value1 - value0) * (u * u * (3 - 2 * u));
}

GUIStyle ExceptionHandler::WrappingStyle() {
  GUIStyle s;
  s.wordWrap = true;
  return s;
}

void ExceptionHandler::Awake() {
  // Starts fully faded; only an error sets dt back to 0.
  dt = time;
  background_ = std::make_shared<Texture2D>(1, 1);
}

void ExceptionHandler::OnEnable() {
  // Zero means not registered, so enabling twice adds one listener.
  if (listener_) return;
  // The callback checks this Ref on each message instead of relying on a raw pointer.
  Ref<ExceptionHandler> self(this);
  listener_ = Debug::AddListener(
      [self](LogType type, const std::string& message, const std::string& where) {
        if (ExceptionHandler* h = self.get()) h->HandleLog(type, message, where);
      });
}

void ExceptionHandler::OnDisable() {
  if (!listener_) return;
  Debug::RemoveListener(listener_);
  listener_ = 0;
}

void ExceptionHandler::HandleLog(LogType type, const std::string& message,
                                 const std::string& stackTrace) {
  if (type != LogType::Error && type != LogType::Exception) return;
  if (World::Current().isEditor()) return;
  error = std::string(LogTypeName(type)) + ": " + message + "\n" + stackTrace;
  dt = 0;
}

void ExceptionHandler::Update() {
  dt = mathf::Clamp(dt + Time::deltaTime(), 0.0f, time);
  t = curve.Evaluate(time > 0 ? dt / time : 1.0f);
  style.fontSize = fontSize;
  Color text = foregroundColor;
  text.a *= t;
  style.normal.textColor = text;
  Color back = backgroundColor;
  back.a *= t;
  if (background_) {
    background_->SetPixel(0, 0, back);
    background_->Apply();
  }
  style.normal.background = background_;
}

void ExceptionHandler::OnGUI() {
  if (error.empty() || t <= 0) return;
  GUILayout::Label(GUIContent(error), style);
}

}  // namespace crowdpull
