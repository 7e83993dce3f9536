#pragma once
// ExtensionTypeCast: short typed readers of saved values and the value <-> text conversions the
// saved-value encoding uses. A class of static operations rather than free functions, since free
// V2/V3/Col/… would hide the toolkit classes of the same names.
//
// Text forms: vectors "(x, y, z)" with each component in the general number form; colours
// "RGBA(r, g, b, a)" with three decimals. Conversions to int truncate toward zero; missing
// components are 0.

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/frame/data.h"
#include "game/frame/text_form.h"
#include "game/math/tf.h"

namespace crowdpull {

class ExtensionTypeCast {
 public:
  // --- Readers of saved values (ExtensionData::Get of the named kind) --------------------------
  static bool B(Data key);
  static int I(Data key);
  static float F(Data key);
  static std::string Str(Data key);
  static Vector2 V2(Data key);
  static Vector2Int V2I(Data key);
  static Vector3 V3(Data key);
  static Vector3Int V3I(Data key);
  static Vector4 V4(Data key);
  static Color Col(Data key);

  // --- 2-D vector ------------------------------------------------------------------------------
  static std::string Str(Vector2 a);
  static Vector2 V2I(Vector2 a);  // truncated components, still a float vector
  static Vector3 V3(Vector2 a);
  static Vector3Int V3I(Vector2 a);
  static Vector4 V4(Vector2 a);
  // --- 2-D integer vector ----------------------------------------------------------------------
  static std::string Str(Vector2Int a);
  static Vector2 V2(Vector2Int a);
  static Vector3 V3(Vector2Int a);
  static Vector3Int V3I(Vector2Int a);
  static Vector4 V4(Vector2Int a);
  // --- 3-D vector ------------------------------------------------------------------------------
  static std::string Str(const Vector3& a);
  static Vector2 V2(const Vector3& a);
  static Vector2Int V2I(const Vector3& a);
  static Vector3Int V3I(const Vector3& a);
  static Vector4 V4(const Vector3& a);
  // --- 3-D integer vector ----------------------------------------------------------------------
  static std::string Str(const Vector3Int& a);
  static Vector2 V2(const Vector3Int& a);
  static Vector2Int V2I(const Vector3Int& a);
  static Vector3 V3(const Vector3Int& a);
  static Vector4 V4(const Vector3Int& a);
  // --- 4-D vector ------------------------------------------------------------------------------
  static std::string Str(const Vector4& a);
  static Vector2 V2(const Vector4& a);
  static Vector2Int V2I(const Vector4& a);
  static Vector3 V3(const Vector4& a);
  static Vector3Int V3I(const Vector4& a);
  static Color Col(const Vector4& a);
  // --- Colour ----------------------------------------------------------------------------------
  static std::string Str(const Color& a);
  // "#RRGGBBAA" (upper case, 0–255 per channel); without alpha when !isA, without '#' when
  // !isSharp.
  static std::string HexStr(const Color& a, bool isA = true, bool isSharp = true);
  static Vector4 V4(const Color& a);

  // --- Text ------------------------------------------------------------------------------------
  // Vector parse: "(…)" brackets dropped, split at commas, parts read in order; missing or
  // unreadable components are 0, extra parts ignored.
  static Vector2 V2(std::string_view a);
  static Vector2Int V2I(std::string_view a);
  static Vector3 V3(std::string_view a);
  static Vector3Int V3I(std::string_view a);
  static Vector4 V4(std::string_view a);
  // Colour parse: "RGBA(…)" dropped, then up to four floats r, g, b, a; missing ones 0.
  static Color Col(std::string_view a);
  // Hexadecimal colour (RRGGBB or RRGGBBAA, '#' optional); (0, 0, 0, 0) when it is none.
  static Color HexCol(std::string_view a);
  // The integer / float the text denotes; 0 when it is not one.
  static int I(std::string_view a);
  static int I(const char* a) { return I(std::string_view(a)); }
  static float F(std::string_view a);
  static float F(const char* a) { return F(std::string_view(a)); }

  // Strict forms of the parses above: false when a component is missing or unreadable (the
  // parse then still fills `out` the lenient way).
  static bool TryV2(std::string_view a, Vector2& out);
  static bool TryV2I(std::string_view a, Vector2Int& out);
  static bool TryV3(std::string_view a, Vector3& out);
  static bool TryV3I(std::string_view a, Vector3Int& out);
  static bool TryV4(std::string_view a, Vector4& out);
  static bool TryCol(std::string_view a, Color& out);

  // --- Numbers ---------------------------------------------------------------------------------
  static int Sign(bool a) { return a ? 1 : -1; }
  static int I(bool a) { return a ? 1 : 0; }
  static float F(bool a) { return a ? 1.0f : 0.0f; }
  static int Sign(int a) { return a < 0 ? -1 : 1; }
  static float F(int a) { return static_cast<float>(a); }
  static int Sign(float a) { return a >= 0 ? 1 : -1; }
  static int I(float a) { return static_cast<int>(a); }  // toward zero

  // --- Transform ----------------------------------------------------------------------------
  // Position, rotation and scale: local values in Space::Self (the default), world position,
  // world rotation and the overall world scale in Space::World.
  static crowdpull::Tf Tf(const Transform& a, Space spc = Space::Self);

  // --- Collections -----------------------------------------------------------------------------
  template <class T, std::size_t N>
  static std::vector<T> Lis(const std::array<T, N>& a) {
    return std::vector<T>(a.begin(), a.end());
  }
  template <class T>
  static std::vector<T> Arr(const std::vector<T>& a) {
    return a;
  }
  // The elements' texts joined with `separator`.
  template <class Range>
  static std::string Str(const Range& a, std::string_view separator = ", ") requires requires {
    a.begin();
    a.end();
  } &&(!std::is_convertible_v<Range, std::string_view>) {
    std::string out;
    bool first = true;
    for (const auto& e : a) {
      if (!first) out += separator;
      first = false;
      out += ElementText(e);
    }
    return out;
  }

  // The text of one collection element: numbers in the general form, texts as they are, vectors
  // and colours in their Str form, anything else as it prints.
  template <class T>
  static std::string ElementText(const T& e) {
    if constexpr (std::is_same_v<T, bool>) {
      return e ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(e);
    } else if constexpr (std::is_floating_point_v<T>) {
      return NumberText(e);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(e));
    } else if constexpr (requires { Str(e); }) {
      return Str(e);
    } else {
      std::ostringstream os;
      os << e;
      return os.str();
    }
  }
};

}  // namespace crowdpull
