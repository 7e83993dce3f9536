#include "content/main/ground_template.h"

#include <cmath>
#include <vector>

#include "content/kit/blocks.h"
#include "content/kit/surfaces.h"
#include "content/main/fight_art.h"
#include "content/main/sea.h"
#include "content/main/world_art.h"
#include "content/models/surfaces.h"
#include "engine/core/behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/crowd/clear_beyond_line.h"
#include "game/crowd/ground.h"
#include "game/frame/pos_saver.h"

namespace crowdpull::content {

using namespace engine;
using namespace fight_art;
using namespace kit;

// The enemy fall line's mark is drawn only while it lies on the floor: it waits above the tile
// until a fight places it at the fall line, and sinks under the floor as the edge falls away.
class FallLineMark : public Behaviour {
 public:
  void LateUpdate() override {
    Transform* t = transform();
    if (t->childCount() == 0) return;
    const bool onFloor = std::fabs(t->localPosition().y) < 0.5f;
    SceneObject* mark = t->GetChild(0)->gameObject();
    if (mark->activeSelf() != onFloor) mark->SetActive(onFloor);
  }
};

namespace {

// The volumes span the crowd's lanes (x -5..5 about the tile's origin); what is drawn is two
// units wider on each side, so a gate in the outer lane stands on the track with both posts and
// the last man of a long waiting group at the left lane still has floor under him.
constexpr float kHalfWidth = 5;
constexpr float kDrawnHalfWidth = 7;
constexpr float kLength = 50;
constexpr float kGap = 7.5f;  // after a fighting ground
constexpr int kEdgeTiles = 5;
constexpr float kTile = 2.8f;  // one floor tile: five across the drawn width

const Color kTrackSide(0.42f, 0.47f, 0.82f, 1);
const Color kTrackSideDark(0.3f, 0.33f, 0.66f, 1);
const Color kCurbRed(1.0f, 0.42f, 0.42f, 1);
const Color kCurbWhite(0.98f, 0.98f, 1.0f, 1);
const Color kEdge(0.78f, 0.8f, 0.95f, 1);
const Color kBridge(0.78f, 0.55f, 0.32f, 1);
const Color kStairTread(1.0f, 0.84f, 0.42f, 1);
const Color kStairRiser(0.98f, 0.62f, 0.3f, 1);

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
  const float w = 2 * kDrawnHalfWidth / kEdgeTiles;
  for (int i = 0; i < kEdgeTiles; ++i) {
    const float x = -kDrawnHalfWidth + w * (float(i) + 0.5f);
    SceneObject* tile = Part(row->transform(), "Edge", {x, 0, (z0 + z1) * 0.5f});
    const float hz = (z1 - z0) * 0.5f;
    Block(tile->transform(), "Slab", {-w * 0.5f + 0.02f, -0.5f, -hz}, {w * 0.5f - 0.02f, 0, hz},
          kEdge);
    // Child [0] of an edge tile is its decoration: put it first.
    SceneObject* decoration =
        Block(tile->transform(), "Post", {-0.12f, 0, -0.12f}, {0.12f, 0.6f, 0.12f}, post);
    decoration->transform()->SetSiblingIndex(0);
    tile->AddComponent<PosSaver>();
  }
}

// What a step takes, written on its riser so that it reads before the crowd gets there: the head
// of the crowd stays behind at every step.
void CostMark(Transform* stair, std::string_view name, Vector3 at) {
  World& world = World::Current();
  SceneObject* canvas = world.CreateObject(name, stair);
  canvas->transform()->SetLocalPosition(at);
  canvas->transform()->SetLocalScale(Vector3::one() * 0.02f);
  canvas->AddComponent<Canvas>([](Canvas& c) {
    c.renderMode = RenderMode::WorldSpace;
    c.faceCamera = true;
  });
  canvas->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 110));
  SceneObject* text = world.CreateObject("Text", canvas->transform());
  text->AddComponent<RectTransform>()->SetSizeDelta(Vector2(300, 110));
  text->AddComponent<Text>([](Text& t) {
    t.SetText("-1 MAN");
    t.fontSize = 64;
    t.fontStyle = FontStyle::Bold;
    t.alignment = TextAnchor::MiddleCenter;
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.color = Color::white();
    t.raycastTarget = false;
  });
  text->AddComponent<Outline>([](Outline& o) {
    o.effectColor = Color(0.55f, 0.1f, 0.05f, 1);
    o.effectDistance = Vector2(3, -3);
  });
}

