#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace engine {

RoutineWait Routine::promise_type::MakeFrameWait() {
  // Between frames frameCount already names the coming frame, which is then the next one.
  World& world = World::Current();
  RoutineWait wait;
  wait.what = RoutineWait::Frame{world.time().frameCount + (world.inFrame() ? 1 : 0)};
  return wait;
}

RoutineWait Routine::promise_type::MakeFrameEndWait() {
  // Within a frame, before its end is reached, it is this frame's end; at it or between frames,
  // the coming frame's.
  World& world = World::Current();
  const long frame = world.time().frameCount;
  const bool past = world.inFrame() && world.routines().FrameEndReached(frame);
  RoutineWait wait;
  wait.what = RoutineWait::FrameEnd{frame + (past ? 1 : 0)};
  return wait;
}

RoutineWait Routine::promise_type::MakeTimeWait(float seconds, bool realtime) {
  const TimeState& t = World::Current().time();
  RoutineWait wait;
  wait.what = RoutineWait::Time{(realtime ? t.unscaledTime : t.time) + double(seconds), realtime};
  return wait;
}

RoutineWait Routine::promise_type::MakeConditionWait(std::function<bool()> ready) {
  RoutineWait wait;
  wait.what = RoutineWait::Condition{std::move(ready)};
  return wait;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwaiter{this, child.Release()};
}

// The child runs at once as a routine of the same owner; the parent waits until it is done.
bool Routine::promise_type::ChildAwaiter::await_ready() {
  if (!child) return true;
  auto done = child.promise().done;
  World::Current().routines().Start(parent->owner, Routine::Adopt(child));
  if (*done) return true;
  parent->wait.what = RoutineWait::Child{done};
  return false;
}

}  // namespace engine
