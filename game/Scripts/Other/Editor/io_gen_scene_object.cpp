// The generators of the scene-object family's generated parts: the rigid-body short-hands, the
// transform properties and the three forwarding families.

#include <cctype>
#include <set>

#include "engine/core/log.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/Scripts/Other/Editor/io_scan.h"
#include "game/Scripts/Other/Editor/io_text.h"

namespace crowdpull {

using namespace io_text;
using io_scan::RbOperation;

namespace {

// Every use appends the file name, the closing quote and the line break. One operand of such a sum
// has to be a std::string already, as two literals cannot be added.
constexpr const char* kInclude = "#include \"game/Scripts/Other/Extentions/";

// Cuts at the first " = ", so "float y = 1" becomes "float y". C++ allows a default argument only
// once, and the header's declaration already has it, so the definition in the .cpp has to go
// without.
std::string WithoutDefault(const std::string& param) {
  const size_t eq = param.find(" = ");
  return eq == std::string::npos ? param : param.substr(0, eq);
}
// Takes what follows the last space, * or &: "const Vector3& v" gives "v", and "float y = 1" gives
// "y" because the default is cut first. With none of these characters npos + 1 wraps to 0 and the
// whole text is the name.
std::string NameOf(const std::string& param) {
  const std::string p = WithoutDefault(param);
  return p.substr(p.find_last_of(" *&") + 1);
}

// --- The transform properties --------------------------------------------------------------
struct TfProperty {
  const char* prefix;
  const char* meaning;
  const char* getter;  // the Transform member that reads it
  const char* setter;  // and writes it; empty for read-only
  bool vector;         // a 3-D vector with per-axis setters and adders
};

// Each row becomes a block of accessors in ExtensionSceneObjectTf. The header descriptions there
// and in ExtensionSceneObject list the prefixes by hand, so a new row has to be added to them too.
constexpr TfProperty kTfProperties[] = {
    {"Tp", "world position", "position", "SetPosition", true},
    {"Tlp", "position relative to the parent", "localPosition", "SetLocalPosition", true},
    {"Tr", "world rotation", "rotation", "SetRotation", false},
    {"Tlr", "rotation relative to the parent", "localRotation", "SetLocalRotation", false},
    {"Ts", "world scale (approximate)", "lossyScale", "", false},
    {"Tls", "scale relative to the parent", "localScale", "SetLocalScale", true},
    {"Te", "world rotation as Euler angles in degrees", "eulerAngles", "SetEulerAngles", true},
    {"Tle", "rotation relative to the parent as Euler angles in degrees", "localEulerAngles",
     "SetLocalEulerAngles", true},
};

// The axis groups of the per-axis forms: suffix, parameters, mask (x 1, y 2, z 4) and the
// vector of the arguments with zeros elsewhere.
struct Axes {
  const char* suffix;
  const char* params;
  int mask;
  const char* vec;
};
// No row holds all three axes, since the (x, y, z) overloads cover that case. Parameter names have
// to match the mask's letters: the setter bodies are built from the mask alone and assign v.x = x.
constexpr Axes kAxes[] = {
    {"X", "float x", 1, "{x, 0, 0}"},           {"Y", "float y", 2, "{0, y, 0}"},
    {"Z", "float z", 4, "{0, 0, z}"},           {"Xy", "float x, float y", 3, "{x, y, 0}"},
    {"Xz", "float x, float z", 5, "{x, 0, z}"}, {"Yz", "float y, float z", 6, "{0, y, z}"},
};

// "x", "x and y" … for the axis suffix "X", "Xy" ….
std::string AxesText(const char* suffix) {
  std::string out;
  for (const char* a = suffix; *a; ++a)
    out += (out.empty() ? "" : " and ") + std::string(1, char(std::tolower(*a)));
  return out;
}

// --- The forwarding families ---------------------------------------------------------------
struct Operations {
  // Names without signatures, in source order and once per list, since one variadic forwarder
  // serves all overloads of a name.
  std::vector<std::string> plain, generic;
};

// The public operations of a scene-object source: every declaration whose first parameter is
// the receiver `SceneObject* a`; generic when the line before declares "template <class T".
void Collect(const std::string& source, Operations& ops, std::set<std::string>& seenPlain,
             std::set<std::string>& seenGeneric) {
  // Holds comment lines too, so a comment between the template line and its declaration makes the
  // operation count as plain.
  std::string previous;
  for (const std::string& line : Lines(source)) {
    // Searching backwards from position 0 tests only the start of the line; prose that mentions an
    // operation is not collected.
    if (line.rfind("//", 0) != 0)
      if (std::optional<std::string> name = io_scan::SceneObjectOperation(line)) {
        const bool isGeneric = io_scan::OpensTemplateOnT(previous);
        // A name may exist in both forms and then needs a forwarder of each, hence two sets. For a
        // further overload insert reports false and nothing is added.
        auto& seen = isGeneric ? seenGeneric : seenPlain;
        if (seen.insert(*name).second) (isGeneric ? ops.generic : ops.plain).push_back(*name);
      }
    previous = line;
  }
}

// The trailing decltype gives the forwarder the return type of the overload its arguments select,
// and takes it out of overload resolution when none fits. Arguments the caller omits are absent
// from the pack, so the target's own defaults apply. In the generic form T comes first, so a
// caller names it, as in Gc<Text>(component), and the rest is deduced.
std::string Forwarder(const std::string& name, bool generic) {
  const std::string call = generic ? name + "<T>" : name;
  return "// " + call + " on the receiver's scene object.\n" +
         (generic ? "template <class T, ForwardedReceiver R, class... Args>\n"
                  : "template <ForwardedReceiver R, class... Args>\n") +
         "auto " + name + "(const R& a, Args&&... args)\n    -> decltype(" + call +
         "(std::declval<SceneObject*>(), std::forward<Args>(args)...)) {\n  return " + call +
         "(SceneObjectOf(a), std::forward<Args>(args)...);\n}\n";
}

}  // namespace

// Turns each scanned RbOperation into a wrapper for SceneObject. False can mean a missing source,
// an unchanged one or a failed write. Upkeep calls this before ExtensionSceneObject, which reads
// the header written here.
bool IO::ExtensionSceneObjectRb() {
  const std::optional<std::string> source = ReadSource(GetExtPath() + "extension_rigidbody.h");
  if (!source || !SourcesChanged("ExtensionSceneObjectRb", *source)) return false;
  const std::vector<RbOperation> ops = io_scan::ScanRbOperations(*source);

  std::string h = Head(true, "ExtensionSceneObjectRb", "extension_rigidbody.h",
                       {"The rigid-body short-hands of ExtensionSceneObject: Rb() and, for every",
                        "operation of ExtensionRigidbody, the same operation on the object's rigid",
                        "body, prefixed with Rb. They raise an EngineError when there is none."});
  h += "\n" + std::string(kInclude) + "extension_rigidbody.h\"\n" + kInclude +
       "extension_scene_object.h\"\n\nnamespace crowdpull {\n\n"
       "// The object's rigid body, or nullptr.\nRigidBody* Rb(SceneObject* a);\n";
  std::string c = Head(false, "ExtensionSceneObjectRb", "extension_rigidbody.h", {});
  c += "\n" + std::string(kInclude) + "extension_scene_object_rb.h\"\n\n" +
       "#include \"engine/physics/rigid_body.h\"\n\nnamespace crowdpull {\n\n"
       "RigidBody* Rb(SceneObject* a) { return Gc<RigidBody>(a); }\n";
  for (const RbOperation& op : ops) {
    // The three texts grow together and get their closing parenthesis after the loop. For "void
    // Push(RigidBody* a, float y = 1)" they end as "void RbPush(SceneObject* a, float y = 1", the
    // same without " = 1", and "Push(Rb(a), y".
    std::string declared = op.ret + " Rb" + op.name + "(SceneObject* a";
    std::string defined = declared;
    std::string call = op.name + "(Rb(a)";
    for (const std::string& p : op.params) {
      declared += ", " + p;
      defined += ", " + WithoutDefault(p);
      call += ", " + NameOf(p);
    }
    h += "// " + op.name + " on the object's rigid body.\n" + Wrap(declared + ");");
    c += Define(defined + ")", (op.ret == "void" ? "" : "return ") + call + ");");
  }
  h += "\n}  // namespace crowdpull\n";
  c += "\n}  // namespace crowdpull\n";
  // The cache is written last: if either file fails, && stops, the old cache stays and the next
  // run sees the source as changed again.
  return CrtFile(GetExtPath() + "extension_scene_object_rb.h", h) &&
         CrtFile(GetExtPath() + "extension_scene_object_rb.cpp", c) &&
         WriteCache("ExtensionSceneObjectRb", *source);
}

// Builds both texts in memory before it decides whether to write them. ExtensionSceneObject scans
// the header made here, so after a change to the table this has to run first for the forwarders to
// follow.
bool IO::ExtensionSceneObjectTf() {
  std::string h = Head(
      true, "ExtensionSceneObjectTf", "its table of transform properties",
      {"The transform properties of ExtensionSceneObject: Tp world position, Tlp local position,",
       "Tr/Tlr world/local rotation, Ts world scale, Tls local scale, Te/Tle world/local Euler",
       "angles. Each has a getter and (Ts excepted) a setter; the vector ones also set some axes",
       "keeping the others (X … Yz) and add to the current value (D, Dx … Dyz). Euler angles read",
       "back in [0, 360)."});
  h += "\n#include \"game/common.h\"\n\nnamespace crowdpull {\n";
  std::string c = Head(false, "ExtensionSceneObjectTf", "its table of transform properties", {});
  c += "\n" + std::string(kInclude) + "extension_scene_object_tf.h\"\n\n" + kInclude +
       "extension_scene_object.h\"\n\nnamespace crowdpull {\nnamespace {\n\n"
       "Transform& Tf(SceneObject* a) { return *Require(a, \"transform short-hand\")->transform(); "
       "}\n\n}  // namespace\n";
  for (const TfProperty& p : kTfProperties) {
    const std::string n = p.prefix;
    // Ts is a Vector3 although its vector flag is false, so its getter is tested by name. Only the
    // two rotations remain as Quaternion.
    const std::string type =
        p.vector || std::string(p.getter) == "lossyScale" ? "Vector3" : "Quaternion";
    const std::string get = "Tf(a)." + std::string(p.getter) + "()";
    const std::string set = "Tf(a)." + std::string(p.setter);
    h += "\n// --- " + n + ": " + p.meaning + "\n";
    c += "\n";
    // Adds one accessor to both texts. The same signature serves declaration and definition
    // because none of these has default arguments.
    auto both = [&](const std::string& comment, const std::string& sig, const std::string& body) {
      h += "// " + comment + "\n" + Wrap(sig + ";");
      c += Define(sig, body);
    };
    both("The " + std::string(p.meaning) + ".", type + " " + n + "(SceneObject* a)",
         "return " + get + ";");
    if (!*p.setter) continue;
    both("Sets the " + std::string(p.meaning) + ".",
         "void " + n + "(SceneObject* a, const " + type + "& v)", set + "(v);");
    if (!p.vector) continue;
    both("Sets the " + std::string(p.meaning) + " to (x, y, z).",
         "void " + n + "(SceneObject* a, float x, float y, float z)", set + "({x, y, z});");
    // Each body reads the whole vector, overwrites the chosen components and writes it back. For
    // TpXz, mask 5 has bits 0 and 2 set, which gives "Vector3 v = Tf(a).position(); v.x = x; v.z =
    // z; Tf(a).SetPosition(v);".
    for (const Axes& ax : kAxes) {
      std::string body = "Vector3 v = " + get + ";";
      for (int bit = 0; bit < 3; ++bit)
        if (ax.mask & (1 << bit))
          body += std::string(" v.") + "xyz"[bit] + " = " + "xyz"[bit] + ";";
      both("Sets " + AxesText(ax.suffix) + " of the " + p.meaning + ", keeping the other axes.",
           "void " + n + ax.suffix + "(SceneObject* a, " + ax.params + ")",
           body + " " + set + "(v);");
    }
    both("Adds v to the " + std::string(p.meaning) + ".",
         "void " + n + "D(SceneObject* a, const Vector3& v)", set + "(" + get + " + v);");
    both("Adds (x, y, z) to the " + std::string(p.meaning) + ".",
         "void " + n + "D(SceneObject* a, float x, float y, float z)",
         set + "(" + get + " + Vector3(x, y, z));");
    // After D the axis letters are lower case, so "Xz" makes TpDxz: the first letter is converted
    // and ax.suffix + 1 is pointer arithmetic that skips it. The zeros in vec leave the other axes
    // as they were.
    for (const Axes& ax : kAxes) {
      std::string vec = ax.vec;
      both("Adds " + AxesText(ax.suffix) + " to the " + p.meaning + ".",
           "void " + n + "D" + char(std::tolower(ax.suffix[0])) + (ax.suffix + 1) +
               "(SceneObject* a, " + ax.params + ")",
           set + "(" + get + " + Vector3" + vec + ");");
    }
  }
  h += "\n}  // namespace crowdpull\n";
  c += "\n}  // namespace crowdpull\n";
  // Its source is its own table: the text it makes stands for it.
  if (!SourcesChanged("ExtensionSceneObjectTf", h + c)) return false;
  return CrtFile(GetExtPath() + "extension_scene_object_tf.h", h) &&
         CrtFile(GetExtPath() + "extension_scene_object_tf.cpp", c) &&
         WriteCache("ExtensionSceneObjectTf", h + c);
}

// Writes a forwarder for each operation name found in three headers. Two of these are themselves
// generated, by ExtensionSceneObjectRb and ExtensionSceneObjectTf, so new operations show up here
// only after those have run.
bool IO::ExtensionSceneObject() {
  const std::optional<std::string> plainText =
      ReadSource(GetExtPath() + "extension_scene_object.h");
  const std::optional<std::string> rbText =
      ReadSource(GetExtPath() + "extension_scene_object_rb.h");
  const std::optional<std::string> tfText =
      ReadSource(GetExtPath() + "extension_scene_object_tf.h");
  // All three reads come before this test, so each missing header gets its own warning from
  // ReadSource.
  if (!plainText || !rbText || !tfText) return false;
  const std::string &plain = *plainText, &rb = *rbText, &tf = *tfText;
  if (!SourcesChanged("ExtensionSceneObject", plain + rb + tf)) return false;

  Operations main, transform;
  // Shared by the three scans: a name from an earlier header gets no second forwarder from a later
  // one. That would be a redefinition, since extension_forwarding.h includes
  // extension_forwarding_tf.h.
  std::set<std::string> seenPlain, seenGeneric;
  Collect(plain, main, seenPlain, seenGeneric);
  Collect(rb, main, seenPlain, seenGeneric);
  Collect(tf, transform, seenPlain, seenGeneric);

  const char* sources =
      "extension_scene_object.h, extension_scene_object_rb.h and extension_scene_object_tf.h";
  std::string h = Head(
      true, "ExtensionSceneObject", sources,
      {"The forwarding families ExtensionComponent, ExtensionCollision and ExtensionCollision2D:",
       "every short-hand of ExtensionSceneObject also takes a component (any component or",
       "behaviour, as a pointer or a handle), a 3-D collision record or a 2-D collision record",
       "(extension_receiver.h) and calls the scene-object operation of the same name on the",
       "receiver's scene object with the same remaining arguments: one implementation, four",
       "receivers. The transform properties forward in extension_forwarding_tf.h."});
  h += "\n#include <utility>\n\n" + std::string(kInclude) + "extension_forwarding_tf.h\"\n" +
       kInclude + "extension_receiver.h\"\n" + kInclude + "extension_scene_object.h\"\n" +
       kInclude + "extension_scene_object_rb.h\"\n\nnamespace crowdpull {\n\n";
  for (const std::string& name : main.plain) h += Forwarder(name, false);
  h += "\n// Generic forms (the component type first): Gc<Text>(component), "
       "Child<Text>(collision, \"0\").\n";
  for (const std::string& name : main.generic) h += Forwarder(name, true);
  h += "\n}  // namespace crowdpull\n";

  std::string t =
      Head(true, "ExtensionSceneObject", sources,
           {"The transform properties of the forwarding families (see",
            "extension_forwarding.h): Tp, Tlp, Tr, Tlr, Ts, Tls, Te, Tle with their",
            "per-axis setters and adders, on a component, a handle or a collision", "record."});
  t += "\n#include <utility>\n\n" + std::string(kInclude) + "extension_receiver.h\"\n" + kInclude +
       "extension_scene_object_tf.h\"\n\nnamespace crowdpull {\n\n";
  // Plain names are enough here because ExtensionSceneObjectTf generates no templates.
  for (const std::string& name : transform.plain) t += Forwarder(name, false);
  t += "\n}  // namespace crowdpull\n";
  return CrtFile(GetExtPath() + "extension_forwarding.h", h) &&
         CrtFile(GetExtPath() + "extension_forwarding_tf.h", t) &&
         WriteCache("ExtensionSceneObject", plain + rb + tf);
}

}  // namespace crowdpull
