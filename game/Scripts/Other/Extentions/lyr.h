#pragma once
// Lyr: layer numbers, masks and names of the engine's 32 physics layers.

#include <string>
#include <string_view>

namespace crowdpull {

class Lyr {
 public:
  static int LayerLm(int layer) {
    return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
  }
  static std::string LayerName(int layer);
  static int NameLayer(std::string_view name);  // -1 for a name that is no layer
  static int NameLm(std::string_view name) { return LayerLm(NameLayer(name)); }
  // The lowest layer of the mask (the layer of a single-layer mask); -1 for an empty mask.
  static int LmLayer(int layerMask);
  static std::string LmName(int layerMask);  // "" for an empty mask
};

}  // namespace crowdpull
