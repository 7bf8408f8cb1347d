/*
 * Exercises the description of fields at run time: a type names its fields in DescribeFields, and
 * FieldsOf turns them into FieldInfo values that read and write an object through std::any. The
 * tests index the list by position, so they rely on the order in which Vehicle and then Truck add
 * their fields. They also cover marks looked up by type, enumeration members, and the exceptions
 * raised for a wrong object or value type.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fields/HasFields.h"

namespace Platform::Testing {
namespace {

struct Step {
    float size = 0;
};

// The gap at 1 keeps value and position apart: High has value 2 but is member 1 in the list.
enum class Gear { Low = 0, High = 2 };
constexpr std::array<std::string_view, 3> kGearNames{"Low", "", "High"};

class Vehicle : public HasFields {
public:
    int wheels = 4;
    void DescribeFields(FieldList& f) const override { f.Add("wheels", &Vehicle::wheels); }
};

class Truck : public Vehicle {
public:
    float load = 1.5f;
    Gear gear = Gear::High;
    static inline std::string fleet = "north";
    void DescribeFields(FieldList& f) const override {
        // Must come first: it puts wheels at index 0, ahead of load, gear and fleet at 1 to 3,
        // which the tests index directly.
        Vehicle::DescribeFields(f);
        f.Add("load", &Truck::load, Step{0.5f});
        f.AddEnum("gear", &Truck::gear, kGearNames);
        // Marks are told apart by their type, so one field can carry both a Step and an int.
        f.AddStatic<Truck>("fleet", &fleet, Step{2}, 7);
    }
};

TEST(FieldsTest, ATypeListsItsBasesFieldsFirstThenItsOwnWithEverythingAToolNeeds) {
    Truck truck;
    const std::vector<FieldInfo> fields = FieldsOf(truck);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].Name(), "wheels");
    EXPECT_EQ(fields[0].DeclaringType(), "Platform::Testing::(anonymous namespace)::Vehicle");
    EXPECT_EQ(fields[1].DeclaringType(), "Platform::Testing::(anonymous namespace)::Truck");
    EXPECT_EQ(fields[1].ValueTypeName(), "float");
    EXPECT_EQ(fields[1].ValueType(), std::type_index(typeid(float)));
    EXPECT_FALSE(fields[1].IsStatic());
    EXPECT_TRUE(fields[3].IsStatic());
    EXPECT_EQ(FieldsOf(truck, FieldSelection::Static).size(), 1u);
    EXPECT_EQ(FieldsOf(truck, FieldSelection::Instance).size(), 3u);

    // Marks.
    ASSERT_NE(fields[1].Mark<Step>(), nullptr);
    EXPECT_EQ(fields[1].Mark<Step>()->size, 0.5f);
    EXPECT_EQ(fields[0].Mark<Step>(), nullptr);
    ASSERT_NE(fields[3].Mark<int>(), nullptr);
    EXPECT_EQ(*fields[3].Mark<int>(), 7);

    // Reading and writing.
    EXPECT_EQ(std::any_cast<float>(fields[1].GetValue(&truck)), 1.5f);
    fields[1].SetValue(&truck, std::any(3.0f));
    EXPECT_EQ(truck.load, 3.0f);
    fields[0].SetValue(&truck, std::any(6));
    EXPECT_EQ(truck.wheels, 6);
    // A static field belongs to no object, so null is accepted here, while an instance field
    // throws on it.
    fields[3].SetValue(nullptr, std::any(std::string("south")));
    EXPECT_EQ(Truck::fleet, "south");
    // The static outlives this test, so its starting value is put back.
    Truck::fleet = "north";
}

TEST(FieldsTest, AnEnumerationNamesItsMembersInValueOrder) {
    Truck truck;
    const FieldInfo gear = FieldsOf(truck)[2];
    const EnumMembers* members = gear.Enumeration();
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->names, (std::vector<std::string>{"Low", "High"}));
    EXPECT_EQ(members->values, (std::vector<int64_t>{0, 2}));
    EXPECT_EQ(members->IndexOf(gear.GetValue(&truck)), 1u);
    EXPECT_EQ(members->IndexOf(std::string_view("Low")), 0u);
    // Gear{1} is a legal value of the enum type but names no member, so the lookup comes back
    // empty.
    EXPECT_FALSE(members->IndexOf(std::any(Gear{1})).has_value());
    gear.SetValue(&truck, members->fromNumber(0));
    EXPECT_EQ(truck.gear, Gear::Low);
    EXPECT_EQ(FieldsOf(truck)[0].Enumeration(), nullptr);
}

TEST(FieldsTest, AFieldNeverTouchesAnObjectOfAnotherTypeNorTakesAValueOfAnotherType) {
    Truck truck;
    Vehicle car;
    const std::vector<FieldInfo> fields = FieldsOf(truck);
    EXPECT_THROW(fields[1].GetValue(&car), std::invalid_argument);
    EXPECT_THROW(fields[1].GetValue(nullptr), std::invalid_argument);
    EXPECT_THROW(fields[1].SetValue(&car, std::any(1.0f)), std::invalid_argument);
    EXPECT_THROW(fields[1].SetValue(&truck, std::any(1.0)), std::bad_any_cast);  // a double, not a float
    // The refused writes left the value as it was.
    EXPECT_EQ(truck.load, 1.5f);
    // A base's field reads a derived object.
    EXPECT_EQ(std::any_cast<int>(fields[0].GetValue(&truck)), 4);
}

}  // namespace
}  // namespace Platform::Testing
