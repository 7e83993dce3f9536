#pragma once
// Timed routines: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//
//   Routine Blink() {
//     for (;;) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. It may wait one frame (`co_await NextFrame()`),
// a number of seconds of scaled game time (`WaitForSeconds`), a number of seconds of real time
// (`WaitForSecondsRealtime`), until or while a condition holds (`WaitUntil`, `WaitWhile`), or for
// another routine to finish (`co_await Other()`). It may also wait for the frame's end
// (`WaitForFrameEnd`): it goes on after every LateUpdate of the frame, when everything that moves
// in the frame has moved and before it is drawn; awaited there, it is the next frame's end. It
// stops when its owner is destroyed, when the owner's object is deactivated, or when stopped
// explicitly.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class Behaviour;
class RoutineScheduler;

struct NextFrame {};
struct WaitForFrameEnd {};
struct WaitForSeconds {
  float seconds = 0;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
  float seconds = 0;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};

// What a suspended routine waits for.
struct RoutineWait {
  struct Frame {
    long readyFrame;
  };
  struct FrameEnd {
    long frame;  // resumed at the end of this frame
  };
  struct Time {
    double until;
    bool realtime;
  };
  struct Condition {
    std::function<bool()> ready;
  };
  struct Child {
    std::shared_ptr<bool> done;
  };
  std::variant<std::monostate, Frame, FrameEnd, Time, Condition, Child> what;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    Behaviour* owner = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    auto await_transform(NextFrame) { return Suspend(MakeFrameWait()); }
    auto await_transform(WaitForFrameEnd) { return Suspend(MakeFrameEndWait()); }
    auto await_transform(const WaitForSeconds& w) {
      return Suspend(MakeTimeWait(w.seconds, false));
    }
    auto await_transform(const WaitForSecondsRealtime& w) {
      return Suspend(MakeTimeWait(w.seconds, true));
    }
    auto await_transform(const WaitUntil& w) { return Suspend(MakeConditionWait(w.condition)); }
    auto await_transform(const WaitWhile& w) {
      auto c = w.condition;
      return Suspend(MakeConditionWait([c] { return !c(); }));
    }
    struct ChildAwaiter {
      promise_type* parent;
      std::coroutine_handle<promise_type> child;
      bool await_ready();
      void await_suspend(std::coroutine_handle<>) {}
      void await_resume() {}
    };
    ChildAwaiter await_transform(Routine&& child);

    struct Suspender {
      promise_type* promise;
      RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(wait); }
      void await_resume() const noexcept {}
    };
    Suspender Suspend(RoutineWait w) { return Suspender{this, std::move(w)}; }
    static RoutineWait MakeFrameWait();
    static RoutineWait MakeFrameEndWait();
    static RoutineWait MakeTimeWait(float seconds, bool realtime);
    static RoutineWait MakeConditionWait(std::function<bool()> ready);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool valid() const { return bool(handle_); }
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
  static Routine Adopt(std::coroutine_handle<promise_type> h) { return Routine(h); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine so that it can be stopped; empty when the routine finished at once.
struct RoutineHandle {
  long id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
