/*
 * Checks how field values travel between JSON and a live component, and what the table of field
 * kinds says. The fixture sets up a Probe, a second object to refer to and a folder with one
 * picture and one settings file; Set parses JSON text into a field by its registered name, and
 * Print gives the field back as text. Most checks compare that text or the message of a
 * FieldError, so spacing and wording count.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "tests/engine/scene/SceneFixture.h"

namespace wp::scenetest {
namespace {

using Json = nlohmann::json;

// 0.1F widened to a double would print as 0.10000000149011612, so the text must be the shortest
// that still gives the same float. Being whole is not enough to print as an integer: 1e30 keeps
// its exponent. JSON has no NaN or infinity, so both become null.
TEST(FloatJson, PrintsTheShortestTextAndWholeNumbersAsIntegers) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.75F, "0.75"},
      {80.0F, "80"},
      {1.01F, "1.01"},
      {0.1F, "0.1"},
      {-3.099997F, "-3.099997"},
      {-2.0F, "-2"},
      {1e30F, "1e+30"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatJson(value).dump(), text) << value;
  EXPECT_TRUE(FloatJson(80.0F).is_number_integer());
}

/// A probe in a scene beside a few objects, with the library that the fields read from.
class FieldCodecTest : public ::testing::Test {
 protected:
  FieldCodecTest() : library_(assets_.root(), runtime_.classes()) {
    // The files have to be there before a test sets sprite or config, which are read from them by
    // path.
    assets_.Write("Art/leaf.svg", "<svg/>");
    assets_.Write("Settings/Probe.json", R"({"class": "ProbeConfig", "name": "StepConfig"})");
    target_ = runtime_.CreateObject("Target");
    target_->AddComponent<Marker>();
    probe_ = runtime_.CreateObjectWith<Probe>("Game");
    probe_->gameObject().AddComponent<Marker>();
    context_ = {&runtime_.scene(), &library_};
  }

  // The name must be one that Probe::StaticClass registers, as the result is dereferenced at once.
  const FieldInfo& Field(const std::string& name) { return *Probe::StaticClass().FindField(name); }
  void Set(const std::string& name, const std::string& json) {
    ReadField(Field(name), *probe_, Json::parse(json), context_);
  }
  std::string Print(const std::string& name) { return WriteField(Field(name), *probe_).dump(); }

  // The order matters: library_ is built from the folder and the class table of the two members
  // above it, and is destroyed before them.
  TempAssets assets_;
  Runtime runtime_;
  AssetLibrary library_;
  ObjectRef target_;
  Ref<Probe> probe_;
  ReferenceContext context_;
};

TEST_F(FieldCodecTest, ReadsWhatItWrites) {
  // As `sim --set PATH=JSON` would give them, and as `--watch` prints them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"count", "12"},
      {"rate", "0.1"},
      {"flag", "true"},
      {"label", R"("hi there")"},
      {"v2", "[0.5,-2]"},
      {"v3", "[1,2.25,3]"},
      {"tint", "[1,0.5,0,0.75]"},
      {"ids", "[3,1,2]"},
      {"target", R"("Target")"},
      {"targets", R"(["Target",null,"Game"])"},
      {"peer", R"("Game")"},
      {"sprite", R"("leaf")"},
      {"config", R"("StepConfig")"},
      {"material", "null"},
      {"prefab", "null"},
  };
  for (const auto& [name, json] : cases) {
    SCOPED_TRACE(name);
    // These two are read by path but printed by name: Art/leaf.svg comes back as "leaf", and
    // Settings/Probe.json as the "StepConfig" written inside it. The others print just what was
    // read.
    const std::string written = name == "sprite"   ? R"("Art/leaf.svg")"
                                : name == "config" ? R"("Settings/Probe.json")"
                                                   : json;
    Set(name, written);
    EXPECT_EQ(Print(name), json);
  }
  // A colour of three numbers gets an alpha of 1.
  Set("tint", "[1, 0, 0]");
  EXPECT_EQ(Print("tint"), "[1,0,0,1]");
  // A number with a fraction part of zero is accepted for an integer field, unlike the 2.5 refused
  // in the mismatch test.
  Set("count", "4.0");
  EXPECT_EQ(probe_->count, 4);
}

TEST_F(FieldCodecTest, ReferencesPrintNullOnceTheirTargetIsGone) {
  Set("target", R"("Target")");
  Set("targets", R"(["Target"])");
  Set("peer", R"("Target")");
  runtime_.scene().DestroyNow(target_.id());
  EXPECT_EQ(Print("target"), "null");
  // The list keeps the place of the lost object, so it is [null] and not [].
  EXPECT_EQ(Print("targets"), "[null]");
  EXPECT_EQ(Print("peer"), "null");
}

TEST_F(FieldCodecTest, AMismatchThrowsAndLeavesTheFieldAsItWas) {
  Set("ids", "[1, 2]");
  Set("target", R"("Target")");
  // Elements are counted from 0, so in [1, 2.5] the fault is at element 1. 3000000000 is a whole
  // number but above 2147483647, the largest 32-bit int, hence a message of its own.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"ids", "[1, 2.5]", "element 1: expected an integer"},
      {"count", "3000000000", "integer out of range"},
      {"flag", "1", "expected true or false"},
      {"label", "5", "expected a string"},
      {"v2", "[1, 2, 3]", "expected an array of 2 numbers"},
      {"target", R"("Nowhere")", "no object 'Nowhere'"},
      {"target", "5", "expected an object path or null"},
      {"peer", R"("Nowhere")", "no object 'Nowhere'"},
      {"sprite", R"("Art/none.svg")",
       "no such file '" + (assets_.root() / "Art/none.svg").string() + "'"},
      {"sprite", R"("/etc/passwd")", "expected a path inside the assets folder, not '/etc/passwd'"},
  };
  for (const auto& [name, json, fault] : cases) {
    SCOPED_TRACE(::testing::Message() << name << " = " << json);
    try {
      Set(name, json);
      // ADD_FAILURE does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no FieldError";
    } catch (const FieldError& e) {
      EXPECT_EQ(std::string(e.what()), fault);
    }
  }
  // The good first element of [1, 2.5] must not have got through: a list is replaced whole or not
  // at all.
  EXPECT_THAT(probe_->ids, ::testing::ElementsAre(1, 2));
  EXPECT_EQ(probe_->target, target_);
}

TEST(FieldKind, EachKindSaysWhetherItIsAReferenceAndWhetherItIsAList) {
  using T = FieldType;
  // type, reference, list
  const std::vector<std::tuple<T, bool, bool>> cases = {
      {T::kInt, false, false},        {T::kFloat, false, false},    {T::kBool, false, false},
      {T::kString, false, false},     {T::kVec2, false, false},     {T::kVec3, false, false},
      {T::kColor, false, false},      {T::kIntList, false, true},   {T::kObject, true, false},
      {T::kObjectList, true, true},   {T::kComponent, true, false}, {T::kSprite, true, false},
      {T::kSpriteList, true, true},   {T::kMaterial, true, false},  {T::kMaterialList, true, true},
      {T::kClip, true, false},        {T::kSettings, true, false},  {T::kTemplate, true, false},
      {T::kBindingList, false, true},
  };
  for (const auto& [type, reference, list] : cases) {
    SCOPED_TRACE(std::string(FieldTypeName(type)));
    // Compares the entry's own type with the one asked for, so an entry out of place shows here
    // even when its two flags happen to match.
    EXPECT_EQ(KindOf(type).type, type) << "the table is out of FieldType's order";
    EXPECT_EQ(KindOf(type).reference, reference);
    EXPECT_EQ(KindOf(type).list, list);
  }
}

}  // namespace
}  // namespace wp::scenetest