void BuildStair(Transform* parent) {
  SceneObject* stair = Part(parent, "TestStair");
  // Step one rises 2.5 from z 44, step two another 2.5 from z 47; each face holds a detector.
  // Each step is a riser block with a lighter tread on top.
  const float w = kDrawnHalfWidth;
  Block(stair->transform(), "Step1", {-w, 0, 44}, {w, 2.3f, kLength}, kStairRiser);
  Block(stair->transform(), "Tread1", {-w, 2.3f, 44}, {w, 2.5f, 47}, kStairTread);
  Block(stair->transform(), "Step2", {-w, 2.5f, 47}, {w, 4.8f, kLength}, kStairRiser);
  Block(stair->transform(), "Tread2", {-w, 4.8f, 47}, {w, 5, kLength}, kStairTread);
  CostMark(stair->transform(), "CostMark1", {0, 1.2f, 43.8f});
  CostMark(stair->transform(), "CostMark2", {0, 3.7f, 46.8f});
  SceneObject* first = Part(stair->transform(), "StairDetecter1");
  Volume(first, {-kHalfWidth, 0, 43.6f}, {kHalfWidth, 2.5f, 44}, "StairDetecter");
  SceneObject* second = Part(stair->transform(), "StairDetecter2");
  Volume(second, {-kHalfWidth, 2.5f, 46.6f}, {kHalfWidth, 5, 47}, "StairDetecter");
  stair->SetActive(false);
}

void BuildEndLine(Transform* parent) {
  SceneObject* line = Part(parent, "EndLine", {0, 0, 20});
  Volume(line, {-kHalfWidth, 0, -0.25f}, {kHalfWidth, 3, 0.25f}, "endingLine");
  // A chequered strip across the track. Each square is its own object: a small caster gets a
  // soft shadow under it.
  for (int i = 0; i < int(2 * kDrawnHalfWidth); ++i)
    for (int row = 0; row < 2; ++row) {
      const float x = -kDrawnHalfWidth + float(i);
      const float z = -0.5f + 0.5f * float(row);
      const bool dark = (i + row) % 2 == 0;
      Block(line->transform(), "Square", {x, 0, z}, {x + 1, 0.02f, z + 0.5f},
            dark ? Color(0.1f, 0.1f, 0.1f, 1) : Color::white());
    }
  const float w = kDrawnHalfWidth;
  const Color gold(1.0f, 0.78f, 0.18f, 1);
  Block(line->transform(), "PostL", {-w - 0.4f, 0, -0.2f}, {-w, 5, 0.2f}, gold);
  Block(line->transform(), "PostR", {w, 0, -0.2f}, {w + 0.4f, 5, 0.2f}, gold);
  // A chequered banner between the posts, one object per colour: it hangs too high for a
  // shadow of its squares to show.
  std::vector<Box> dark, light;
  for (int i = 0; i < int(4 * w); ++i)
    for (int row = 0; row < 2; ++row) {
      const float x = -w + 0.5f * float(i);
      const float y = 4.2f + 0.4f * float(row);
      ((i + row) % 2 == 0 ? dark : light).push_back({{x, y, -0.1f}, {x + 0.5f, y + 0.4f, 0.1f}});
    }
  Blocks(line->transform(), "Banner", dark, Color(0.12f, 0.12f, 0.15f, 1));
  Blocks(line->transform(), "Banner", light, Color::white());
  line->AddComponent<ClearBeyondLine>();
  line->SetActive(false);
}

