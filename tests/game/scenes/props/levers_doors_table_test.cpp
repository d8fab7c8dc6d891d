// The levers, wheels, doors and the hourglass mechanism on the bakehouse: what each needs, the
// hero's trigger and sound, whether it can be worked again, and what the watchers switch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/levers_doors.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// One row of the table: a component type and what working it must cause. The trigger and sound are
// compared as names, so they have to match the hero's animator and the sound objects exactly.
struct WorkedCase {
    std::string type;
    std::string needs;  // selected for it to act; "" for bare hands
    std::string trigger;
    std::string sound;
    bool again;  // it can be worked at every tap
};

// Makes a failing row show up by its type name; without it the test library would print the raw
// bytes of the struct.
void PrintTo(const WorkedCase& c, std::ostream* out) { *out << c.type; }

// Keeps the world and its helpers apart from any test base class, so that both the table test and
// the plain tests can inherit them. The scene is therefore loaded in the constructor and not in
// SetUp.
class LeversDoorsWorld {
  public:
    LeversDoorsWorld() {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
    }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    // Defines the item before adding it, as the scene may not know it. The wait afterwards lets
    // the pickup finish before the item is selected or another one is added.
    void Hold(const std::string& item) {
        ItemDefinition definition;
        definition.Name = item;
        definition.Icon = Items().ItemDefinitions.front().Icon;
        Items().ItemDefinitions.push_back(definition);
        Items().AddItem(item);
        run.Seconds(2.5f);
    }
    // Adds to the selection without clearing what was selected before, unlike a select that starts
    // from nothing.
    void Select(const std::string& item) {
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    vg::SceneObject& Object(const std::string& name) { return run.World().CreateObject(name); }
    // Borrowed from the scene as the way each prop opens: it starts out closed, so an open one
    // shows that the prop acted.
    Edge& Way() { return run.Get<Edge>("edge.Ladder Bridge"); }
    bool HeroFired(const std::string& trigger) {
        return PlayerCharacter::Find(run.World())->Animator()->GetBool(trigger);
    }
    // Takes the first one found and expects it to be the hero's; with none in the scene, front()
    // on the empty result would be undefined.
    ChlopekUseItemWithAnimation& Usage() {
        return *run.World().FindObjectsOfType<ChlopekUseItemWithAnimation>().front();
    }
    test::PuzzleWorld run;
};

class LeversDoorsTableTest : public ::testing::TestWithParam<WorkedCase>,
                             public LeversDoorsWorld {};

TEST_P(LeversDoorsTableTest, WorksWithItsItemAndOpensItsWay) {
    const WorkedCase& c = GetParam();
    // Not every sound object exists in this scene. An empty object with the right name is enough,
    // because only the name of the chosen sound is checked.
    if (!run.World().Find(c.sound)) Object(c.sound);
    vg::SceneObject& object = Object(c.type);
    auto* area = object.AddComponent<vg::BoxCollider2D>();
    // The row's text is the registered name of the component. An unknown name or a type that is no
    // PropUse ends the test here, before the pointer is used.
    auto* prop = dynamic_cast<PropUse*>(object.AddComponent(c.type));
    ASSERT_NE(prop, nullptr) << c.type << " is registered as a use";
    prop->WayToOpen.Reset(&Way());
    run.Frames(1);
    if (!c.needs.empty()) {
        EXPECT_FALSE(prop->IsActive()) << "nothing selected";
        Hold(c.needs);
        Select(c.needs);
    }
    ASSERT_TRUE(prop->IsActive());
    prop->Use();
    // Checked directly after Use with no frame in between, so the trigger has not been consumed
    // yet.
    EXPECT_TRUE(HeroFired(c.trigger)) << c.trigger;
    EXPECT_EQ(Usage().ItemToUse.Get(), &object);
    ASSERT_TRUE(Usage().SoundToPlay);
    EXPECT_EQ(Usage().SoundToPlay->Name(), c.sound);
    EXPECT_TRUE(Way().IsActive);
    if (!c.needs.empty()) EXPECT_FALSE(Items().InInventory(c.needs)) << "used up";
    // A prop that works once switches its own collider off, one that can be worked again leaves it
    // on.
    EXPECT_EQ(area->Enabled(), c.again) << "its area takes further taps";
}

// The type also becomes the test's name, so each row needs a different type made of characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Props, LeversDoorsTableTest,
    ::testing::Values(WorkedCase{"LeverController", "", "PushMed", "LeverSound", false},
                      WorkedCase{"WheelController", "", "PushMed", "MechanismSound", true},
                      WorkedCase{"WheelsScript", "", "PushHigh", "ChainSound", true},
                      WorkedCase{"Hourglass", "", "PushMed", "MechanismSound", true},
                      WorkedCase{"IronMaidenHelper", "", "PushMed", "MechanismSound", false},
                      WorkedCase{"ChainAnimationController", "", "PushHigh", "ChainSound", false},
                      WorkedCase{"CaveScript", "", "PushLow", "MechanismSound", false},
                      WorkedCase{"LocketScript", "Key", "PokeMed", "LockerSound", false}),
    [](const auto& info) { return info.param.type; });

