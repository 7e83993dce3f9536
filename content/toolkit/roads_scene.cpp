#include "content/toolkit/roads_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/blocks.h"
#include "content/kit/view.h"
#include "content/toolkit/box_framing.h"
#include "content/toolkit/level_atlas.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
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
constexpr float kLevelHeight = 0.9f;  // world height of one road level
constexpr float kSlab = 0.28f;        // thickness of a road tile
constexpr float kGroundDrop = 0.9f;   // the floor below the road's lowest tile
constexpr float kFloorRim = 1;        // the floor beyond the road's outer tiles
constexpr float kPostHeight = 1.8f;   // the start and end posts
constexpr float kPitch = 36;          // low enough that the road's heights read
constexpr float kYaw = -25;  // turned, so that tiles stacked above one another and slopes part
constexpr float kHintPixels = 150;        // the hint's lines at the top of the screen
constexpr float kAtlasPixels = 115;       // the atlas picture at the bottom
constexpr float kSpread = 1.7f;           // world units between neighbouring road cells
constexpr float kLevelGap = 3;            // between the road's bounds and the level
constexpr float kLevelScale = 0.5f;       // the level's cells are drawn at half the road's tiles
constexpr float kTallLevelScale = 0.35f;  // smaller under the road, which then has less room

const Color kUp(0.3f, 0.85f, 0.4f, 1);
const Color kDown(1, 0.55f, 0.15f, 1);
const Color kPillar(0.2f, 0.21f, 0.26f, 1);
const Color kStart(1, 1, 1, 1);
const Color kEnd(0.95f, 0.2f, 0.25f, 1);
// Along the road: pale yellow at its start, through teal, violet at its end, so its order
// reads at a glance.
const Color kFirst(1, 0.95f, 0.55f, 1);
const Color kMiddle(0.25f, 0.75f, 0.75f, 1);
const Color kLast(0.55f, 0.3f, 0.9f, 1);
const Color kPath(1, 1, 1, 1);
const Color kFloor(0.3f, 0.32f, 0.38f, 1);
const Color kBody(0.3f, 0.45f, 0.85f, 1);
const Color kCorner(1, 0.85f, 0.2f, 1);

