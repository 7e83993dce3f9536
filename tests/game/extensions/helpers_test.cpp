// Creation, material, layer, text and collection helpers.

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/Scripts/Other/Extentions/crt.h"
#include "game/Scripts/Other/Extentions/extension_list.h"
#include "game/Scripts/Other/Extentions/extension_other.h"
#include "game/Scripts/Other/Extentions/extension_rigidbody.h"
#include "game/Scripts/Other/Extentions/extension_string.h"
#include "game/Scripts/Other/Extentions/lyr.h"
#include "game/Scripts/Other/Extentions/mat.h"
#include "game/Scripts/Other/Extentions/rgx.h"
#include "game/frame/pos_saver.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

// These tests fix the results of the toolkit's free helpers, largely as tables of inputs and
// expected values. The string, list and default checks work on plain values, while those that need
// scene objects create a TestWorld and build in it. Calls that cannot be carried out are expected
// to throw EngineError. In the constraint and material tables one object passes through the cases
// in order, so each case also shows that the helper replaces the state left by the one before.
TEST(StringHelpersTest, Table) {
  // The numbers are the start index and how many characters to leave off the end: from index 1
  // without the last 2, "abcdef" gives "bcd". When the two meet or cross, the result is empty.
  EXPECT_EQ(SubStrLast("abcdef", 1, 2), "bcd");
  EXPECT_EQ(SubStrLast("abc", 2, 2), "");
  // Here the second number is a length, and without it the rest of the text is taken. A start
  // beyond the end gives an empty string, where std::string::substr would throw.
  EXPECT_EQ(SubStr("abcdef", 2, 3), "cde");
  EXPECT_EQ(SubStr("abcdef", 4), "ef");
  EXPECT_EQ(SubStr("abc", 5), "");
  // The prefix and the suffix are both replaced; a text that lacks the affix comes back unchanged.
  EXPECT_EQ(RplStaEndWth("xax", "x", "y"), "yay");
  EXPECT_EQ(RplStaWth("abc", "x", "y"), "abc");
  EXPECT_EQ(RplEndWth("abcx", "x", ""), "abc");
  EXPECT_EQ(RmvWhiteSpace(" a \t b\n"), "ab");
  std::vector<std::string> arr{"a", "b"};
  EXPECT_TRUE(Contains("b", arr));
  EXPECT_FALSE(Contains("c", arr));
  EXPECT_TRUE(IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(IsNullOrWhiteSpace(" \t"));
  EXPECT_FALSE(IsNullOrWhiteSpace(" x"));
  // A word split treats the comma and any run of spaces as one gap, whereas RgxSplit keeps the
  // empty piece between two adjacent separators.
  EXPECT_EQ(RgxSplitWord("one, two  three"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(RgxSplit("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  // A match may lie anywhere in the text, so "x-12" counts for Int. The next check adds ^ and $ to
  // require that the whole text matches.
  EXPECT_TRUE(RgxIsMatch("x-12", Rgx::Int));
  EXPECT_TRUE(Rgx::IsMatch("1.5e3", "^" + Rgx::EInFloat + "$"));
  EXPECT_TRUE(Rgx::IsMatch("#00ff00", Rgx::HexColor));
  EXPECT_EQ(RgxReplace("a1b22", "[0-9]+", "#"), "a#b#");
  // An unbalanced pattern throws, so it cannot be mistaken for a text that does not match.
  EXPECT_THROW(Rgx::IsMatch("x", "(unclosed"), EngineError);
}

TEST(CollectionHelpersTest, ListsAndArrays) {
  std::vector<int> list{1, 2, 3};
  EXPECT_EQ(Last(list), 3);
  // The second argument counts back from the last element, 0 being the last itself.
  EXPECT_EQ(Last(list, 1), 2);
  // RepIdx wraps the index by the length in both directions: with three elements -1 becomes 2, and
  // 4 becomes 1.
  EXPECT_EQ(RepIdx(list, -1), 3);
  EXPECT_EQ(RepIdx(list, 4), 2);
  // Three steps back from the last of three elements would fall before the first.
  EXPECT_THROW(Last(list, 3), EngineError);
  // An empty list has no index to wrap to, so the call throws.
  EXPECT_THROW(RepIdx(std::vector<int>{}, 0), EngineError);
  EXPECT_TRUE(IsEmpty(std::vector<int>{}));
  std::array<int, 3> arr{1, 2, 3};
  EXPECT_EQ(Last(arr, 2), 1);
  // -4 wraps to index 2, which holds 3.
  EXPECT_EQ(RepIdx(arr, -4), 3);
  EXPECT_EQ(Add(arr, std::vector<int>{4}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(arr, (std::array<int, 3>{1, 2, 3})) << "the array form makes a new collection";
  EXPECT_EQ(&Add(list, arr), &list) << "the list form appends to the list itself";
  EXPECT_EQ(list.size(), 6u);
  EXPECT_EQ(TypeCast(arr, [](int i) { return i * 0.5f; }), (std::array<float, 3>{0.5f, 1, 1.5f}));

  std::vector<std::optional<std::string>> texts{"a", "", std::nullopt, "b"};
  // Empty strings are dropped along with the missing values, and the result holds plain strings
  // rather than optionals.
  EXPECT_EQ(RmvNull(texts), (std::vector<std::string>{"a", "b"}));
  std::vector<std::string> spaced{" a b ", "  "};
  // Spaces inside the text go as well. An element that becomes empty is kept, so the positions
  // still match the input.
  EXPECT_EQ(RmvSpc(spaced), (std::vector<std::string>{"ab", ""}));
  EXPECT_EQ(RmvSpcStr(std::vector<std::string>{" x ", "y z"}, "|"), "x|yz");
  // The empty element is skipped before the converter sees it; std::stoi would throw on it.
  EXPECT_EQ(Parse(std::vector<std::string>{"1", "", "3"},
                  [](const std::string& s) { return std::stoi(s); }),
            (std::vector<int>{1, 3}));
}

TEST(CollectionHelpersTest, CheckedTypeCast) {
  engine::testing::TestWorld world;
  SceneObject* go = world.CreateObject("o");
  // Both components are held as Behaviour*, so the cast below has to check the real type of each.
  Behaviour* saver = go->AddComponent<PosSaver>();
  Behaviour* other = go->AddComponent<Behaviour>();
  // A null pointer passes the check and keeps its place in the result.
  EXPECT_EQ(TypeCast<PosSaver*>(std::vector<Behaviour*>{saver, nullptr}).size(), 2u);
  // An element of another type throws instead of turning into a null entry.
  EXPECT_THROW(TypeCast<PosSaver*>(std::vector<Behaviour*>{other}), EngineError);
}

TEST(OtherHelpersTest, DefaultsAndNulls) {
  EXPECT_TRUE(IsDefault(Vector3()));
  // The comparison has no tolerance: a component of 1e-9 already makes the vector differ from the
  // default.
  EXPECT_FALSE(IsDefault(Vector3(0, 1e-9f, 0)));
  EXPECT_TRUE(IsDefault(Color(0, 0, 0, 0)));
  EXPECT_FALSE(IsDefault(Color()));  // opaque black is not the all-zero default
  EXPECT_TRUE(IsDefault(0));
  EXPECT_TRUE(IsDefault(std::string()));
  int x = 0;
  EXPECT_TRUE(Null(static_cast<int*>(nullptr)));
  EXPECT_TRUE(NotNull(&x));
}

TEST(LayerHelpersTest, Table) {
  // The name has to be registered first, because the look-ups by name below depend on it.
  LayerMask::SetLayerName(8, "Impassible");
  // The mask of layer n is 1 shifted left by n, so layer 8 gives 256; layer 40 wraps to 8 and
  // gives the same.
  EXPECT_EQ(Lyr::LayerLm(8), 256);
  EXPECT_EQ(Lyr::LayerLm(40), 256) << "layers wrap modulo 32";
  EXPECT_EQ(Lyr::NameLayer("Impassible"), 8);
  EXPECT_EQ(Lyr::NameLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Lyr::NameLm("Impassible"), 256);
  EXPECT_EQ(Lyr::LayerName(8), "Impassible");
  EXPECT_EQ(Lyr::LmLayer(256), 8);
  EXPECT_EQ(Lyr::LmName(256), "Impassible");
  // An empty mask names no layer, so the result is -1, as for an unknown name.
  EXPECT_EQ(Lyr::LmLayer(0), -1);
}

TEST(RigidbodyHelpersTest, ConstraintBits) {
  engine::testing::TestWorld world;
  RigidBody* rb = world.CreateObject("o")->AddComponent<RigidBody>();
  // The three position axes give 2, 4 and 8, so x with z makes 10 and all three make 14. The
  // rotation axes together make 112, and freezing everything makes 126.
  struct Case {
    std::function<void()> op;
    int bits;
  } cases[] = {
      {[&] { Constraints(rb, true, false, true); }, 10},
      {[&] { Constraints(rb, false, false, false, true, true, true); }, 112},
      {[&] { FreezeAll(rb); }, 126},
      {[&] { FreezePos(rb); }, 14},
      {[&] { FreezeRot(rb); }, 112},
      {[&] { None(rb); }, 0},
  };
  // The operations run in order on one body. Each must replace the constraints rather than add to
  // them: the second has to leave 112, not 10 | 112 = 122.
  for (auto& c : cases) {
    c.op();
    EXPECT_EQ(int(rb->constraints), c.bits);
  }
  rb->velocity = {1, 2, 3};
  V0(rb);
  EXPECT_EQ(rb->velocity, Vector3());
  NoG(rb);
  EXPECT_FALSE(rb->useGravity);
  UseG(rb);
  EXPECT_TRUE(rb->useGravity);
  // A null body throws; it is not silently ignored.
  EXPECT_THROW(V0(nullptr), EngineError);
}

TEST(MaterialHelpersTest, RenderingModes) {
  // A negative queue in this table means that the material is expected to show its own queue
  // again.
  struct Case {
    RenderingMode mode;
    int src, dst, zwrite;
    bool test, blend, premultiply;
    int queue;
  } cases[] = {
      {RenderingMode::Transparent, 1, 10, 0, false, false, true, 3000},
      {RenderingMode::Fade, 5, 10, 0, false, true, false, 3000},
      {RenderingMode::Cutout, 1, 0, 1, true, false, false, 2450},
      {RenderingMode::Opaque, 1, 0, 1, false, false, false, -1},
  };
  Material mat(Shader::Find("Standard"));
  // Read before any mode is applied, since the modes change the queue.
  const int own = mat.renderQueue();
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // One material passes through all four modes, so each must also switch off what the last one
    // set. Fade, for example, has to clear the premultiply keyword left by Transparent.
    Mat::RenMode(mat, c.mode);
    EXPECT_EQ(mat.GetInt("_SrcBlend"), c.src);
    EXPECT_EQ(mat.GetInt("_DstBlend"), c.dst);
    EXPECT_EQ(mat.GetInt("_ZWrite"), c.zwrite);
    EXPECT_EQ(mat.IsKeywordEnabled("_ALPHATEST_ON"), c.test);
    EXPECT_EQ(mat.IsKeywordEnabled("_ALPHABLEND_ON"), c.blend);
    EXPECT_EQ(mat.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply);
    EXPECT_EQ(mat.renderQueue(), c.queue < 0 ? own : c.queue);
  }
  Mat::RenMode(mat, static_cast<RenderingMode>(9));
  EXPECT_EQ(mat.renderQueue(), own) << "an unknown mode changes nothing";
}

TEST(CreationHelpersTest, CopiesOfTemplates) {
  engine::testing::TestWorld world;
  // Root and inner object both carry a PosSaver, so the tests below must look at the object's name
  // to know which of the two they were given.
  const Template* box = world.RegisterTemplate("Main/Box", [&world](SceneObject& root) {
    root.AddComponent<PosSaver>();
    world.CreateObject("Inner", root.transform())->AddComponent<PosSaver>();
  });
  SceneObject* parent = world.CreateObject("Parent");
  // The doubled parent separates local from world values. A local position (1, 2, 3) would land on
  // (2, 4, 6), so the check below shows that the position is taken in world space, while the scale
  // of 3 is set locally.
  parent->transform()->SetLocalScale({2, 2, 2});
  Tf tf(Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(3, 3, 3));
  SceneObject* copy = Crt::Go(box, tf, "", parent->transform());
  EXPECT_EQ(copy->name(), "Box(Clone)") << "an empty name keeps the engine's";
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(Crt::Go<PosSaver>(box, tf, "Named")->gameObject()->name(), "Named");
  // The path "0" leads to the copy's first child, and the component is taken from there.
  PosSaver* inner = Crt::GoChild<PosSaver>(box, tf, "0");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->gameObject()->name(), "Inner");

  Ref<PosSaver> timed = Crt::DstGo<PosSaver>(box, tf, 2);
  // 110 steps are about 1.83 s and 20 more make about 2.17 s, so both checks keep clear of the
  // step on which the 2 s run out. The Ref turns false once its object is destroyed.
  for (int i = 0; i < 110; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(timed);
  for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(timed) << "destroyed 2 s later";
  EXPECT_THROW(Crt::Go(nullptr, tf), EngineError);
}

TEST(CreationHelpersTest, PrimitivesTakeTheRecordsPlacementAndColour) {
  engine::testing::TestWorld world;
  SceneObject* parent = world.CreateObject("Parent");
  // The parent is moved away so that a local placement would show: it would put the object at x =
  // 11 instead of 1.
  parent->transform()->SetPosition({10, 0, 0});
  const Tf tf(Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(2, 2, 2));
  struct Case {
    PrimitiveType type;
    Color col;
    const char* name;
    Color expected;
    const char* expectedName;
  };
  // An all-zero colour counts as not given and leaves white, and an empty name leaves the name of
  // the primitive type.
  const Case cases[] = {
      {PrimitiveType::Cube, Color(0, 0, 0, 0), "", Color(1, 1, 1, 1), "Cube"},
      {PrimitiveType::Sphere, Color(1, 0, 0, 1), "Ball", Color(1, 0, 0, 1), "Ball"},
      {PrimitiveType::Capsule, Color(0, 0, 1, 1), "", Color(0, 0, 1, 1), "Capsule"},
      {PrimitiveType::Cylinder, Color(0, 0, 0, 0), "", Color(1, 1, 1, 1), "Cylinder"},
      {PrimitiveType::Plane, Color(0, 0, 0, 0), "", Color(1, 1, 1, 1), "Plane"},
      {PrimitiveType::Quad, Color(0, 0, 0, 0), "", Color(1, 1, 1, 1), "Quad"},
  };
  for (const Case& c : cases) {
    SceneObject* go = Crt::Pri(c.type, tf, c.col, c.name, parent->transform());
    EXPECT_EQ(go->name(), c.expectedName);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3)) << "world placement kept";
    EXPECT_EQ(go->transform()->lossyScale(), Vector3(2, 2, 2));
    auto* filter = go->GetComponent<MeshFilter>();
    // This has to stop the test, because the mesh is dereferenced on the next line.
    ASSERT_TRUE(filter && filter->sharedMesh());
    EXPECT_FALSE(filter->sharedMesh()->triangles().empty()) << c.expectedName;
    auto* renderer = go->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_Color"), c.expected) << c.expectedName;
    EXPECT_NE(go->GetComponent<Collider>(), nullptr);
  }
}

TEST(CreationHelpersTest, SpacedRandomCreation) {
  engine::testing::TestWorld world;
  const Template* dot = world.RegisterTemplate("Dot", [](SceneObject&) {});
  // A fixed seed makes the random placement the same on each run.
  Random::InitState(3);
  auto made = Crt::RndGos(Vector3(0, 0, 0), Vector3(10, 0, 10), {dot}, 5, 1.0f);
  ASSERT_EQ(made.size(), 5u);
  // Starting j at i + 1 compares each pair once and no object with itself.
  for (std::size_t i = 0; i < made.size(); ++i)
    for (std::size_t j = i + 1; j < made.size(); ++j)
      EXPECT_GE(
          Vector3::Distance(made[i]->transform()->position(), made[j]->transform()->position()),
          1.0f);
  // An existing object inside a box smaller than `dis` leaves no room: nothing is made.
  SceneObject* existing = world.CreateObject("existing");
  // The square's diagonal is about 0.71, well under the required distance of 2, so no point in it
  // is far enough from the existing object. The call has to give up and return instead of trying
  // on.
  auto none = Crt::RndGos(Vector3(0, 0, 0), Vector3(0.5f, 0, 0.5f), {existing}, {dot}, 3, 2.0f);
  EXPECT_TRUE(none.empty());
  // Existing objects count toward n.
  auto some = Crt::RndGos(Vector3(0, 0, 0), Vector3(50, 0, 50), {existing}, {dot}, 3, 0.1f);
  // Three are wanted and one exists already, so two are made.
  EXPECT_EQ(some.size(), 2u);
}

}  // namespace
}  // namespace crowdpull
