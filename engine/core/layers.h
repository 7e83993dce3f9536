#pragma once
// The layer table (32 numbered layers with names) and layer masks.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  // The layer number of a name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer number, or "" when unnamed or out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string_view name);
};

// All layers but "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr int kAllLayers = ~0;

}  // namespace engine