// The colour a fraction `t` of the way along the road.
Color Along(float t) {
  return t < 0.5f ? Color::Lerp(kFirst, kMiddle, t * 2) : Color::Lerp(kMiddle, kLast, t * 2 - 1);
}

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
    // This scene frames its own camera (road heights included), in place of the floor-fitting one.
    if (view) view->SetEnabled(false);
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
    // A window turned between tall and wide lays the level out again.
    if (ScreenIsTall() != tall_) BuildLevel();
  }

  // Every frame, so that a resized window still sees the whole road and level.
  void LateUpdate() override {
    Camera* cam = Cam();
    if (!cam || cam->pixelHeight() <= 0) return;
    toolkit::Framing f;
    f.pitch = kPitch;
    f.yaw = kYaw;
    // The hint and the atlas are drawn at the canvas's scale: their bands grow and shrink with it.
    const Canvas* canvas = hint ? hint->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    const float px = float(cam->pixelHeight()) / (canvas ? canvas->scaleFactor() : 1);
    f.top = std::min(kHintPixels / px, 0.4f);
    f.bottom = tall_ ? std::min(kAtlasPixels / px, 0.3f) : 0.02f;
    toolkit::FrameBoxes(*cam, frame_, f);
  }

 private:
  // Removes the child of that name left by the previous build; on the first build there is none
  // and nothing happens.
  void Clear(const char* name) {
    if (SceneObject* old = tf()->Find(name) ? tf()->Find(name)->gameObject() : nullptr) {
      // Hiding it first keeps it from showing beside its replacement, whenever the destruction
      // itself takes effect.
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
    ground_ = min_.y - kGroundDrop;
    // A floor under the whole road, lighter than the sky: the tiles' shadows and pillars on it
    // show the road's plan even where tiles stand above one another.
    Block(root->transform(), "Floor", {min_.x - kFloorRim, ground_ - 0.05f, min_.z - kFloorRim},
          {max_.x + kFloorRim, ground_, max_.z + kFloorRim}, kFloor);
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
      const Color shade = Along(along);
      // A thick slab, so that its sides show and tiles at different heights stand apart.
      Block(tile->transform(), "Slab", {-0.45f, -kSlab, -0.45f}, {0.45f, 0, 0.45f}, shade);
      // A pillar down to the floor shows how high the tile stands.
      if (at.y - kSlab > ground_)
        Block(tile->transform(), "Pillar", {-0.06f, ground_ - at.y, -0.06f}, {0.06f, -kSlab, 0.06f},
              kPillar);
      if (i == 0 || i + 1 == road_.size())
        Block(tile->transform(), "Post", {-0.16f, 0, -0.16f}, {0.16f, kPostHeight, 0.16f},
              i == 0 ? kStart : kEnd);
      // A bright line from this tile's centre to the next one's, with an arrowhead pointing on,
      // shows the road's order; where the level changes, a plank shows the slope.
      if (i + 1 < road_.size()) {
        const Vector3 next = RoadPoint(road_[i + 1].pos);
        SceneObject* link = Part(root->transform(), "Link", (at + next) * 0.5f);
        link->transform()->SetRotation(Quaternion::LookRotation(next - at));
        const float half = Vector3::Distance(at, next) * 0.5f;
        Block(link->transform(), "Line", {-0.08f, 0.03f, -half}, {0.08f, 0.1f, half}, kPath);
        for (float side : {-1.f, 1.f}) {
          // Two bars meeting at the middle of the link make a chevron pointing down the road.
          SceneObject* bar = Part(link->transform(), "Arrow", Vector3(side * 0.13f, 0, -0.13f));
          bar->transform()->SetLocalRotation(Quaternion::Euler(0, -side * 45, 0));
          Block(bar->transform(), "Bar", {-0.06f, 0.03f, -0.22f}, {0.06f, 0.11f, 0.22f}, kPath);
        }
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
    // Layout x runs along world x; its rows (from the top) come towards the camera. On a tall
    // screen the level lies in front of the road (nearer the camera, so below it on screen), on a
    // wide one beside it.
    tall_ = ScreenIsTall();
    const float scale = tall_ ? kTallLevelScale : kLevelScale;
    const float w = float(size.x) * scale, h = float(size.y) * scale;
    const Vector3 origin =
        tall_ ? Vector3((min_.x + max_.x) / 2 - w / 2, ground_, min_.z - kLevelGap)
              : Vector3(max_.x + kLevelGap, ground_, (min_.z + max_.z) / 2 + h / 2);
    root->transform()->SetPosition(origin);
    root->transform()->SetLocalScale(Vector3::one() * scale);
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
    // What the camera frames: the floor, each road tile (the end ones with their posts) and the
    // level. Tile by tile rather than the road's whole box, whose upper corners stand in the air
    // over a road that climbs in one place only.
    frame_ = {{Vector3(min_.x - kFloorRim, ground_ - 0.05f, min_.z - kFloorRim),
               Vector3(max_.x + kFloorRim, ground_, max_.z + kFloorRim)},
              {Vector3(origin.x - 0.25f, ground_ - 0.15f, origin.z - h),
               Vector3(origin.x + w, ground_ + 0.2f, origin.z + 0.25f)}};
    for (size_t i = 0; i < road_.size(); ++i) {
      const Vector3 at = RoadPoint(road_[i].pos);
      const bool post = i == 0 || i + 1 == road_.size();
      frame_.push_back(
          {at - Vector3(0.5f, kSlab, 0.5f), at + Vector3(0.5f, post ? kPostHeight : 0.1f, 0.5f)});
    }
    if (hint)
      hint->SetText("Space or tap: new road (" + roadNote_ + ")\nN: next layout (" +
                    std::to_string(layout) + " of " + std::to_string(toolkit::LevelAtlasLayouts()) +
                    ", " + std::to_string(tiles.size()) + " tiles)   C: corner mode " +
                    (isCorner ? "on" : "off") +
                    "\nroad: follow the white arrows from the white post to the red one;\n"
                    "tiles go yellow to violet; green planks rise, orange fall;\n"
                    "level: yellow posts are corners");
  }

  Camera* Cam() const { return view ? view->gameObject()->GetComponent<Camera>() : nullptr; }
  // Whether the main camera's screen is taller than wide (the level then goes under the road).
  bool ScreenIsTall() const {
    Camera* cam = Cam();
    return cam && cam->aspect() < 1;
  }

  std::vector<RoadData> road_;
  Vector3 min_, max_;
  float ground_ = 0;
  std::vector<kit::Box> frame_;
  bool tall_ = false;
  std::string roadNote_;
};

// The atlas in the top-right corner of the hint's canvas.
void ShowAtlas(Text* hint, const std::shared_ptr<Texture2D>& atlas) {
  // Relies on BuildHint putting the label directly under its canvas.
  Transform* canvas = hint->transform()->parent();
  SceneObject* image = World::Current().CreateObject("Atlas", canvas);
  auto* rt = image->AddComponent<RectTransform>();
  rt->SetAnchors({1, 0}, {1, 0});
  rt->SetPivot({1, 0});
  // Four canvas units per pixel, so the 33 by 23 atlas shows at 132 by 92.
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