class LeversDoorsTest : public ::testing::Test, public LeversDoorsWorld {};

// The bookcase swings aside only with both books back, in either order.
TEST_F(LeversDoorsTest, BookCaseOpensWithBothBooksBack) {
    vg::SceneObject& object = Object("Bookcase");
    auto* bookcase = object.AddComponent<BookCaseControllerScript>();
    bookcase->WayToOpen.Reset(&Way());
    // Both books are held from the start, so the bookcase has to go by what was put in, not by
    // what is carried.
    Hold("BlueBook");
    Hold("RedBook");
    Select("BlueBook");
    ASSERT_TRUE(bookcase->IsActive());
    bookcase->Use();
    EXPECT_FALSE(Way().IsActive) << "one book is still missing";
    // Lets the first book's use play out before the second one is selected.
    run.Seconds(2.5f);
    Select("RedBook");
    ASSERT_TRUE(bookcase->IsActive());
    bookcase->Use();
    EXPECT_TRUE(bookcase->AllIn());
    EXPECT_TRUE(Way().IsActive);
}

// The black gate reacts only while the black key is carried.
TEST_F(LeversDoorsTest, BlackGateWantsTheBlackKey) {
    auto* gate = Object("Black Gate").AddComponent<TheBlackGateScript>();
    run.Frames(1);
    EXPECT_FALSE(gate->IsActive());
    Hold("Key");
    EXPECT_FALSE(gate->IsActive()) << "another key";
    // Carrying the key is enough: it is never selected here, and the other key stays in the
    // inventory without getting in the way.
    Hold("BlackKey");
    EXPECT_TRUE(gate->IsActive());
}

// At the hourglass's event the doors' leaves go and what waits behind them comes, once.
TEST_F(LeversDoorsTest, HourglassEventOpensTheDoorsOnce) {
    vg::SceneObject& leaves = Object("Leaves");
    vg::SceneObject& beyond = Object("Beyond");
    // Hidden by hand, because the two scripts work in opposite directions: the doors switch their
    // objects off, the sand switches its own on.
    beyond.SetActive(false);
    auto* doors = Object("Doors").AddComponent<HourglassDoorsScript>();
    doors->Objects.emplace_back(&leaves);
    doors->WayToOpen.Reset(&Way());
    auto* sand = Object("Sand").AddComponent<HourglassAnimationController>();
    sand->Objects.emplace_back(&beyond);
    run.Frames(2);
    EXPECT_TRUE(leaves.ActiveSelf()) << "nothing before the event";
    doors->Act();
    sand->Act();
    EXPECT_FALSE(leaves.ActiveSelf());
    EXPECT_TRUE(beyond.ActiveSelf());
    EXPECT_TRUE(Way().IsActive);
    // Switched back on by hand so that a second run of the event would be visible; with the leaves
    // still gone, a repeated Act would look the same as an ignored one.
    leaves.SetActive(true);
    doors->Act();
    EXPECT_TRUE(leaves.ActiveSelf()) << "only once";
}

}  // namespace
}  // namespace veldgrim
