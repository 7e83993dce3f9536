/*
 * Translates between layer numbers, names and bit masks; name lookups go to the engine, mask
 * lookups are bit arithmetic.
 */
#include "game/Scripts/Other/Extentions/lyr.h"

#include <bit>

#include "engine/core/layers.h"

namespace crowdpull {

std::string Lyr::LayerName(int layer) { return engine::LayerMask::LayerToName(layer); }
int Lyr::NameLayer(std::string_view name) { return engine::LayerMask::NameToLayer(name); }

// Counts the zero bits below the lowest set one: mask 12 (binary 1100) gives layer 2.
int Lyr::LmLayer(int layerMask) {
  if (layerMask == 0) return -1;
  return std::countr_zero(static_cast<unsigned>(layerMask));
}

std::string Lyr::LmName(int layerMask) {
  const int layer = LmLayer(layerMask);
  return layer < 0 ? std::string() : LayerName(layer);
}

}  // namespace crowdpull
