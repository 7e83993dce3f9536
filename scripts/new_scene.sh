#!/usr/bin/env bash
# Writes a new scene NAME that builds, draws and is tested as written (`make scene NAME=Foo`):
#   content/scenes/<name>/<name>_scene.cpp   the scene: camera and sun, ground, a moving cube, a hint
#   content/scenes/<name>/<name>_mover.h/.cpp its behaviour (fields the F2 inspector shows and edits)
#   tests/scenes/<name>_scene_test.cpp       a test that opens the scene and checks the cube moves
# and lists it in content/scenes.def, so `crowdpull --scene NAME` opens it. NAME must be an
# identifier (a letter, then letters, digits or underscores; at most 40); nothing is overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
if [[ ! "$name" =~ ^[A-Za-z][A-Za-z0-9_]{0,39}$ ]]; then
  echo "new scene: NAME must be an identifier (a letter, then letters, digits or _; at most 40): '$name'" >&2
  exit 2
fi
lower=$(printf '%s' "$name" | tr 'A-Z' 'a-z')
dir="content/scenes/$lower"
test_file="tests/scenes/${lower}_scene_test.cpp"
if grep -Eq "^CP_SCENE(_WITH_TEMPLATES)?\($name\)" content/scenes.def; then
  echo "new scene: a scene named $name is already listed in content/scenes.def" >&2
  exit 2
fi
for f in "$dir" "$test_file"; do
  if [ -e "$f" ]; then
    echo "new scene: $f already exists; nothing was written" >&2
    exit 2
  fi
done
mkdir -p "$dir" tests/scenes

cat >"$dir/${lower}_mover.h" <<EOF
#pragma once
// ${name}Mover: swings its object to and fro along x about where it started.

#include "game/frame/mb.h"

namespace crowdpull::content {

class ${name}Mover : public MB {
 public:
  float amplitude = 3;  // units either side of the start
  float period = 2;     // seconds for a whole swing
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 start_;
  float time_ = 0;
};

}  // namespace crowdpull::content
EOF

cat >"$dir/${lower}_mover.cpp" <<EOF
#include "content/scenes/${lower}/${lower}_mover.h"

#include <cmath>

#include "game/frame/field.h"

namespace crowdpull::content {
namespace {

// What the inspector shows and edits on a ${name}Mover.
const bool kFields = (FieldRegistry::Add<${name}Mover>("amplitude", &${name}Mover::amplitude),
                      FieldRegistry::Add<${name}Mover>("period", &${name}Mover::period));

}  // namespace

void ${name}Mover::Start() { start_ = tf()->position(); }

void ${name}Mover::Update() {
  time_ += DT();
  const float phase = period > 0 ? 6.2831853f * time_ / period : 0;
  tf()->SetPosition(start_ + engine::Vector3(amplitude * std::sin(phase), 0, 0));
}

}  // namespace crowdpull::content
EOF

cat >"$dir/${lower}_scene.cpp" <<EOF
// The scene "${name}": a camera and a sun, a ground, a cube that swings to and fro, a hint.

#include "content/kit/primitive.h"
#include "content/kit/view.h"
#include "content/scenes/${lower}/${lower}_mover.h"
#include "engine/core/world.h"

namespace crowdpull::content {

void Build${name}Scene(engine::World& w) {
  kit::BuildView(w, {0, 0, 0}, {5, 5}, 60);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {10, 0, 10}, .color = {0.45f, 0.55f, 0.62f, 1}});
  engine::SceneObject* cube = kit::CreatePrimitive(
      w, kit::Shape::Cube, "Cube",
      {.position = {0, 0.5f, 0}, .color = {0.95f, 0.55f, 0.2f, 1}, .collider = kit::Collide::Solid});
  cube->AddComponent<${name}Mover>();
  kit::BuildHint(w, "${name}");
}

}  // namespace crowdpull::content
EOF

cat >"$test_file" <<EOF
// The scene "${name}" opens and its cube swings as its mover says.

#include <gtest/gtest.h>

#include <cmath>

#include "app/game_world.h"
#include "content/scenes/${lower}/${lower}_mover.h"
#include "engine/core/scene_object.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace crowdpull::content {
namespace {

TEST(${name}Scene, TheCubeSwingsByItsAmplitudeAndPeriod) {
  auto world = app::NewGameWorld({.dataDir = engine::testing::FreshScratchDir("${lower}")});
  world->LoadScene("${name}");  // built at once (no frame is running)
  auto* mover = world->FindObjectOfType<${name}Mover>();
  ASSERT_NE(mover, nullptr);
  const float x0 = mover->transform()->position().x;
  engine::testing::StepFrames(*world, 30);  // a quarter of a 2 s swing: at the far end
  EXPECT_NEAR(mover->transform()->position().x - x0, mover->amplitude, 0.05f);
  engine::testing::StepFrames(*world, 30);  // half a swing: back through the start
  EXPECT_NEAR(mover->transform()->position().x, x0, 0.05f);
}

}  // namespace
}  // namespace crowdpull::content
EOF

echo "CP_SCENE($name)" >> content/scenes.def
# The layout of the project's style, whatever the name's length.
if command -v clang-format >/dev/null; then
  clang-format -i "$dir"/*.h "$dir"/*.cpp "$test_file"
fi
echo "new scene: $name"
echo "  $dir/${lower}_scene.cpp"
echo "  $dir/${lower}_mover.h, $dir/${lower}_mover.cpp"
echo "  $test_file"
echo "  content/scenes.def: CP_SCENE($name)"
echo "Build and test it: cmake --build --preset release && ctest --preset release -R $name"
echo "Open it:           build/release/app/crowdpull --scene $name"
