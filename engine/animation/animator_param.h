#pragma once
// AnimatorParam: a parameter name that remembers where the parameter lives. Code that sets the
// same parameter every frame keeps one key (usually a static const) and passes it instead of the
// name: the name is looked up once per controller, and while an animator plays that controller
// the key goes straight to the parameter's slot.
//
//   static const AnimatorParam kIsPlaying("IsPlaying");
//   animator->SetBool(kIsPlaying, true);
//
// A key remembers the last two controllers it was used with (a crowd of player men and enemy men
// plays two). An unknown name or a parameter of the other type is reported exactly as by name,
// and never remembered. Keys may be shared by worlds on other threads: each remembered answer is
// one relaxed atomic word.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AnimatorParam {
 public:
  explicit AnimatorParam(std::string_view name) : name_(name) {}
  AnimatorParam(const AnimatorParam& other) : name_(other.name_) {}
  AnimatorParam& operator=(const AnimatorParam& other) {
    if (this != &other) {
      name_ = other.name_;
      for (auto& slot : slots_) slot.store(0, std::memory_order_relaxed);
    }
    return *this;
  }

  const std::string& name() const { return name_; }

 private:
  friend class Animator;
  // A remembered answer: the controller's serial above kSerialShift, a trigger bit, the index
  // below it; 0 is an empty slot (serials start at 1).
  static constexpr int kSerialShift = 24;
  static constexpr std::uint64_t kTriggerBit = std::uint64_t(1) << (kSerialShift - 1);
  static constexpr std::uint64_t kIndexMask = kTriggerBit - 1;

  static std::uint64_t Tag(std::uint64_t serial, bool trigger) {
    return serial << kSerialShift | (trigger ? kTriggerBit : 0);
  }
  // The index remembered for this controller and parameter type, or -1.
  int Recall(std::uint64_t serial, bool trigger) const {
    const std::uint64_t tag = Tag(serial, trigger);
    for (const auto& slot : slots_) {
      const std::uint64_t seen = slot.load(std::memory_order_relaxed);
      if ((seen & ~kIndexMask) == tag) return int(seen & kIndexMask);
    }
    return -1;
  }
  void Remember(std::uint64_t serial, bool trigger, int index) const {
    if (index < 0 || std::uint64_t(index) > kIndexMask) return;
    const unsigned at = next_.fetch_add(1, std::memory_order_relaxed) % slots_.size();
    slots_[at].store(Tag(serial, trigger) | std::uint64_t(index), std::memory_order_relaxed);
  }

  std::string name_;
  mutable std::array<std::atomic<std::uint64_t>, 2> slots_{};
  mutable std::atomic<unsigned> next_{0};
};

}  // namespace engine
