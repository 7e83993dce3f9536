/*
 * Runs coroutines on behalf of behaviours and owns their frames. Start wraps a routine in an Entry
 * and runs it at once; the two resume passes then test each entry's wait and continue those that
 * are due. Ending a routine sets its stopped flag, and Compact later destroys the frame and drops
 * the entry. While resuming_ is set, Stop and StopAll put Compact off, because a running frame
 * must not be destroyed and the loop in ResumeWhere needs stable indices.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& entry : entries_)
    if (entry && entry->handle) entry->handle.destroy();
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  Handle handle = routine.Release();
  if (!handle) return {};
  handle.promise().owner = owner;
  // Each entry has its own heap block, so ref stays valid if the routine starts others during its
  // first run and entries_ reallocates.
  auto entry = std::make_unique<Entry>(Entry{nextId_++, handle, owner, Ref<Behaviour>(owner)});
  const long id = entry->id;
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // A routine that ends in this first run stays in the list, marked stopped, until the next
  // Compact.
  if (!Resume(ref, owner->gameObject()->world())) return {};
  return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_)
    if (entry && entry->id == handle.id) entry->stopped = true;
  if (!resuming_) Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& entry : entries_)
    if (entry && entry->owner == owner) entry->stopped = true;
  if (!resuming_) Compact();
}

bool RoutineScheduler::Ready(const Entry& entry, const World& world) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  const TimeState& t = const_cast<World&>(world).time();
  // The frame's end resumes only what waits for it, and only it does.
  const bool forFrameEnd = std::holds_alternative<RoutineWait::FrameEnd>(wait.what);
  if (forFrameEnd != resumingFrameEnd_) return false;
  return std::visit(
      [&](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<W, RoutineWait::Frame>) {
          return t.frameCount >= w.readyFrame;
        } else if constexpr (std::is_same_v<W, RoutineWait::FrameEnd>) {
          return t.frameCount >= w.frame;
        } else if constexpr (std::is_same_v<W, RoutineWait::Time>) {
          return (w.realtime ? t.unscaledTime : t.time) >= w.until;
        } else if constexpr (std::is_same_v<W, RoutineWait::Condition>) {
          return w.ready();
        } else {
          return *w.done;
        }
      },
      wait.what);
}

bool RoutineScheduler::Resume(Entry& entry, World& world) {
  if (entry.stopped || !entry.ownerRef) {
    entry.stopped = true;
    return false;
  }
  // Cleared before resuming, so the wait that is over cannot be taken for one set at the next
  // suspension.
  entry.handle.promise().wait = {};
  // Restored afterwards rather than set to false: when a running routine starts another, the outer
  // one is still on the stack and a Stop must not compact yet.
  const bool wasResuming = resuming_;
  resuming_ = true;
  entry.handle.resume();
  resuming_ = wasResuming;
  auto& promise = entry.handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      world.LogCallbackError(entry.ownerRef.get(), "coroutine", e.what());
    } catch (...) {
      world.LogCallbackError(entry.ownerRef.get(), "coroutine", "unknown error");
    }
    entry.stopped = true;
    return false;
  }
  if (entry.handle.done()) {
    entry.stopped = true;
    return false;
  }
  return true;
}

void RoutineScheduler::ResumeReady(World& world) { ResumeWhere(world, false); }

void RoutineScheduler::ResumeFrameEnd(World& world) {
  // Set before the pass, so FrameEndReached already answers true for this frame while its routines
  // run.
  frameEndOf_ = world.time().frameCount;
  ResumeWhere(world, true);
}

void RoutineScheduler::ResumeWhere(World& world, bool frameEnd) {
  resumingFrameEnd_ = frameEnd;
  const size_t count = entries_.size();  // routines started meanwhile wait for the next frame
  resuming_ = true;
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped) continue;
    // An inactive owner ends the routine for good; activating the object again does not continue
    // it.
    if (!entry.ownerRef || !entry.ownerRef->gameObject()->activeInHierarchy()) {
      entry.stopped = true;
      continue;
    }
    bool ready = false;
    world.Guard(entry.ownerRef.get(), "coroutine wait", [&] { ready = Ready(entry, world); });
    if (ready) Resume(entry, world);
  }
  resuming_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
    if (!entry->stopped) return false;
    entry->handle.destroy();
    return true;
  });
}

}  // namespace engine
