// The generator of the vector classes' tables: named constants and component replacement.

#include <algorithm>
#include <cctype>

#include "game/Scripts/Other/Editor/io.h"
#include "game/Scripts/Other/Editor/io_text.h"

namespace crowdpull {

using namespace io_text;

namespace {

struct VectorKind {
  const char* cls;   // "V3"
  const char* file;  // "v3"
  const char* type;  // "Vector3"
  const char* scalar;
  int dims;
  bool directions;  // l, r, d, u (and b, f with three components)
};

constexpr VectorKind kKinds[] = {
    {"V2", "v2", "Vector2", "float", 2, true},  {"V2I", "v2i", "Vector2Int", "int", 2, true},
    {"V3", "v3", "Vector3", "float", 3, true},  {"V3I", "v3i", "Vector3Int", "int", 3, true},
    {"V4", "v4", "Vector4", "float", 4, false},
};

constexpr char kAxes[] = "xyzw";

std::string Number(const VectorKind& k, int v) {
  const bool isFloat = std::string(k.scalar) == "float";
  return std::to_string(v) + (isFloat ? ".0f" : "");
}

// The values {1, 0} become "{1.0f, 0.0f}" for V2 and "{1, 0}" for V2I, an initialiser that can
// directly follow a constant's name.
std::string Literal(const VectorKind& k, const std::vector<int>& values) {
  std::string out = "{";
  for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + Number(k, values[i]);
  return out + "}";
}

// The named constants of a kind, in the order of the naming scheme.
std::vector<std::pair<std::string, std::string>> Constants(const VectorKind& k) {
  std::vector<std::pair<std::string, std::string>> out;
  // A unit vector along component a, turned by sign. The index has to be below dims, as v holds
  // just that many entries.
  auto axis = [&](int a, int sign) {
    std::vector<int> v(size_t(k.dims), 0);
    v[size_t(a)] = sign;
    return Literal(k, v);
  };
  if (k.directions) {
    out.push_back({"l", axis(0, -1)});
    out.push_back({"r", axis(0, 1)});
    out.push_back({"d", axis(1, -1)});
    out.push_back({"u", axis(1, 1)});
    // Component 2 exists only with three dimensions; for V2 axis(2, 1) would write past the end of
    // v.
    if (k.dims == 3) {
      out.push_back({"b", axis(2, -1)});
      out.push_back({"f", axis(2, 1)});
    }
  }
  out.push_back({"O", Literal(k, std::vector<int>(size_t(k.dims), 0))});
  out.push_back({"I", Literal(k, std::vector<int>(size_t(k.dims), 1))});
  // Integers have no infinity, and Tables declares kInf only for the float kinds.
  if (std::string(k.scalar) == "float") {
    std::string neg = "{", pos = "{";
    for (int i = 0; i < k.dims; ++i) {
      neg += (i ? ", " : "") + std::string("-kInf");
      pos += (i ? ", " : "") + std::string("kInf");
    }
    out.push_back({"negInf", neg + "}"});
    out.push_back({"posInf", pos + "}"});
  }
  // n < z < p, the first component varying slowest.
  int combos = 1;
  for (int i = 0; i < k.dims; ++i) combos *= 3;
  // Counts through all 3^dims sign patterns (9, 27 or 81) as base-3 numbers whose highest digit is
  // the first component. Some repeat an earlier value under a second name: in V2, nz equals l and
  // zz equals O.
  for (int c = 0; c < combos; ++c) {
    std::string name;
    std::vector<int> v;
    // The digit wanted is rest / 3^i % 3, and rest keeps the full c throughout. With two
    // components c = 5 gives 5 / 3 % 3 = 1, then 5 % 3 = 2: the name "zp" and, less 1 each, the
    // values {0, 1}.
    for (int i = k.dims - 1, rest = c; i >= 0; --i) {
      int digit = rest;
      for (int j = 0; j < i; ++j) digit /= 3;
      digit %= 3;
      name += "nzp"[digit];
      v.push_back(digit - 1);
    }
    out.push_back({name, Literal(k, v)});
  }
  return out;
}

// The component sets of the replacement operations: by size, each size in colex order.
std::vector<std::vector<int>> AxisSets(int dims) {
  std::vector<std::vector<int>> sets;
  // Stops below dims, since replacing every component would leave nothing of v.
  for (int size = 1; size < dims; ++size) {
    std::vector<std::vector<int>> these;
    for (int mask = 1; mask < (1 << dims); ++mask) {
      std::vector<int> s;
      for (int a = 0; a < dims; ++a)
        if (mask & (1 << a)) s.push_back(a);
      if (int(s.size()) == size) these.push_back(s);
    }
    // Compares from the largest axis down, so the pairs of four components come out as xy, xz, yz,
    // xw, yw, zw.
    std::sort(these.begin(), these.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    sets.insert(sets.end(), these.begin(), these.end());
  }
  return sets;
}

// IO::Vector calls this twice per kind, once to compare and once to write, so the text may depend
// on nothing but k.
std::string Tables(const VectorKind& k) {
  const std::string cls = k.cls, type = k.type, scalar = k.scalar;
  const auto constants = Constants(k);
  std::string h = Head(true, "Vector", "its table of vector kinds",
                       {"The tables of " + cls + " (" + k.file +
                        ".h): its named constants and "
                        "its component replacement."});
  h += "\n#include <array>\n";
  if (scalar == "float") h += "#include <limits>\n";
  h += "\n#include \"game/common.h\"\n\nnamespace crowdpull {\n\nstruct " + cls + "Tables {\n";
  h += "  struct Named {\n    const char* name;\n    " + type + " value;\n  };\n";
  // Has to come before the constants, because negInf and posInf are initialised with it.
  if (scalar == "float")
    h += "  static constexpr float kInf = std::numeric_limits<float>::infinity();\n";
  h += "\n  // Named " + cls + " constants, in declaration order (" +
       std::to_string(constants.size()) + " in all).\n";
  for (const auto& [name, value] : constants)
    h += "  static constexpr " + type + " " + name + value + ";\n";
  h += "\n  // Every named constant with its name, in declaration order.\n"
       "  static constexpr std::array<Named, " +
       std::to_string(constants.size()) + "> kNamed{{\n";
  // Each entry takes its value from the constant of that name, so the array has to follow the
  // constants.
  for (const auto& c : constants) h += "      {\"" + c.first + "\", " + c.first + "},\n";
  h += "  }};\n\n";
  // For the set {0, 2} of V3 the pieces are "Xz", ", float x, float z", "x and z" and "{x, v.y,
  // z}".
  for (const std::vector<int>& set : AxisSets(k.dims)) {
    std::string name, params, axes, body = "{";
    for (int a : set) {
      name += char(name.empty() ? std::toupper(kAxes[a]) : kAxes[a]);
      params += ", " + scalar + " " + kAxes[a];
      axes += (axes.empty() ? "" : " and ") + std::string(1, kAxes[a]);
    }
    for (int a = 0; a < k.dims; ++a) {
      const bool replaced = std::find(set.begin(), set.end(), a) != set.end();
      body +=
          (a ? ", " : "") + (replaced ? std::string(1, kAxes[a]) : "v." + std::string(1, kAxes[a]));
    }
    h += "  // v with " + axes + " replaced.\n" +
         Define("static constexpr " + type + " " + name + "(const " + type + "& v" + params + ")",
                "return " + body + "};", "  ");
  }
  h += "};\n\n}  // namespace crowdpull\n";
  return h;
}

}  // namespace

// Compares the joined text of all kinds with a single cache entry, so a change to one kind
// rewrites the headers of all.
bool IO::Vector() {
  // Its source is its own table of kinds: the text it makes stands for it.
  std::string all;
  for (const VectorKind& k : kKinds) all += Tables(k);
  if (!SourcesChanged("Vector", all)) return false;
  // Since &= does not short-circuit, the remaining files are still written after one fails. A
  // single failure leaves the cache as it was, so the next run repeats the work.
  bool wrote = true;
  for (const VectorKind& k : kKinds)
    wrote &=
        CrtFile(GetAssPath() + "Scripts/Other/Tools/VectorColorQuaternion/" + k.file + "_tables.h",
                Tables(k));
  return wrote && WriteCache("Vector", all);
}

}  // namespace crowdpull
