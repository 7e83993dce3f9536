/*
 * Draws a grid's current flow field as one flat coloured mesh. Draw finds the largest reached
 * cost, then uses Builder to add a square for each cell and an arrow where the cell has a
 * direction. Start creates the mesh and the components that show it, and Update refills that same
 * mesh when the field or destination pointer differs from the one last drawn.
 */
#include "content/toolkit/flow_field_view.h"

#include <algorithm>
#include <vector>

#include "content/kit/surfaces.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/navigation/grid_controller.h"

namespace crowdpull::content {

using namespace engine;

namespace {

const Color kWallCell(0.2f, 0.21f, 0.26f, 0.9f);
const Color kUnreachedCell(0.55f, 0.55f, 0.55f, 0.6f);
const Color kArrow(0.08f, 0.1f, 0.16f, 1);

// Near to far: yellow, green, teal, deep blue.
Color Ramp(float t) {
  static const Color stops[] = {{1, 0.86f, 0.2f, 0.8f},
                                {0.35f, 0.8f, 0.35f, 0.8f},
                                {0.15f, 0.6f, 0.7f, 0.8f},
                                {0.2f, 0.25f, 0.75f, 0.8f}};
  // Scales t to the three gaps between the four stops: 0.5 becomes 1.5, halfway from green to
  // teal. At t = 1 the min below keeps i at 2, so stops[i + 1] stays inside the array.
  t = std::clamp(t, 0.0f, 1.0f) * 3;
  const int i = std::min(int(t), 2);
  return Color::Lerp(stops[i], stops[i + 1], t - float(i));
}

struct Builder {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
  void Triangle(Vector3 a, Vector3 b, Vector3 c, const Color& col) {
    // Taken before the insert, so it is the index of the first new vertex. Triangles share no
    // vertices, which keeps each one a single flat colour.
    const int n = int(vertices.size());
    // Wound to face up.
    vertices.insert(vertices.end(), {a, c, b});
    colors.insert(colors.end(), {col, col, col});
    triangles.insert(triangles.end(), {n, n + 1, n + 2});
  }
  void Quad(Vector3 centre, float half, const Color& col) {
    const Vector3 a = centre + Vector3(-half, 0, -half), b = centre + Vector3(half, 0, -half);
    const Vector3 c = centre + Vector3(half, 0, half), d = centre + Vector3(-half, 0, half);
    Triangle(a, b, c, col);
    Triangle(a, c, d, col);
  }
};

}  // namespace

void FlowFieldView::Draw(const GridController& grid, Mesh& mesh) {
  // Cleared before the field is checked, so a grid without a field leaves an empty mesh.
  mesh.Clear();
  const FloatField* field = grid.curFlowField.get();
  if (!field) return;
  const Vector2Int size = field->gridSize();
  const float r = field->cellRadius();
  // Starting at 1 keeps the division below from being by zero when every reached cell costs 0.
  // Unreached cells are left out so that their marker value does not set the scale.
  int farthest = 1;
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (const Cell& c = field->grid(x, y); c.bestCost != Cell::kUnreached)
        farthest = std::max(farthest, int(c.bestCost));
  Builder b;
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const Cell& c = field->grid(x, y);
      const Color tint = c.cost == Cell::kImpassable ? kWallCell
                         : c.bestCost == Cell::kUnreached
                             ? kUnreachedCell
                             : Ramp(float(c.bestCost) / float(farthest));
      b.Quad(c.worldPos, r * 0.92f, tint);
      const Vector2Int d = c.bestDirection->Vector;
      if (d == Vector2Int(0, 0) || c.cost == Cell::kImpassable) continue;
      // Normalising first makes diagonal arrows as long as straight ones. The tip lies 0.8 r ahead
      // of the centre and the tail 0.55 r behind, 0.9 r wide. A zero direction has already been
      // skipped.
      const Vector3 along = Vector3(float(d.x), 0, float(d.y)).normalized() * r;
      const Vector3 across(along.z, 0, -along.x);
      // Raises the arrow off its square so the two do not lie in the same plane.
      const Vector3 lift(0, 0.01f, 0);
      const Vector3 tip = c.worldPos + along * 0.8f + lift;
      const Vector3 left = c.worldPos - along * 0.55f + across * 0.45f + lift;
      const Vector3 right = c.worldPos - along * 0.55f - across * 0.45f + lift;
      // Whichever way it points, one of the two faces up.
      b.Triangle(tip, left, right, kArrow);
      b.Triangle(tip, right, left, kArrow);
    }
  }
  // Sized here because the vertices are moved out on the next line.
  std::vector<Vector3> normals(b.vertices.size(), Vector3::up());
  mesh.SetVertices(std::move(b.vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetColors(std::move(b.colors));
  mesh.SetTriangles(std::move(b.triangles));
}

void FlowFieldView::Start() {
  mesh_ = std::make_shared<Mesh>("FlowField");
  // The vertices already hold world positions, so the object adds only the height.
  transform()->SetPosition({0, height, 0});
  gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh_);
  auto material = std::make_shared<Material>("Unlit/Color");
  kit::MakeBlended(*material);
  gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

void FlowFieldView::Update() {
  auto* renderer = gameObject()->GetComponent<MeshRenderer>();
  if (Input::GetKeyDown(toggleKey) && renderer) renderer->SetEnabled(!renderer->enabled());
  const GridController* g = grid.get();
  if (!g || !mesh_ || (renderer && !renderer->enabled())) return;
  const FloatField* field = g->curFlowField.get();
  const void* destination = field ? field->destinationCell : nullptr;
  if (field == drawnField_ && destination == drawnDestination_) return;
  // Recorded only when drawing goes ahead: a change that arrives while the view is hidden still
  // differs from these on the first update after it is shown again.
  drawnField_ = field;
  drawnDestination_ = destination;
  Draw(*g, *mesh_);
}

}  // namespace crowdpull::content
