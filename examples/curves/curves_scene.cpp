// Curves: a closed Catmull-Rom path through six posts, resampled to even steps and drawn as
// beads, and a quadratic arc over it; a ball rides the path.

#include <vector>

#include "content/kit/primitive.h"
#include "content/kit/view.h"
#include "engine/core/world.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/math/crv.h"

namespace crowdpull::content {
namespace {

using namespace engine;

// Rides the resampled path at `speed` units per second.
class Rider : public MB {
 public:
  std::vector<Vector3> path;
  float speed = 3;
  void Update() override {
    // Fewer than two points give no segment to ride, and an empty path would make the modulo below
    // divide by zero.
    if (path.size() < 2) return;
    // Progress is counted in path steps, not units: at speed 3 the ball passes 3 / 0.4 = 7.5
    // points a second.
    at_ += speed * DT() / 0.4f;  // the path's steps are 0.4 units
    // The whole part picks the segment and wraps, so the last point leads back to the first: with
    // 10 points, 9.25 gives i = 9, j = 0 and a quarter of the way between them.
    const size_t i = size_t(at_) % path.size(), j = (i + 1) % path.size();
    const float f = at_ - float(size_t(at_));
    // The lift is half the ball's 0.7 size, so it rests on the path instead of being sunk to its
    // middle.
    tf()->SetPosition(path[i] + (path[j] - path[i]) * f + Vector3(0, 0.35f, 0));
  }

 private:
  float at_ = 0;
};

const bool kFields = FieldRegistry::Add<Rider>("speed", &Rider::speed);

}  // namespace

void BuildCurvesScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {6, 6}, 55);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {14, 0, 14}, .color = {0.78f, 0.76f, 0.7f, 1}});
  kit::BuildHint(w, "Curves: a closed Catmull-Rom path at even steps, a quadratic arc");
  const std::vector<Vector3> posts = {{-5, 0, -3}, {-2, 0, 4}, {3, 0, 5},
                                      {5, 0, 0},   {2, 0, -5}, {-2, 0, -1}};
  // Raised by half their height of 1, so the posts stand on the ground.
  for (const Vector3& p : posts)
    kit::CreatePrimitive(w, kit::Shape::Cube, "Post",
                         {.position = p + Vector3(0, 0.5f, 0),
                          .size = {0.3f, 1, 0.3f},
                          .color = {0.3f, 0.32f, 0.4f, 1}});
  // The 0.4 spacing must match the divisor in Rider::Update, or the ball's speed is no longer in
  // units per second.
  const std::vector<Vector3> path = Crv::PntsSameDisBetPnts(Crv::CatmullRomSpline(posts, 8), 0.4f);
  Transform* beads = w.CreateObject("Path")->transform();
  for (const Vector3& p : path)
    kit::CreatePrimitive(w, kit::Shape::Sphere, "Bead",
                         {.position = p + Vector3(0, 0.1f, 0),
                          .size = {0.18f, 0.18f, 0.18f},
                          .color = {0.2f, 0.55f, 0.95f, 1},
                          .parent = beads});
  Transform* arc = w.CreateObject("Arc")->transform();
  // Both ends are included, so 25 beads cover the parameter from 0 to 1.
  for (int i = 0; i <= 24; ++i)
    kit::CreatePrimitive(
        w, kit::Shape::Sphere, "Arc",
        {.position = Crv::QuadraticCurve({-5, 0, -3}, {0, 9, 1}, {5, 0, 0}, float(i) / 24),
         .size = {0.25f, 0.25f, 0.25f},
         .color = {0.95f, 0.45f, 0.25f, 1},
         .parent = arc});
  SceneObject* ball = kit::CreatePrimitive(
      w, kit::Shape::Sphere, "Ball", {.size = {0.7f, 0.7f, 0.7f}, .color = {0.95f, 0.8f, 0.2f, 1}});
  // The rider keeps its own copy, since the local path ends with this function.
  ball->AddComponent<Rider>([&](Rider& r) { r.path = path; });
}

}  // namespace crowdpull::content
