/*
 * Runs render tests against a real GL context by stepping a world and checking the pixels read
 * back. The window outlives single tests, while each test gets a fresh world attached to it in
 * SetUp. Scene helpers then fill that world, Frame renders it into pixels_, and PixelAt looks up a
 * world point there through the camera MakeCamera stored, so MakeCamera must come first.
 */
#include "gl_fixture.h"
#include "engine/runtime/runtime.h"

#include <cstdlib>

namespace engine::testing {

Window* GlTest::window_ = nullptr;

void GlTest::SetUpTestSuite() {
  if (window_) return;
  WindowOptions options;
  options.width = kSize;
  options.height = kSize;
  options.offscreen = true;
  options.vsync = false;
  options.resizable = false;
  // The static pointer owns the window until TearDownTestSuite. If it is null, SetUp skips each
  // test.
  window_ = Window::Create(options).release();
}

void GlTest::TearDownTestSuite() {
  delete window_;
  // Without this, the next suite would return early from SetUpTestSuite and use a deleted window.
  window_ = nullptr;
}

void GlTest::SetUp() {
  if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  world_ = std::make_unique<World>();
  InstallStandardSystems(*world_);
  if (!window_->Attach(*world_)) GTEST_SKIP() << "the GL renderer cannot start here";
  renderer_ = window_->renderer();
  renderer_->options.blobShadows = false;
  ASSERT_EQ(world_->screenWidth(), kSize);
}

void GlTest::TearDown() {
  // Detach while the world it was attached to still exists.
  if (window_) window_->Detach();
  renderer_ = nullptr;
  world_.reset();
}

void GlTest::Frame() {
  world_->Step(1.0f / 60);
  // A failed ASSERT leaves only Frame; the calling test carries on.
  ASSERT_TRUE(window_->ReadPixels(pixels_));
  ASSERT_EQ(pixels_.size(), size_t(kSize) * kSize);
}

Color32 GlTest::PixelAt(const Vector3& world) const {
  const Vector3 s = camera_->WorldToScreenPoint(world);
  // Points off the screen read the nearest edge pixel: x = 130.4 becomes 130, then 127.
  return Pixel(std::clamp(int(s.x), 0, kSize - 1), std::clamp(int(s.y), 0, kSize - 1));
}

Camera* GlTest::MakeCamera(Color background) {
  SceneObject* go = world_->CreateObject("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0, 0, -10});
  camera_ = go->AddComponent<Camera>();
  camera_->clearFlags = CameraClearFlags::SolidColor;
  camera_->backgroundColor = background;
  return camera_;
}

std::shared_ptr<Mesh> GlTest::QuadMesh(float size) {
  auto mesh = std::make_shared<Mesh>("quad");
  const float h = size * 0.5f;
  mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Both triangles run clockwise seen from -z, which turns the recalculated normals towards the
  // camera.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

MeshRenderer* GlTest::AddQuad(const Vector3& center, float size,
                              std::shared_ptr<Material> material) {
  SceneObject* go = world_->CreateObject("quad");
  go->transform()->SetPosition(center);
  go->AddComponent<MeshFilter>()->SetSharedMesh(QuadMesh(size));
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(material));
  return r;
}

std::shared_ptr<Material> GlTest::Unlit(Color color) {
  auto m = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  m->SetColor(color);
  return m;
}

::testing::AssertionResult Near(Color32 a, Color32 b, int tolerance) {
  // With tolerance 2, 126 matches 128 but 125 does not.
  if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
      std::abs(a.b - b.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " is not " << b;
}

}  // namespace engine::testing
