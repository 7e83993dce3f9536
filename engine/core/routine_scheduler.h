#pragma once
// RoutineScheduler: keeps the started timed routines and resumes those whose wait is over.

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class World;

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Drops every routine without resuming it.
  void Clear();
  // Takes a routine over and runs it to its first wait.
  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour* owner);
  // Resumes every routine whose wait is over; routines started meanwhile wait for the next frame.
  void ResumeReady(World& world);
  // Resumes the routines waiting for this frame's end (after LateUpdate).
  void ResumeFrameEnd(World& world);
  // True once the end of frame `frame` has been resumed.
  bool FrameEndReached(long frame) const { return frameEndOf_ >= frame; }
  int count() const { return int(entries_.size()); }

 private:
  using Handle = std::coroutine_handle<Routine::promise_type>;
  struct Entry {
    long id;
    Handle handle;
    const Behaviour* owner;
    Ref<Behaviour> ownerRef;
    bool stopped = false;
  };
  // Resumes one routine; false when it ended (finished, failed or stopped).
  bool Resume(Entry& entry, World& world);
  bool Ready(const Entry& entry, const World& world) const;
  void ResumeWhere(World& world, bool frameEnd);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  long nextId_ = 1;
  bool resuming_ = false;
  bool resumingFrameEnd_ = false;
  long frameEndOf_ = -1;  // the last frame whose end was resumed
};

}  // namespace engine