// A bridge side over the gap: one piece whose origin sits at the far edge and which reaches
// across the gap at its full scale of 2.3.
void BuildSlider(Transform* parent, std::string_view name, float x) {
  SceneObject* slider = Part(parent, name, {x, 0, 0});
  SceneObject* piece = Part(slider->transform(), "Piece", {0, 0, kLength - 0.1f});
  const float reach = (kGap + 0.4f) / 2.3f;
  Block(piece->transform(), "Plank", {-0.75f, -0.4f, 0}, {0.75f, 0, reach}, kBridge);
  Block(piece->transform(), "RailL", {-0.78f, 0, 0}, {-0.7f, 0.12f, reach}, kCurbRed);
  Block(piece->transform(), "RailR", {0.7f, 0, 0}, {0.78f, 0.12f, reach}, kCurbRed);
}

// The running surface: a slab under a tiled top, striped curbs along both sides and a darker
// band where the slab meets the water.
void BuildTrack(Transform* parent) {
  const float w = kDrawnHalfWidth;
  // The floor lies on the slab, and the slab on the base: their tops are never seen.
  CoveredBlock(parent, "Track", {-w, -0.5f, 0.5f}, {w, -0.01f, kLength - 0.5f}, kTrackSide);
  SceneObject* top = Part(parent, "Floor", {0, 0, kLength * 0.5f});
  top->AddComponent<MeshFilter>()->SetSharedMesh(FlatQuad(Vector2(2 * w, kLength - 1), 2 * kTile));
  top->AddComponent<MeshRenderer>()->SetSharedMaterial(TrackTiles());
  // Down into the sea, whose surface lies at kSeaLevel; set back under both edge rows, so a man
  // falling off an edge drops in front of it, in sight.
  CoveredBlock(parent, "Base", {-w - 0.2f, kSeaLevel - 0.2f, 0.6f},
               {w + 0.2f, -0.5f, kLength - 0.6f}, kTrackSideDark)
      ->AddComponent<SeaCover>();  // the sea leaves out what lies inside it
  // Curbs: alternating red and white blocks, 2.5 units each, a little proud of the floor.
  constexpr int kCurbs = 20;
  const float step = kLength / kCurbs;
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < kCurbs; ++i) {
      const float x0 = side < 0 ? -w - 0.2f : w - 0.25f, x1 = x0 + 0.45f;
      SceneObject* curb =
          Block(parent, "Curb", {x0, -0.4f, step * float(i)}, {x1, 0.12f, step * float(i + 1)},
                i % 2 == 0 ? kCurbRed : kCurbWhite);
      // A curb's soft shadow would fall past the slab's edge and hang over the sea.
      curb->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    }
}

void BuildGround(SceneObject& root) {
  Transform* t = root.transform();
  BuildEndLine(t);  // [0]
  BuildStair(t);    // [1]
  BuildTrack(t);
  BuildSlider(t, "LeftSlider", -2.5f);
  BuildSlider(t, "RightSlider", 2.5f);
  EdgeRow(t, "FallingGround", kLength - 0.5f, kLength, Color(1.0f, 0.55f, 0.1f, 1));
  EdgeRow(t, "EnemyFallingGround", 0, 0.5f, Color(0.85f, 0.15f, 0.15f, 1));
  SceneObject* fightLine = Part(t, "FightingLine");
  Volume(fightLine, {-kHalfWidth, 0, kLength - 0.5f}, {kHalfWidth, 3, kLength}, "FightLine");
  SceneObject* marker = Part(t, "EnemyDetectLine", {0, 2.01f, 0.25f});
  Block(marker->transform(), "Line", {-kDrawnHalfWidth, 0, -0.06f}, {kDrawnHalfWidth, 0.02f, 0.06f},
        Color(0.9f, 0.1f, 0.1f, 1));
  marker->AddComponent<FallLineMark>();
  root.AddComponent<Ground>();
}

}  // namespace

void RegisterGroundTemplates(World& world) { world.RegisterTemplate("Main/Ground", BuildGround); }

}  // namespace crowdpull::content
