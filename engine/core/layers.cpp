/*
 * Keeps one name table for the whole process, filled on first use, that the lookups scan and
 * SetLayerName overwrites.
 */
#include "engine/core/layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Table() {
  static std::array<std::string, LayerMask::kLayerCount> table = [] {
    std::array<std::string, LayerMask::kLayerCount> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    t[8] = "Impassible";
    t[9] = "Terrain";
    t[10] = "Units";
    return t;
  }();
  return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& table = Table();
  // Unnamed slots are skipped so an empty name gives -1, not slot 3. The lowest number wins when
  // two layers share a name.
  for (int i = 0; i < kLayerCount; ++i)
    if (!table[i].empty() && table[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Table()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // With the initial names, "Default" and "Water" give 1 | 16 = 17.
  for (auto name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer >= 0 && layer < kLayerCount) Table()[layer] = name;
}

}  // namespace engine
