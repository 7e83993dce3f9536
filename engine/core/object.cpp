#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {
int g_nextInstanceId = 1;

// Every object and component makes a life token and drops it when its last handle goes: small
// blocks of one size, made and dropped by the thousand while a level is built and torn down.
// They come from slabs that live as long as the process (so a token outlives any thread that
// made it); each thread reuses the blocks it has dropped.
template <std::size_t Size, std::size_t Align>
class BlockPool {
 public:
  static void* Take() {
    if (!free_) Refill();
    Block* block = free_;
    free_ = block->next;
    return block;
  }
  static void Give(void* p) {
    auto* block = static_cast<Block*>(p);
    block->next = free_;
    free_ = block;
  }

 private:
  union Block {
    Block* next;
    alignas(Align) unsigned char bytes[Size];
  };
  static constexpr std::size_t kBlocksPerSlab = 1024;

  static void Refill() {
    static std::mutex mutex;
    static auto* slabs = new std::vector<Block*>();  // never freed: tokens may outlive statics
    auto* slab = new Block[kBlocksPerSlab];
    for (std::size_t i = 0; i + 1 < kBlocksPerSlab; ++i) slab[i].next = &slab[i + 1];
    slab[kBlocksPerSlab - 1].next = free_;
    free_ = slab;
    std::lock_guard<std::mutex> lock(mutex);
    slabs->push_back(slab);
  }

  static thread_local Block* free_;
};

template <std::size_t Size, std::size_t Align>
thread_local typename BlockPool<Size, Align>::Block* BlockPool<Size, Align>::free_ = nullptr;

template <class T>
struct TokenAllocator {
  using value_type = T;
  TokenAllocator() = default;
  template <class U>
  TokenAllocator(const TokenAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Take());
  }
  void deallocate(T* p, std::size_t n) {
    if (n != 1) return std::allocator<T>().deallocate(p, n);
    BlockPool<sizeof(T), alignof(T)>::Give(p);
  }
  template <class U>
  bool operator==(const TokenAllocator<U>&) const {
    return true;
  }
};

}  // namespace

Object::Object()
    : life_(std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>())),
      instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

std::string ShortTypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : mangledName;
  std::free(demangled);
  // Drop template arguments' namespaces last; keep the outermost name readable.
  const auto angle = full.find('<');
  const std::string head = full.substr(0, angle);
  const auto colon = head.rfind("::");
  if (colon == std::string::npos) return full;
  return full.substr(colon + 2);
}

}  // namespace engine
