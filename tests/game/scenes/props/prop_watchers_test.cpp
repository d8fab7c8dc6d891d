// The activators and watchers among the props, by their moment: each leaves its objects and its
// way alone until its moment (an event, its own enabling, a delay, an item owned, the hero's feet
// coming or going) and then switches them once. Run on the bakehouse, which has the hero, the
// inventory and a closed way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/props/activators.hpp"
#include "game/scenes/props/prop_watcher.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using Moment = PropWatcher::Moment;

struct WatcherCase {
    std::string type;
    Moment moment;
    bool switchOn;
    std::string item;  // owned for the moment to come
};

void PrintTo(const WatcherCase& c, std::ostream* out) { *out << c.type; }

class PropWatchersTest : public ::testing::TestWithParam<WatcherCase> {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), {"scenes/fireplace.json"}, 0);
        run.Frames(2);
    }
    vg::Transform& Hero() { return PlayerCharacter::Find(run.World())->GetTransform(); }
    // The item into the bar, known to the bakehouse by the icon of one it has.
    void Own(const std::string& item) {
        auto& items = run.Get<Inventory>("UI");
        ItemDefinition definition;
        definition.Name = item;
        definition.Icon = items.ItemDefinitions.front().Icon;
        items.ItemDefinitions.push_back(definition);
        items.AddItem(item);
    }
    test::PuzzleWorld run;
};

TEST_P(PropWatchersTest, SwitchesItsObjectsAndOpensItsWayOnceAtItsMomentOnly) {
    const WatcherCase& c = GetParam();
    vg::World& world = run.World();
    vg::SceneObject& target = world.CreateObject("Target");
    target.SetActive(!c.switchOn);
    Edge& way = run.Get<Edge>("edge.Ladder Bridge");
    ASSERT_FALSE(way.IsActive);

    // Its place: around the hero for the ones that watch him leave, far off for the others.
    const glm::vec3 start = Hero().Position();
    vg::SceneObject& place = world.CreateObject(c.type);
    place.GetTransform().SetPosition(c.moment == Moment::Left ? start : start + glm::vec3(4, 0, 0));
    auto* area = place.AddComponent<vg::BoxCollider2D>();
    area->IsTrigger = true;
    area->Size = {1.5f, 3.0f};
    if (c.moment == Moment::Enabled) place.SetActive(false);
    auto* watcher = dynamic_cast<PropWatcher*>(place.AddComponent(c.type));
    ASSERT_NE(watcher, nullptr) << c.type << " is registered as a watcher";
    EXPECT_EQ(watcher->When(), c.moment);
    EXPECT_EQ(watcher->SwitchOn, c.switchOn);
    EXPECT_EQ(watcher->Item, c.item);
    watcher->Objects.emplace_back(&target);
    watcher->WayToOpen.Reset(&way);
    watcher->Delay = 1;

    run.Seconds(0.5f);
    EXPECT_EQ(target.ActiveSelf(), !c.switchOn) << "not before its moment";
    EXPECT_FALSE(way.IsActive);
    EXPECT_FALSE(watcher->Done());
    switch (c.moment) {
        case Moment::Called:
            watcher->Act();
            break;
        case Moment::Enabled:
            place.SetActive(true);
            break;
        case Moment::Delayed:
            break;
        case Moment::Owned:
            Own(c.item);
            break;
        case Moment::Entered:
            Hero().SetPosition(start + glm::vec3(4, 0, 0));
            break;
        case Moment::Left:
            Hero().SetPosition(start + glm::vec3(6, 0, 0));
            break;
    }
    run.Seconds(1);
    EXPECT_TRUE(watcher->Done());
    EXPECT_EQ(target.ActiveSelf(), c.switchOn);
    EXPECT_TRUE(way.IsActive);

    // Once: put back, the objects stay as they were put.
    target.SetActive(!c.switchOn);
    watcher->Act();
    run.Seconds(1);
    EXPECT_EQ(target.ActiveSelf(), !c.switchOn);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropWatchersTest,
    ::testing::Values(WatcherCase{"ObjectActivator", Moment::Called, true, ""},
                      WatcherCase{"OnEnableActivator", Moment::Enabled, true, ""},
                      WatcherCase{"ObjectActivationDelayer", Moment::Delayed, true, ""},
                      WatcherCase{"InPositionScript", Moment::Entered, true, ""},
                      WatcherCase{"OutOfPositionScript", Moment::Left, true, ""},
                      WatcherCase{"LadderDisabler", Moment::Owned, false, "Ladder"},
                      WatcherCase{"LeverDisabler", Moment::Owned, false, "LeverHandle"},
                      WatcherCase{"ChestDisabler", Moment::Owned, false, "Knife"},
                      WatcherCase{"BluntBoneDisabler", Moment::Owned, false, "SharpBone"},
                      WatcherCase{"BookActivationEnforcer", Moment::Owned, true, "Book"},
                      WatcherCase{"KnifeAndBookCaseActivator", Moment::Owned, true, "Knife"},
                      WatcherCase{"ObjectActivatorScript", Moment::Called, false, ""},
                      WatcherCase{"LeavesTrigger", Moment::Entered, true, ""},
                      WatcherCase{"SmallCageAnimEvents", Moment::Called, true, ""}),
    [](const auto& info) { return info.param.type; });

}  // namespace
}  // namespace veldgrim
