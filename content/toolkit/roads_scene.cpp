#include "content/toolkit/roads_scene.h"

#include <algorithm>
#include <string>

#include "content/kit/blocks.h"
#include "content/kit/view.h"
#include "content/toolkit/level_atlas.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/frame/a.h"
#include "game/frame/mb.h"

namespace crowdpull::content {

using namespace engine;
using kit::Block;
using kit::Part;

namespace {

constexpr int kRoadTiles = 40;
constexpr int kStraightStart = 3, kStraightEnd = 3;
constexpr float kLevelHeight = 0.6f;  // world height of one road level
constexpr float kSpread = 1.7f;       // world units between neighbouring road cells
constexpr float kLevelGap = 3;        // between the road's bounds and the level
constexpr float kLevelScale = 0.5f;   // the level's cells are drawn at half the road's tiles

const Color kUp(0.3f, 0.85f, 0.4f, 1);
const Color kDown(1, 0.55f, 0.15f, 1);
const Color kArrow(0.12f, 0.13f, 0.2f, 1);
const Color kPillar(0.45f, 0.47f, 0.55f, 1);
const Color kStart(1, 1, 1, 1);
const Color kEnd(0.95f, 0.2f, 0.25f, 1);
// Along the road: light at its start, deep blue at its end, so its order reads at a glance.
const Color kFirst(0.85f, 0.93f, 1, 1);
const Color kLast(0.15f, 0.25f, 0.7f, 1);
const Color kBody(0.3f, 0.45f, 0.85f, 1);
const Color kCorner(1, 0.85f, 0.2f, 1);

// Grid cells are drawn kSpread apart, so that the gaps between neighbouring tiles, and the links
// that join them in order, show where a road folds back next to itself.
Vector3 RoadPoint(Vector3Int cell) {
  return {float(cell.x) * kSpread, float(cell.y) * kLevelHeight, float(cell.z) * kSpread};
}

// Lays roads and levels and answers the keys.
class RoadsDemo : public MB {
 public:
  Ref<kit::FitCamera> view;
  Ref<Text> hint;
  std::shared_ptr<Texture2D> atlas;
  int layout = 1;
  bool isCorner = true;
  bool showCorners = true;  // corner mode off shows no posts

  void Start() override {
    LayRoad();
    BuildLevel();
  }

  void Update() override {
    if (Input::GetKeyDown("Space") || IsDown()) {
      LayRoad();
      BuildLevel();
    }
    if (Input::GetKeyDown("N")) {
      layout = layout % toolkit::LevelAtlasLayouts() + 1;
      BuildLevel();
    }
    if (Input::GetKeyDown("C")) {
      isCorner = !isCorner;
      showCorners = isCorner;
      BuildLevel();
    }
  }

 private:
  void Clear(const char* name) {
    if (SceneObject* old = tf()->Find(name) ? tf()->Find(name)->gameObject() : nullptr) {
      old->SetActive(false);
      World::Current().Destroy(old);
    }
  }

  void LayRoad() {
    Clear("Road");
    road_ = A::RoadCreateDatas(kRoadTiles, kStraightStart, kStraightEnd);
    SceneObject* root = Part(tf(), "Road");
    min_ = max_ = Vector3();
    for (const RoadData& d : road_) {
      min_ = Vector3::Min(min_, RoadPoint(d.pos));
      max_ = Vector3::Max(max_, RoadPoint(d.pos));
    }
    const float ground = min_.y - 0.6f;
    int slopes = 0, turns = 0;
    for (size_t i = 0; i < road_.size(); ++i) {
      const RoadData& d = road_[i];
      const Vector3 at = RoadPoint(d.pos);
      const bool up = RoadDirUp(d.dir), down = RoadDirDown(d.dir);
      slopes += up || down;
      turns += d.dir == RoadDir::L || d.dir == RoadDir::R || d.dir == RoadDir::LU ||
               d.dir == RoadDir::RU || d.dir == RoadDir::LD || d.dir == RoadDir::RD;
      SceneObject* tile = Part(root->transform(), "RoadTile", at);
      tile->transform()->SetRotation(d.rot);
      const float along = float(i) / float(std::max<size_t>(road_.size() - 1, 1));
      Block(tile->transform(), "Slab", {-0.45f, -0.12f, -0.45f}, {0.45f, 0, 0.45f},
            Color::Lerp(kFirst, kLast, along));
      Block(tile->transform(), "Facing", {-0.16f, 0, 0.22f}, {0.16f, 0.05f, 0.4f}, kArrow);
      // A pillar down to the ground shows how high the tile stands.
      if (at.y - 0.12f > ground)
        Block(tile->transform(), "Pillar", {-0.08f, ground - at.y, -0.08f}, {0.08f, -0.12f, 0.08f},
              kPillar);
      if (i == 0 || i + 1 == road_.size())
        Block(tile->transform(), "Post", {-0.12f, 0, -0.12f}, {0.12f, 1.6f, 0.12f},
              i == 0 ? kStart : kEnd);
      // A line from this tile's centre to the next one's shows the road's order; where the
      // level changes, a plank shows the slope.
      if (i + 1 < road_.size()) {
        const Vector3 next = RoadPoint(road_[i + 1].pos);
        SceneObject* link = Part(root->transform(), "Link", (at + next) * 0.5f);
        link->transform()->SetRotation(Quaternion::LookRotation(next - at));
        const float half = Vector3::Distance(at, next) * 0.5f;
        Block(link->transform(), "Line", {-0.07f, 0.02f, -half}, {0.07f, 0.08f, half}, kArrow);
        if (road_[i + 1].pos.y != d.pos.y)
          Block(link->transform(), "Plank", {-0.4f, -0.1f, -half}, {0.4f, 0.01f, half},
                road_[i + 1].pos.y > d.pos.y ? kUp : kDown);
      }
    }
    roadNote_ = std::to_string(road_.size()) + " tiles, " + std::to_string(turns) + " turns, " +
                std::to_string(slopes) + " slopes";
  }

