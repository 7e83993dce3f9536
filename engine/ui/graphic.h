#pragma once
// Graphic: the base of everything a canvas draws (images, text). A graphic builds its mesh in the
// local space of its RectTransform; mesh effects on the same object (Shadow, Outline) then alter
// it. It is hit by pointer events when `raycastTarget` is set.

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // A second colour multiplied in when drawing, owned by transitions (Selectable tints), so that
  // code setting `color` and a button's tint do not fight.
  Color tintColor = Color::white();

  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the root canvas above, or null

  // The mesh in local space, effects applied. `pixelScale` is canvas units to screen pixels
  // (text rasterises its glyphs at that resolution).
  void BuildMesh(UIMesh& mesh, float pixelScale);
  // The same mesh, kept from the last call while nothing it is made from changed (graphics that
  // can tell, with Shadow and Outline effects only); built afresh otherwise.
  const UIMesh& Mesh(float pixelScale);
  // The bounding box of the mesh the last Mesh() call gave.
  const Rect& meshBounds() const { return builtBounds_; }

  void Awake() override;

 protected:
  virtual void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelScale);
  // A number that changes whenever PopulateMesh would make a different mesh; 0 when the graphic
  // cannot tell (its mesh is then never kept).
  virtual uint64_t MeshVersion(const Rect& /*rect*/, float /*pixelScale*/) { return 0; }

 private:
  // What a kept mesh's effects were, in order.
  struct EffectKey {
    bool outline;
    Color color;
    Vector2 distance;
    bool useGraphicAlpha;
    bool operator==(const EffectKey& o) const;
  };
  UIMesh built_;
  Rect builtBounds_;
  uint64_t builtVersion_ = 0;  // 0: nothing kept
  std::vector<EffectKey> builtEffects_;
  std::vector<EffectKey> effectsScratch_;
};

// Mesh effects: components that alter the mesh of the graphic on their object.
class BaseMeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(UIMesh& mesh) = 0;
};

// Shadow: a copy of the mesh drawn behind it, moved by `effectDistance` and tinted.
class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
  void ModifyMesh(UIMesh& mesh) override;

 protected:
  void AppendCopy(UIMesh& out, const UIMesh& source, Vector2 offset) const;
};

// Outline: four shadows, one toward each diagonal.
class Outline : public Shadow {
 public:
  void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace engine
