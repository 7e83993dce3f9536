#pragma once
// A small offscreen window shared by the GL tests, and helpers to build scenes for it. Tests
// skip when no OpenGL 3.3 context can be made here.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"

namespace engine::testing {

class GlTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 128;

  // One window per test suite, closed at its end (as a game closes its window at quit).
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Runs one frame and reads the picture back.
  void Frame();
  Color32 Pixel(int x, int y) const { return pixels_[size_t(y) * kSize + size_t(x)]; }
  Color32 PixelAt(const Vector3& world) const;

  // A camera at z = -10 looking along +z with a solid background.
  Camera* MakeCamera(Color background = {0, 0, 1, 1});
  // A square of side `size` centred at `center`, facing the camera (-z).
  static std::shared_ptr<Mesh> QuadMesh(float size);
  MeshRenderer* AddQuad(const Vector3& center, float size, std::shared_ptr<Material> material);
  static std::shared_ptr<Material> Unlit(Color color);

  static Window* window_;
  std::unique_ptr<World> world_;
  gl::GlRenderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  std::vector<Color32> pixels_;
};

// Colours within `tolerance` per colour channel (alpha is not compared).
::testing::AssertionResult Near(Color32 a, Color32 b, int tolerance = 2);

}  // namespace engine::testing