  void BuildLevel() {
    Clear("Level");
    SceneObject* root = Part(tf(), "Level");
    Vector2Int size;
    std::vector<Color> colors;
    if (atlas) colors = A::TexGetLevelColors(*atlas, toolkit::kAtlasBorder, layout, size);
    const auto tiles = A::TexGetTiles(colors, size, toolkit::kAtlasEmpty, isCorner);
    // Layout x runs along world x; its rows (from the top) come towards the camera.
    const float w = float(size.x) * kLevelScale, h = float(size.y) * kLevelScale;
    const Vector3 origin(max_.x + kLevelGap, 0, (min_.z + max_.z) / 2 + h / 2);
    root->transform()->SetPosition(origin);
    root->transform()->SetLocalScale(Vector3::one() * kLevelScale);
    static const Vector3 kCorners[4] = {
        {-0.42f, 0, -0.42f}, {0.42f, 0, -0.42f}, {0.42f, 0, 0.42f}, {-0.42f, 0, 0.42f}};
    for (const LevelTile& t : tiles) {
      // In the level's own space: its root stands at `origin` at the level's scale.
      SceneObject* tile =
          Part(root->transform(), "LevelTile", Vector3(float(t.pos.x), 0, -float(t.pos.y)));
      if (t.actives[LevelTile::Body])
        Block(tile->transform(), "Body", {-0.5f, -0.3f, -0.5f}, {0.5f, 0, 0.5f}, kBody);
      for (int c = 0; c < 4; ++c)
        if (showCorners && t.actives[size_t(c + 1)])
          Block(tile->transform(), "Corner", kCorners[c] + Vector3(-0.07f, 0, -0.07f),
                kCorners[c] + Vector3(0.07f, 0.35f, 0.07f), kCorner);
    }
    const Vector3 lo = Vector3::Min(min_, Vector3(origin.x, 0, origin.z - h));
    const Vector3 hi = Vector3::Max(max_, origin + Vector3(w, 0, 0));
    if (view) {
      // Aimed at the road's middle height, and backed off for its rise and fall as well.
      const float rise = max_.y - min_.y;
      view->centre = Vector3((lo.x + hi.x) / 2, (min_.y + max_.y) / 2, (lo.z + hi.z) / 2);
      view->halfSize = Vector2((hi.x - lo.x) / 2 + 1, (hi.z - lo.z) / 2 + 1 + rise * 0.6f);
    }
    if (hint)
      hint->SetText("Space or tap: new road (" + roadNote_ + ")\nN: next layout (" +
                    std::to_string(layout) + " of " + std::to_string(toolkit::LevelAtlasLayouts()) +
                    ", " + std::to_string(tiles.size()) + " tiles)   C: corner mode " +
                    (isCorner ? "on" : "off") +
                    "\nroad: white post to red post, light to dark;\n"
                    "green planks rise, orange fall; level: yellow posts are corners");
  }

  std::vector<RoadData> road_;
  Vector3 min_, max_;
  std::string roadNote_;
};

// The atlas in the top-right corner of the hint's canvas.
void ShowAtlas(Text* hint, const std::shared_ptr<Texture2D>& atlas) {
  Transform* canvas = hint->transform()->parent();
  SceneObject* image = World::Current().CreateObject("Atlas", canvas);
  auto* rt = image->AddComponent<RectTransform>();
  rt->SetAnchors({1, 0}, {1, 0});
  rt->SetPivot({1, 0});
  rt->SetSizeDelta({float(atlas->width()) * 4, float(atlas->height()) * 4});
  rt->SetAnchoredPosition({-12, 12});
  image->AddComponent<RawImage>([&](RawImage& r) { r.texture = atlas; });
}

void BuildRoads(World& w) {
  kit::BuildView(w, {10, 0, 10}, {14, 14}, 40);
  Text* hint = kit::BuildHint(w, "");
  auto atlas = toolkit::LevelAtlas();
  ShowAtlas(hint, atlas);
  SceneObject* cam = SceneObject::Find("Main Camera");
  w.CreateObject("Roads")->AddComponent<RoadsDemo>([&](RoadsDemo& d) {
    d.view = cam ? cam->GetComponent<kit::FitCamera>() : nullptr;
    d.hint = hint;
    d.atlas = atlas;
  });
}

}  // namespace

void BuildRoadsScene(World& w) { BuildRoads(w); }

}  // namespace crowdpull::content
