/*
 * Turns anchors, pivot, anchored position and size delta into a cached rectangle, and writes the
 * resulting pivot position into the object's Transform. Each setter stores its fields, marks the
 * cache dirty and lays out its own subtree at once. The walk goes parents first, because a child's
 * size and place are computed from its parent's cached rectangle. Stamps from one global counter
 * tell a child that its parent's rectangle took a new value, and a global epoch tells when cached
 * parent lookups expire. The helpers at the end map screen points onto a rectangle's plane with a
 * ray.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {
namespace {
// Shared by all rectangles, so two different parents never show a child the same non-zero stamp.
// Stamps start at 1; 0 is left to mean "not computed yet" or "no parent".
unsigned long long g_rectStamps = 0;  // last stamp handed out
// Starts above the 0 in lookupEpoch_, so the first parent lookup of an object misses its cache.
unsigned long long g_epoch = 1;       // bumped when a RectTransform is made or freed
}  // namespace

// A new component may be the parent that some child has cached as null, so all cached lookups
// expire.
RectTransform::RectTransform() { ++g_epoch; }
// Without this bump a child could go on using a cached pointer to the freed parent.
RectTransform::~RectTransform() { ++g_epoch; }

void RectTransform::MarkChanged() { dirty_ = true; }

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  MarkChanged();
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  MarkChanged();
  ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  MarkChanged();
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  MarkChanged();
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchored_ = v;
  MarkChanged();
  ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  MarkChanged();
  ApplyLayout();
}

// Moves the lower-left corner and leaves offsetMax where it was. With pivot 0.5, size delta 100
// and anchored position 0, offsetMin is -50; setting it to -30 gives offset 20, size delta 80 and
// anchored position 10, so offsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchored_ += Vector2::Scale(offset, Vector2::one() - pivot_);
  MarkChanged();
  ApplyLayout();
}

// The mirror case: the pivot shifts by its own fraction of the growth, which keeps offsetMin
// unchanged.
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchored_ += Vector2::Scale(offset, pivot_);
  MarkChanged();
  ApplyLayout();
}

void RectTransform::Stretch() {
  anchorMin_ = Vector2::zero();
  anchorMax_ = Vector2::one();
  anchored_ = Vector2::zero();
  sizeDelta_ = Vector2::zero();
  MarkChanged();
  ApplyLayout();
}

RectTransform* RectTransform::parentRectTransform() const {
  const Transform* parent = transform()->parent();
  // The pointer test catches reparenting, and the epoch catches a RectTransform added to or
  // removed from the same parent. Only the direct parent is searched, so a plain object in between
  // makes this a layout root.
  if (lookupEpoch_ != g_epoch || lookupParent_ != parent) {
    lookupResult_ = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    lookupParent_ = parent;
    lookupEpoch_ = g_epoch;
  }
  return lookupResult_;
}

Rect RectTransform::parentRect() const {
  const RectTransform* parent = parentRectTransform();
  return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const RectTransform* parent = parentRectTransform();
  // Recurses up to the layout root. RectUnder reads the parent's stamp_ and rect_ directly and
  // would compare against old values without this call.
  if (parent) parent->rect();  // brings the parent's cache (and stamp) up to date
  return RectUnder(parent);
}

const Rect& RectTransform::RectUnder(const RectTransform* parent) const {
  const unsigned long long parentStamp = parent ? parent->stamp_ : 0;
  // Three things can make the cache stale: own fields (dirty_), another parent (the pointer) and a
  // new parent rectangle (the stamp).
  if (!dirty_ && parent == rectParent_ && parentStamp == rectParentStamp_) return rect_;
  const Vector2 parentSize = parent ? parent->rect_.size() : Vector2::zero();
  // The anchors take a share of the parent and the size delta is added to it. A parent 800 wide
  // with anchors at 0.25 and 0.75 and a size delta of -20 gives 400 - 20 = 380; with pivot 0.5 the
  // rectangle runs from -190 to 190.
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect r(-Vector2::Scale(pivot_, size), size);
  // A recomputation that yields the same value keeps the old stamp, so the children's caches stay
  // valid. The test for 0 gives the first computation a stamp even if the result equals the
  // default rect_.
  if (stamp_ == 0 || r != rect_) {
    rect_ = r;
    stamp_ = ++g_rectStamps;
  }
  dirty_ = false;
  rectParent_ = parent;
  rectParentStamp_ = parentStamp;
  return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Vector2 parentSize = parentRect().size();
  // Solves the size formula in RectUnder for the size delta. With a parent 800 wide and anchors at
  // 0 and 1, a size of 300 needs a delta of -500.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  MarkChanged();
  ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::ApplyOwn(const RectTransform* parent) {
  if (!parent) return;
  const Rect& pr = parent->rect_;  // up to date: the walk goes parents first
  // The anchor reference point: where the pivot sits when the anchored position is zero.
  const Vector2 anchorRef =
      pr.min() +
      Vector2::Scale(pr.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
  // This is in the parent's local space, measured from the parent's pivot. For a parent from -400
  // to 400, anchors 0.25 and 0.75 and pivot 0, the reference is -400 + 800 * 0.25 = -200, so an
  // anchored x of 10 gives -190.
  const Vector2 p = anchorRef + anchored_;
  Transform* t = transform();
  const Vector3 old = t->localPosition();
  if (old.x != p.x || old.y != p.y) t->SetLocalPosition(Vector3(p.x, p.y, old.z));
}

void RectTransform::ApplyTree(const RectTransform* parent) {
  // Must come first: it refreshes the rect_ and stamp_ that the children read. The walk stops at a
  // child without a RectTransform, matching parentRectTransform.
  RectUnder(parent);
  ApplyOwn(parent);
  for (Transform* child : transform()->children())
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->ApplyTree(this);
}

void RectTransform::ApplyLayout() {
  // Before the component is attached there is nothing to place; the fields and the dirty mark are
  // kept for a later layout.
  if (!gameObject()) return;
  const RectTransform* parent = parentRectTransform();
  if (parent) parent->rect();
  ApplyTree(parent);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
  const Ray ray = ui_camera::ScreenRay(camera, screenPoint);
  const Transform* t = rect.transform();
  const Vector3 normal = t->rotation() * Vector3::forward();
  const float denom = Vector3::Dot(normal, ray.direction);
  // The ray runs almost parallel to the plane, and dividing by denom would give a huge or infinite
  // distance.
  if (std::fabs(denom) < 1e-6f) return false;
  const float dist = Vector3::Dot(normal, t->position() - ray.origin) / denom;
  // Only with a camera does a negative distance mean the plane lies behind the viewer; an overlay
  // canvas accepts either sign.
  if (camera && dist < 0) return false;
  worldPoint = ray.GetPoint(dist);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = ToVector2(rect.transform()->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Edges inclusive, so a point on the border of a rectangle counts as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  return ToVector2(ui_camera::WorldToScreen(camera, world));
}

}  // namespace engine
