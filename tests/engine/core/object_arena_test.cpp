// The object arena: blocks of every size are each their own and aligned as objects need, freed
// ones serve later objects, and a handle to a destroyed object stays dead when its memory does.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core_fixture.h"
#include "engine/core/object_arena.h"

namespace engine::testing {
namespace {

TEST(ObjectArena, BlocksAreTheirOwnAlignedAndUsedAgain) {
  const std::size_t sizes[] = {1, 16, 17, 40, 63, 64, 65, 168, 320, 352, 2047, 2048, 2049, 5000};
  struct Block {
    unsigned char* at;
    std::size_t bytes;
    unsigned char mark;
  };
  std::vector<Block> blocks;
  unsigned char mark = 0;
  auto take = [&](std::size_t bytes) {
    auto* at = static_cast<unsigned char*>(object_arena::Allocate(bytes));
    std::memset(at, ++mark, bytes);
    blocks.push_back({at, bytes, mark});
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    EXPECT_EQ(address % 16, 0u) << bytes;
    if (object_arena::Pooled() && bytes >= 64 && bytes <= 2048) {
      EXPECT_EQ(address % 64, 0u) << bytes;
    }
  };
  for (int round = 0; round < 300; ++round)
    for (std::size_t bytes : sizes) take(bytes);
  // Every third block goes and a block of its size comes; a pooled one takes its place.
  for (std::size_t i = 0; i < blocks.size(); i += 3) {
    const Block gone = blocks[i];
    object_arena::Free(gone.at, gone.bytes);
    take(gone.bytes);
    if (object_arena::Pooled() && gone.bytes <= 2048) {
      EXPECT_EQ(blocks.back().at, gone.at);
    }
    blocks[i] = blocks.back();
    blocks.pop_back();
  }
  for (const Block& b : blocks) {
    bool intact = true;
    for (std::size_t k = 0; k < b.bytes; ++k) intact = intact && b.at[k] == b.mark;
    EXPECT_TRUE(intact) << b.bytes << " bytes at " << static_cast<void*>(b.at);
  }
  for (const Block& b : blocks) object_arena::Free(b.at, b.bytes);
}

TEST_F(CoreTest, HandlesToDestroyedObjectsStayDeadWhenTheirMemoryIsUsedAgain) {
  std::vector<Ref<SceneObject>> gone;
  std::vector<Ref<Transform>> goneTransforms;
  for (int i = 0; i < 50; ++i) {
    SceneObject* o = world.CreateObject("Gone");
    gone.emplace_back(o);
    goneTransforms.emplace_back(o->transform());
    world.DestroyImmediate(o);
  }
  std::vector<Ref<SceneObject>> made;
  for (int i = 0; i < 50; ++i) made.emplace_back(world.CreateObject("Made"));
  for (const auto& ref : gone) EXPECT_FALSE(ref);
  for (const auto& ref : goneTransforms) EXPECT_FALSE(ref);
  for (const auto& ref : made) {
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->name(), "Made");
  }
}

}  // namespace
}  // namespace engine::testing
