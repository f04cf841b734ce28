/*
 * Builds the class description of a small test component and checks it from both sides: what it
 * declares, and what it does to a live instance. The builder chain records fields, groups and
 * operations in call order, and the tests then read fields through it, call operations through the
 * runtime, and create and clone components from it. The description is one static object, so its
 * address stands for the class and can be compared.
 */
#include "engine/core/ClassBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/Bar.h"

namespace wp {
namespace {

class Gadget final : public Component {
  WP_REFLECTED_CLASS()
 public:
  int count = 3;
  float speed = 1.5F;
  std::vector<ObjectRef> items;
  Ref<Bar> bar;
  std::string last;

  void Reset() { count = 0; }
  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Name(const std::string& s) { last = s; }
  void Pick(ObjectRef o) { items.push_back(o); }

 private:
  // Registered as a private field. StaticClass is a member, so it may take the address of this one
  // too.
  float secret_ = 0;
};

const ClassInfo& Gadget::StaticClass() {
  // Built on the first call and shared from then on. A group holds for the fields after it until
  // the next one: count has none, speed and items fall under Motion, bar and secret under Links.
  static const ClassInfo info = ClassBuilder<Gadget>("Gadget")
                                    .Field("count", &Gadget::count)
                                    .Group("Motion")
                                    .Field("speed", &Gadget::speed)
                                    .Field("items", &Gadget::items)
                                    .Group("Links")
                                    .Field("bar", &Gadget::bar)
                                    .PrivateField("secret", &Gadget::secret_)
                                    .Operation("Reset", &Gadget::Reset)
                                    .Operation("Add", &Gadget::Add)
                                    .Operation("Scale", &Gadget::Scale)
                                    .Operation("Name", &Gadget::Name)
                                    .Operation("Pick", &Gadget::Pick)
                                    .Build();
  return info;
}

TEST(ClassBuilderTest, DeclaresFieldsInOrderWithTypesGroupsAndTargets) {
  const ClassInfo& cls = Gadget::StaticClass();
  const struct {
    const char* name;
    const char* group;
    // The class a component reference may point to, null for the other field types, the object
    // list included.
    const ClassInfo* target;
    FieldType type;
    bool isPrivate;
  } expected[] = {
      {"count", "", nullptr, FieldType::kInt, false},
      {"speed", "Motion", nullptr, FieldType::kFloat, false},
      {"items", "Motion", nullptr, FieldType::kObjectList, false},
      {"bar", "Links", &Bar::StaticClass(), FieldType::kComponent, false},
      {"secret", "Links", nullptr, FieldType::kFloat, true},
  };
  // Stops the test on a mismatch, because the loop indexes both arrays by the same count.
  ASSERT_EQ(cls.fields.size(), std::size(expected));
  for (std::size_t i = 0; i < cls.fields.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(cls.fields[i].name, expected[i].name);
    EXPECT_EQ(cls.fields[i].type, expected[i].type);
    EXPECT_EQ(cls.fields[i].group, expected[i].group);
    EXPECT_EQ(cls.fields[i].target, expected[i].target);
    EXPECT_EQ(cls.fields[i].isPrivate, expected[i].isPrivate);
  }
  EXPECT_EQ(cls.FindField("nothing"), nullptr);
}

TEST(ClassBuilderTest, FieldsAndOperationsReachTheInstance) {
  Runtime rt;
  const ObjectRef object = rt.CreateObject("G");
  const Ref<Gadget> gadget = object->AddComponent<Gadget>();
  const ClassInfo& cls = Gadget::StaticClass();

  // Get yields a reference into the instance, so assigning to it changes the gadget itself.
  cls.FindField("count")->Get<int>(*gadget) = 7;
  EXPECT_EQ(gadget->count, 7);
  // A component field is reached through the untyped reference base, whatever component type it
  // was declared with.
  cls.FindField("bar")->Get<ComponentRefBase>(*gadget) = object->AddComponent<Bar>();
  EXPECT_TRUE(gadget->bar.IsValid());

  const struct {
    const char* name;
    ArgType arg;
    OpArg value;
  } calls[] = {{"Add", ArgType::kInt, 5},
               {"Scale", ArgType::kFloat, 2.0F},
               {"Name", ArgType::kString, std::string("hello")},
               {"Pick", ArgType::kObject, object}};
  for (const auto& call : calls) {
    const OperationInfo* op = cls.FindOperation(call.name);
    ASSERT_NE(op, nullptr) << call.name;
    EXPECT_EQ(op->arg, call.arg) << call.name;
    EXPECT_TRUE(rt.Invoke(*gadget, *op, call.value)) << call.name;
  }
  // 7 was written through the field above, and Add brought 5 more.
  EXPECT_EQ(gadget->count, 12);
  EXPECT_EQ(gadget->speed, 3.0F);
  EXPECT_EQ(gadget->last, "hello");
  ASSERT_EQ(gadget->items.size(), 1U);
  // Only looked up, not invoked: an operation without a parameter is described as taking none.
  EXPECT_EQ(cls.FindOperation("Reset")->arg, ArgType::kNone);
}

TEST(ClassBuilderTest, AnArgumentOfTheWrongKindIsAFaultOfTheCall) {
  Runtime rt;
  LogCollector log;
  rt.log().AddSink(log.AsSink());
  const Ref<Gadget> gadget = rt.CreateObject("G")->AddComponent<Gadget>();

  // The float is not converted to the int that Add takes. Invoke returns false instead of
  // throwing, and the count keeps its default of 3.
  EXPECT_FALSE(rt.Invoke(*gadget, *Gadget::StaticClass().FindOperation("Add"), OpArg{1.5F}));

  EXPECT_EQ(gadget->count, 3);
  EXPECT_TRUE(log.Contains("Gadget on 'G': Add failed"));
}

TEST(ClassBuilderTest, CreatesWithDefaultsAndClonesTheFields) {
  const ClassInfo& cls = Gadget::StaticClass();
  // Made from the description alone, with no runtime or object around it.
  const auto made = cls.createComponent();
  EXPECT_EQ(&made->Class(), &cls);
  EXPECT_EQ(static_cast<const Gadget&>(*made).count, 3);

  static_cast<Gadget&>(*made).count = 9;
  const auto copy = cls.cloneComponent(*made);
  EXPECT_EQ(static_cast<const Gadget&>(*copy).count, 9);
  // The clone carries the field values but has not been started.
  EXPECT_FALSE(copy->started());
}

}  // namespace
}  // namespace wp
