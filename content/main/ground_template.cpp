#include "content/main/ground_template.h"

#include "content/main/fight_art.h"
#include "engine/physics/box_collider.h"
#include "game/crowd/ground.h"
#include "game/frame/pos_saver.h"

namespace crowdpull::content {

using namespace engine;
using namespace fight_art;

namespace {

constexpr float kHalfWidth = 5;
constexpr float kLength = 50;
constexpr float kGap = 7.5f;  // after a fighting ground
constexpr int kEdgeTiles = 5;

const Color kTrack(0.82f, 0.85f, 0.9f, 1);
const Color kTrackSide(0.55f, 0.6f, 0.7f, 1);
const Color kEdge(0.65f, 0.7f, 0.78f, 1);
const Color kBridge(0.72f, 0.55f, 0.35f, 1);
const Color kStair(0.9f, 0.75f, 0.45f, 1);

BoxCollider* Volume(SceneObject* object, const Vector3& min, const Vector3& max,
                    std::string_view tag) {
  auto* volume = object->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->center = (min + max) * 0.5f;
  volume->size = max - min;
  object->SetTag(tag);
  return volume;
}

// A row of edge tiles across the track between z0 and z1, each decorated with a post of `post`.
void EdgeRow(Transform* parent, std::string_view name, float z0, float z1, const Color& post) {
  SceneObject* row = Part(parent, name);
  const float w = 2 * kHalfWidth / kEdgeTiles;
  for (int i = 0; i < kEdgeTiles; ++i) {
    const float x = -kHalfWidth + w * (float(i) + 0.5f);
    SceneObject* tile = Part(row->transform(), "Edge", {x, 0, (z0 + z1) * 0.5f});
    const float hz = (z1 - z0) * 0.5f;
    Block(tile->transform(), "Slab", {-w * 0.5f, -0.5f, -hz}, {w * 0.5f, 0, hz}, kEdge);
    // Child [0] of an edge tile is its decoration: put it first.
    SceneObject* decoration =
        Block(tile->transform(), "Post", {-0.12f, 0, -0.12f}, {0.12f, 0.6f, 0.12f}, post);
    decoration->transform()->SetSiblingIndex(0);
    tile->AddComponent<PosSaver>();
  }
}

void BuildStair(Transform* parent) {
  SceneObject* stair = Part(parent, "TestStair");
  // Step one rises 2.5 from z 44, step two another 2.5 from z 47; each face holds a detector.
  Block(stair->transform(), "Step1", {-kHalfWidth, 0, 44}, {kHalfWidth, 2.5f, kLength}, kStair);
  Block(stair->transform(), "Step2", {-kHalfWidth, 2.5f, 47}, {kHalfWidth, 5, kLength}, kStair);
  SceneObject* first = Part(stair->transform(), "StairDetecter1");
  Volume(first, {-kHalfWidth, 0, 43.6f}, {kHalfWidth, 2.5f, 44}, "StairDetecter");
  SceneObject* second = Part(stair->transform(), "StairDetecter2");
  Volume(second, {-kHalfWidth, 2.5f, 46.6f}, {kHalfWidth, 5, 47}, "StairDetecter");
  stair->SetActive(false);
}

void BuildEndLine(Transform* parent) {
  SceneObject* line = Part(parent, "EndLine", {0, 0, 20});
  Volume(line, {-kHalfWidth, 0, -0.25f}, {kHalfWidth, 3, 0.25f}, "endingLine");
  // A chequered strip across the track.
  for (int i = 0; i < 10; ++i)
    for (int row = 0; row < 2; ++row) {
      const float x = -kHalfWidth + float(i);
      const float z = -0.5f + 0.5f * float(row);
      const bool dark = (i + row) % 2 == 0;
      Block(line->transform(), "Square", {x, 0, z}, {x + 1, 0.02f, z + 0.5f},
            dark ? Color(0.1f, 0.1f, 0.1f, 1) : Color::white());
    }
  Block(line->transform(), "PostL", {-kHalfWidth - 0.3f, 0, -0.15f}, {-kHalfWidth, 4, 0.15f},
        Color(0.95f, 0.8f, 0.2f, 1));
  Block(line->transform(), "PostR", {kHalfWidth, 0, -0.15f}, {kHalfWidth + 0.3f, 4, 0.15f},
        Color(0.95f, 0.8f, 0.2f, 1));
  Block(line->transform(), "Banner", {-kHalfWidth - 0.3f, 3.4f, -0.1f},
        {kHalfWidth + 0.3f, 4, 0.1f}, Color(0.95f, 0.8f, 0.2f, 1));
  line->SetActive(false);
}

// A bridge side over the gap: one piece whose origin sits at the far edge and which reaches
// across the gap at its full scale of 2.3.
void BuildSlider(Transform* parent, std::string_view name, float x) {
  SceneObject* slider = Part(parent, name, {x, 0, 0});
  SceneObject* piece = Part(slider->transform(), "Piece", {0, 0, kLength - 0.1f});
  const float reach = (kGap + 0.4f) / 2.3f;
  Block(piece->transform(), "Plank", {-0.75f, -0.4f, 0}, {0.75f, 0, reach}, kBridge);
}

void BuildGround(SceneObject& root) {
  Transform* t = root.transform();
  BuildEndLine(t);  // [0]
  BuildStair(t);    // [1]
  Block(t, "Track", {-kHalfWidth, -0.5f, 0.5f}, {kHalfWidth, 0, kLength - 0.5f}, kTrack);
  Block(t, "Base", {-kHalfWidth - 0.2f, -1.6f, 0}, {kHalfWidth + 0.2f, -0.5f, kLength}, kTrackSide);
  BuildSlider(t, "LeftSlider", -2.5f);
  BuildSlider(t, "RightSlider", 2.5f);
  EdgeRow(t, "FallingGround", kLength - 0.5f, kLength, Color(1.0f, 0.55f, 0.1f, 1));
  EdgeRow(t, "EnemyFallingGround", 0, 0.5f, Color(0.85f, 0.15f, 0.15f, 1));
  SceneObject* fightLine = Part(t, "FightingLine");
  Volume(fightLine, {-kHalfWidth, 0, kLength - 0.5f}, {kHalfWidth, 3, kLength}, "FightLine");
  SceneObject* marker = Part(t, "EnemyDetectLine", {0, 2.01f, 0.25f});
  Block(marker->transform(), "Line", {-kHalfWidth, 0, -0.06f}, {kHalfWidth, 0.02f, 0.06f},
        Color(0.9f, 0.1f, 0.1f, 1));
  root.AddComponent<Ground>();
}

}  // namespace

void RegisterGroundTemplates(World& world) { world.RegisterTemplate("Main/Ground", BuildGround); }

}  // namespace crowdpull::content
