/*
 * Loads a scene file whose objects give an optional list as absent, null, empty or filled, and
 * checks that each state survives reading. The filled object is then instantiated to show that
 * cloning reaches the references held inside the optional. Absent and null both end as no value,
 * while an empty list is a value with no elements.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "fixture_paths.hpp"

namespace {

// Scene data tells "no list" from "an empty list" through an optional field.
class OptionalFields : public vg::Component {
  public:
    std::optional<std::vector<vg::Ref<vg::SceneObject>>> Marks;
    std::optional<int> Count;
};

VG_COMPONENT(OptionalFields, vg::Component) {
    t.Field("Marks", &OptionalFields::Marks);
    t.Field("Count", &OptionalFields::Count);
}

TEST(EngineOptionalField, ReadsAbsentNullEmptyAndFullValuesAndClonesThem) {
    vg::World world;
    std::string error;
    ASSERT_TRUE(
        world.Scenes().LoadSceneFile(vg::test::Fixture("scenes/optional_fields.json"), -1, &error))
        << error;
    // Both pointers are used unchecked, so the name must belong to an active object that carries
    // the component.
    auto fields = [&](const char* name) {
        return world.Find(name)->GetComponent<OptionalFields>();
    };
    EXPECT_FALSE(fields("Absent")->Marks.has_value());
    EXPECT_FALSE(fields("None")->Marks.has_value());
    // Has to hold before the list is dereferenced; reading through an empty optional is undefined
    // behaviour.
    ASSERT_TRUE(fields("Empty")->Marks.has_value());
    EXPECT_TRUE(fields("Empty")->Marks->empty());
    const OptionalFields* full = fields("Full");
    ASSERT_TRUE(full->Marks.has_value());
    ASSERT_EQ(full->Marks->size(), 2u);
    EXPECT_EQ((*full->Marks)[1].Get(), world.Find("Full"));
    // Comparing an optional with 3 is also false when it is empty, so this one check covers
    // presence and value.
    EXPECT_EQ(full->Count, 3);
    EXPECT_FALSE(fields("Absent")->Count.has_value());

    // A copy's reference into itself points at the copy.
    vg::SceneObject& copy = world.Instantiate(*world.Find("Full"));
    const auto* copied = copy.GetComponent<OptionalFields>();
    ASSERT_TRUE(copied->Marks.has_value());
    EXPECT_EQ((*copied->Marks)[1].Get(), &copy);
    // Entry 0 points outside the copied object, so it keeps its target, while entry 1 is remapped
    // to the copy.
    EXPECT_EQ((*copied->Marks)[0].Get(), world.Find("Empty"));
}

}  // namespace
