// The village played on the shipped scene: the dowsing rod's swing follows the weight of the hole
// under it, the water hole is hidden at random with warm neighbours, the shovel only brings water
// out of the right spot, and the hungry child opens the hill path for bread and leads the hero out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/application.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/flow/finish_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/water/water_hole.hpp"
#include "game/puzzles/water/water_hole_manager.hpp"
#include "game/puzzles/water/water_spout_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/village/child_helps_script.hpp"
#include "game/scenes/village/child_script.hpp"
#include "game/scenes/village/dowsing_rod.hpp"
#include "game/scenes/village/mini_person_controller.hpp"
#include "game/scenes/village/nearest_obj_to_target.hpp"
#include "game/scenes/village/wioska_scene_logic.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/scenes/characters/message_recorder.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

constexpr int kVillage = 1;
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/village.json",
                                             "scenes/placeholder.json"};
const glm::vec2 kShovel{-2.6f, -2.25f};
const glm::vec2 kTwig{-1.9f, -2.35f};
const glm::vec2 kChild{-5.8f, -1.8f};
constexpr int kHoles = 5;
constexpr float kBelowTheMounds = -3.2f;
// The hero takes no second tap within half a second of the last.
constexpr float kTapPause = 0.6f;

// The rod's angle about the view axis, in [0, 360).
float AngleOf(const vg::SceneObject& rod) {
    const float z = rod.GetTransform().LocalEulerAngles().z;
    return std::fmod(z + 720.0f, 360.0f);
}

class VillageTest : public ::testing::Test {
  protected:
    void SetUp() override { LoadVillage(); }

    void LoadVillage() {
        run.Load(test::GameScene("village.json"), kSceneList, kVillage);
        run.Frames(2);
    }

    Inventory& Items() { return run.Get<Inventory>("UI"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    WioskaSceneLogic& Logic() { return run.Get<WioskaSceneLogic>("WioskaSceneLogic"); }
    WaterHoleManager& Holes() { return run.Get<WaterHoleManager>("WaterHoleManager"); }
    DowsingRod& Rod() { return *Logic().Rod(); }
    WaterSpoutScript& Spout(int i) {
        return run.Get<WaterSpoutScript>("WaterSpout" + std::to_string(i));
    }
    glm::vec2 HoleAt(int i) {
        const glm::vec3 p = Spout(i).GetTransform().Position();
        return {p.x, p.y};
    }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    // A tap on the ground below `at`, clear of the mounds; back once the hero stands there.
    void WalkTo(glm::vec2 at) {
        run.Seconds(kTapPause);
        run.TapWorld({at.x, kBelowTheMounds});
        ASSERT_TRUE(WaitFor(
            [&] {
                return Hero().Stopped() &&
                       std::abs(Hero().GetTransform().Position().x - at.x) < 0.1f;
            },
            10))
            << "walked to " << at.x;
        run.Frames(2);
    }
    void Take(glm::vec2 at, const std::string& item) {
        run.TapWorld(at);
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory(item); }, 8)) << "took " << item;
        run.Seconds(1.5f);  // the hand and the icon settle
    }
    void Select(const std::string& item) {
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == item) held.InvInput->SetSelect(true);
        run.Frames(2);
    }
    void TakeTools() {
        Take(kShovel, "Shovel");
        Take(kTwig, "Twig2");
    }
    // Stands the hero on the hole's spot with the rod out and lets the rod read it.
    void DowseAt(int hole) {
        Select("Twig2");
        WalkTo(HoleAt(hole) + glm::vec2(0.05f, 0));
        run.Seconds(0.6f);
    }
    void DigAt(int hole) {
        Select("Shovel");
        run.Seconds(kTapPause);
        run.TapWorld(HoleAt(hole) + glm::vec2(0, 0.3f));
    }
    // From the start to the flowing spring, the right way.
    void FindTheWater() {
        TakeTools();
        const int water = Holes().CorrectHoleIndex();
        DowseAt(water);
        DigAt(water);
        ASSERT_TRUE(WaitFor([&] { return Spout(water).shoveled; }, 8)) << "the spring flows";
    }
    void TakeTheBread() {
        ASSERT_TRUE(WaitFor([&] { return run.Object("Bread").ActiveSelf(); }, 15))
            << "the baker left his loaf";
        const glm::vec3 loaf = run.Object("Bread").GetTransform().Position();
        Take({loaf.x, loaf.y}, "Bread");
    }

    PuzzleWorld run;
};

// The swing's half-period for each shake value, and the rod really swinging at it: settled at
// 180 degrees after a quarter of a second, at 210 one half-period later, back at 180 after the
// next.
TEST_F(VillageTest, TheRodSwingsWithTheHalfPeriodOfItsShakeValue) {
    struct Case {
        int shake;
        float halfPeriod;
    };
    const Case cases[] = {{1, 0.5f}, {2, 0.25f}, {3, 0.1f}, {0, 100.0f}, {4, 100.0f}, {-1, 100.0f}};
    Items().AddItem("Twig2");
    run.Seconds(1.5f);
    Select("Twig2");
    Logic().SetEnabled(false);  // only this test drives the rod
    // Exact frame times, none longer than the engine's cap on one frame.
    const auto advance = [&](float seconds) {
        for (; seconds > 1e-6f; seconds -= 0.05f)
            run.World().Step(std::min(seconds, 0.05f));
    };
    vg::SceneObject& rod = Rod().Object();
    ASSERT_TRUE(rod.ActiveInHierarchy()) << "the rod shows while the twig is selected";
    for (const Case& c : cases) {
        SCOPED_TRACE("shake " + std::to_string(c.shake));
        Rod().InitShakeValue(c.shake);
        EXPECT_EQ(Rod().ShakeValue(), c.shake);
        EXPECT_FLOAT_EQ(Rod().Duration(), c.halfPeriod);
        advance(DowsingRod::kSettleTime);
        EXPECT_NEAR(AngleOf(rod), 180, 0.5f);
        if (c.halfPeriod > 1) {
            advance(1);
            EXPECT_NEAR(AngleOf(rod), 180, 0.5f) << "so slow that it looks still";
            continue;
        }
        advance(c.halfPeriod / 2);
        EXPECT_NEAR(AngleOf(rod), 195, 1.0f) << "linear";
        advance(c.halfPeriod / 2);
        EXPECT_NEAR(AngleOf(rod), 210, 1.0f);
        advance(c.halfPeriod);
        EXPECT_NEAR(AngleOf(rod), 180, 1.0f) << "and back";
    }
}

// Nothing is picked up while the rod is out; the caption says to put it away, and then the shovel
// can be taken.
TEST_F(VillageTest, TheRodMustBePutAwayToTakeTheShovel) {
    Take(kTwig, "Twig2");
    Select("Twig2");
    run.TapWorld(kShovel);
    run.Seconds(4);
    EXPECT_FALSE(Items().InInventory("Shovel"));
    EXPECT_EQ(Caption(), "village.dowse_no_shovel");
    for (const ItemInstance& held : Items().Items)  // a second tap on its icon puts it away
        if (held.Def.Name == "Twig2") held.InvInput->SwitchSelect();
    run.Frames(2);
    EXPECT_FALSE(Logic().IsWaterRodInUse());
    Take(kShovel, "Shovel");
    EXPECT_EQ(Caption(), "village.select_twig");
}

// Walking with the rod: over each hole it swings at that hole's weight, between holes it stills.
TEST_F(VillageTest, TheRodReadsTheWeightOfTheHoleUnderTheHero) {
    TakeTools();
    EXPECT_FALSE(Rod().Object().ActiveInHierarchy()) << "no rod until the twig is selected";
    for (int i = 0; i < kHoles; ++i) {
        SCOPED_TRACE("hole " + std::to_string(i));
        DowseAt(i);
        const int weight = run.Get<WaterHole>("WaterSpout" + std::to_string(i)).Weight;
        EXPECT_EQ(Logic().NearestHole(), &run.Get<WaterHole>("WaterSpout" + std::to_string(i)));
        EXPECT_FLOAT_EQ(Rod().Duration(), DowsingRod::HalfPeriodFor(weight));
        EXPECT_TRUE(Spout(i).Watery) << "read by the rod, it may be dug";
        EXPECT_EQ(Caption(), "village.dowse");
    }
    WalkTo(HoleAt(1) + glm::vec2(0.9f, 0));  // between two holes
    run.Seconds(0.6f);
    EXPECT_EQ(Logic().NearestHole(), nullptr);
    EXPECT_FLOAT_EQ(Rod().Duration(), DowsingRod::kStill);
}

// The water lies under one hole drawn at random; its neighbours in the list are warm, the rest far.
TEST_F(VillageTest, TheWaterHoleIsDrawnWithWarmNeighbours) {
    std::vector<int> drawn(kHoles, 0);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        run.World().App().Seed(seed);
        Holes().InitWaterHoles();
        const int water = Holes().CorrectHoleIndex();
        ASSERT_GE(water, 0);
        ASSERT_LT(water, kHoles);
        ++drawn[static_cast<size_t>(water)];
        for (int i = 0; i < kHoles; ++i) {
            const int away = std::abs(i - water);
            const int expected = away == 0 ? 3 : away == 1 ? 2 : 1;
            EXPECT_EQ(run.Get<WaterHole>("WaterSpout" + std::to_string(i)).Weight, expected)
                << "hole " << i << ", water in " << water;
            EXPECT_EQ(Spout(i).IsCorrectSpout, i == water);
        }
    }
    for (int i = 0; i < kHoles; ++i)
        EXPECT_GT(drawn[static_cast<size_t>(i)], 0) << "hole " << i;
}

TEST_F(VillageTest, ABrokenHoleListIsReportedAndChangesNoWeight) {
    WaterHoleManager& holes = Holes();
    const std::vector<vg::Ref<WaterHole>> list = holes.waterHoleList;
    const auto weights = [&] {
        std::vector<int> w;
        for (const auto& hole : list)
            w.push_back(hole->Weight);
        return w;
    };
    const std::vector<int> before = weights();
    holes.waterHoleList.push_back({});
    holes.InitWaterHoles();
    EXPECT_EQ(weights(), before) << "a list with an empty entry";
    holes.waterHoleList.clear();
    holes.InitWaterHoles();
    EXPECT_EQ(weights(), before) << "an empty list";
}

// The first candidate in list order within reach wins, even when a later one is nearer.
TEST_F(VillageTest, TheNearestObjectIsTheFirstInListOrderWithinReach) {
    NearestObjToTarget& finder = run.Get<NearestObjToTarget>("WioskaSceneLogic");
    vg::World& world = run.World();
    vg::SceneObject& centre = world.CreateObject("Centre");
    centre.GetTransform().SetPosition({100, 0, 0});
    const auto at = [&](const char* name, float x, float z) -> vg::SceneObject& {
        vg::SceneObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition({x, 0, z});
        return o;
    };
    vg::SceneObject& far = at("Far", 103, 0);
    vg::SceneObject& near = at("Near", 100.9f, 0);
    vg::SceneObject& nearest = at("Nearest", 100.1f, 0);
    vg::SceneObject& deep = at("Deep", 100.5f, 50);  // far in depth, close in the plane
    finder.go.Reset(&centre);
    finder.ObjectList = {vg::Ref<vg::SceneObject>(), vg::Ref<vg::SceneObject>(&far),
                         vg::Ref<vg::SceneObject>(&near), vg::Ref<vg::SceneObject>(&nearest)};
    finder.DistanceToObject = 1;
    EXPECT_EQ(finder.GetObj(), &near) << "an empty entry is skipped";
    EXPECT_EQ(finder.GetObj(0.5f), &nearest);
    EXPECT_EQ(finder.GetObj(3), &far);
    EXPECT_EQ(finder.GetObj(0.05f), nullptr);
    finder.ObjectList = {vg::Ref<vg::SceneObject>(&deep)};
    EXPECT_EQ(finder.GetObj(0.6f), &deep);
    world.Destroy(near);
    finder.ObjectList = {vg::Ref<vg::SceneObject>(&near), vg::Ref<vg::SceneObject>(&nearest)};
    run.Frames(1);
    EXPECT_EQ(finder.GetObj(), &nearest) << "a destroyed candidate reads as empty";
}

TEST_F(VillageTest, TheRepeatedCheckStopsWhileTheControllerIsDisabled) {
    TakeTools();
    const int water = Holes().CorrectHoleIndex();
    Logic().SetEnabled(false);
    DowseAt(water);
    run.Seconds(1.5f);
    EXPECT_EQ(Logic().NearestHole(), nullptr);
    EXPECT_EQ(Rod().ShakeValue(), 0);
    EXPECT_FLOAT_EQ(Rod().Duration(), 0) << "never told anything";
    Logic().SetEnabled(true);
    run.Seconds(1);
    EXPECT_FLOAT_EQ(Rod().Duration(), DowsingRod::HalfPeriodFor(WaterHole::kWater));
}

// A wrong spot gives mud and closes; the shovel stays for the right one, which springs water
// and uses up the twig and the shovel.
TEST_F(VillageTest, OnlyTheWaterSpotCanBeDugToTheEnd) {
    TakeTools();
    const int water = Holes().CorrectHoleIndex();
    const int wrong = water == 0 ? 3 : 0;
    DigAt(wrong);
    run.Seconds(3);
    EXPECT_FALSE(Spout(wrong).muddy) << "not dowsed yet: the hero only shrugs";
    DowseAt(wrong);
    DigAt(wrong);
    ASSERT_TRUE(WaitFor([&] { return Spout(wrong).muddy; }, 8));
    EXPECT_TRUE(run.Object("Mud " + std::to_string(wrong)).ActiveSelf());
    EXPECT_EQ(Caption(), "village.only_mud");
    EXPECT_TRUE(Items().InInventory("Shovel"));
    EXPECT_TRUE(Items().InInventory("Twig2"));

    DowseAt(water);
    DigAt(water);
    ASSERT_TRUE(WaitFor([&] { return Spout(water).shoveled; }, 8));
    run.Frames(2);
    EXPECT_TRUE(run.Object("Spring " + std::to_string(water)).ActiveSelf());
    EXPECT_FALSE(Items().InInventory("Shovel"));
    EXPECT_FALSE(Items().InInventory("Twig2"));
    EXPECT_FALSE(Rod().Object().ActiveInHierarchy());
    EXPECT_EQ(Caption(), "village.water");
}

// Where a scene hands out the well bucket, the dug spring takes a tap again and gives its water
// once; then every spot is closed.
TEST_F(VillageTest, TheDugSpringFillsTheWellBucketOnceAndClosesEverySpot) {
    FindTheWater();
    const int water = Holes().CorrectHoleIndex();
    run.Seconds(2);
    ItemDefinition bucket;
    bucket.Name = WaterSpoutScript::kBucket;
    bucket.Icon = Items().ItemDefinitions.front().Icon;
    Items().ItemDefinitions.push_back(bucket);
    Items().AddItem(WaterSpoutScript::kBucket);
    run.Seconds(2.5f);
    EXPECT_TRUE(Spout(water).GetComponent<vg::Collider2D>()->Enabled()) << "open to draw from";
    EXPECT_FALSE(Spout(water).IsActive()) << "the bucket not yet selected";
    Select(WaterSpoutScript::kBucket);
    ASSERT_TRUE(Spout(water).IsActive());

    Spout(water).Use();
    EXPECT_TRUE(Spout(water).WaterDrawn());
    EXPECT_TRUE(PlayerCharacter::Find(run.World())->Animator()->GetBool("PickWater"));
    EXPECT_FALSE(Items().InInventory(WaterSpoutScript::kBucket));
    for (int i = 0; i < kHoles; ++i)
        EXPECT_FALSE(Spout(i).GetComponent<vg::Collider2D>()->Enabled()) << "spot " << i;
    run.Seconds(2);
    for (int i = 0; i < kHoles; ++i)
        EXPECT_FALSE(Spout(i).GetComponent<vg::Collider2D>()->Enabled()) << "still closed " << i;
}

// The baker sets off half a second after the spring flows and stops at it; three seconds later he
// and his neighbour walk on together to gather beside it.
TEST_F(VillageTest, TheSmallPeopleWalkToTheSpringOneAfterAnother) {
    PathMover& baker = run.Get<PathMover>("Baker");
    PathMover& neighbour = run.Get<PathMover>("Villager");
    const auto& bakerScript = run.Get<MiniPersonController>("Baker");
    const float neighbourFrom = neighbour.GetTransform().Position().x;
    run.Seconds(3);
    EXPECT_TRUE(baker.Stopped()) << "the small people wait for the water";
    FindTheWater();
    run.Seconds(MiniPersonController::kSetOff - 0.2f);
    EXPECT_TRUE(baker.Stopped()) << "not before half a second";
    ASSERT_TRUE(WaitFor([&] { return !baker.Stopped(); }, 0.5f));
    ASSERT_TRUE(WaitFor([&] { return bakerScript.Arrived(); }, 10));
    const float spring = HoleAt(Holes().CorrectHoleIndex()).x;
    EXPECT_NEAR(baker.GetTransform().Position().x, spring, 0.2f);
    run.Seconds(2.5f);
    EXPECT_TRUE(baker.Stopped());
    EXPECT_FLOAT_EQ(neighbour.GetTransform().Position().x, neighbourFrom);
    ASSERT_TRUE(WaitFor([&] { return !neighbour.Stopped(); }, 1)) << "both go on together";
    const float gathering = run.Object("Gathering").GetTransform().Position().x;
    ASSERT_TRUE(WaitFor([&] { return baker.Stopped() && neighbour.Stopped(); }, 10));
    EXPECT_NEAR(baker.GetTransform().Position().x, gathering, 0.2f);
    EXPECT_NEAR(neighbour.GetTransform().Position().x, gathering, 0.2f);
    run.Seconds(4);
    EXPECT_TRUE(baker.Stopped()) << "already where he was sent: he stays";
}

// A poked child makes the hero poke; a child's body hands its animation events up to him.
TEST_F(VillageTest, AChildIsPokedAndHisBodysEventsReachHim) {
    vg::SceneObject& child = run.Object("Child");
    auto* recorder = child.AddComponent<test::MessageRecorder>();
    vg::SceneObject& body = run.World().CreateObject("Child Body");
    body.GetTransform().SetParent(&child, false);
    body.AddComponent<ChildTriggerer>()->TriggerEventInParent("PickUp");
    EXPECT_EQ(recorder->Heard, std::vector<std::string>{"pick up"});
    body.GetComponent<ChildTriggerer>()->TriggerEventInParent("NoOneListens");  // harmless

    child.AddComponent<ChildScript>()->Use();
    run.Frames(2);
    EXPECT_TRUE(
        PlayerCharacter::Find(run.World())->Animator()->GetCurrentState().IsName("PokeMed"));
}

// Without bread the child shrugs the hero off and the way stays shut; the bread opens the hill
// path, and once both stand in the way out the scene moves on.
TEST_F(VillageTest, TheChildLeadsOutOnlyForBread) {
    ChildHelpsScript& child = run.Get<ChildHelpsScript>("Child");
    Edge& hill = run.Get<Edge>("edge.Hill Path");
    FinishScript& exit = run.Get<FinishScript>("Exit");
    run.TapWorld(kChild);
    ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 8));
    run.Seconds(1);
    EXPECT_EQ(Caption(), "village.child_hungry");
    EXPECT_GT(child.PatTime, 0) << "he patted his belly as the hero came close";
    EXPECT_FALSE(child.Fed());
    EXPECT_FALSE(hill.IsActive);
    run.TapWorld({-8.8f, -1.4f});  // up the closed hill path
    run.Seconds(3);
    EXPECT_GT(Hero().GetTransform().Position().x, -7.6f) << "the way is shut";

    FindTheWater();
    TakeTheBread();
    EXPECT_EQ(Caption(), "village.feed_child");
    Select("Bread");
    run.TapWorld(kChild);
    ASSERT_TRUE(WaitFor([&] { return child.Fed(); }, 10));
    EXPECT_TRUE(hill.IsActive);
    EXPECT_FALSE(Items().InInventory("Bread"));
    EXPECT_EQ(Caption(), "village.follow");
    run.Seconds(2.5f);
    EXPECT_FALSE(exit.Finished) << "he leads three seconds later";
    ASSERT_TRUE(WaitFor([&] { return exit.Finished; }, 2));
    // Well before the finish's own wait runs out, both stand in the way out and it fades at once.
    ASSERT_TRUE(WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == kVillage + 1; },
                        exit.TimeToFadeOut / 2))
        << "both reached the way out";
}

// The scene restarted after the spring flowed (inventories are not saved) starts afresh: the
// tools lie by the well again, the holes are dry, and it plays to the end.
TEST_F(VillageTest, ARestartMidwayBlocksNothing) {
    FindTheWater();
    LoadVillage();
    EXPECT_TRUE(run.Object("Twig2").ActiveSelf());
    EXPECT_TRUE(run.Object("Shovel").ActiveSelf());
    for (int i = 0; i < kHoles; ++i)
        EXPECT_FALSE(Spout(i).shoveled || Spout(i).muddy);
    EXPECT_FALSE(run.Get<Edge>("edge.Hill Path").IsActive);
    EXPECT_EQ(Caption(), "village.find_tools");
    FindTheWater();
    TakeTheBread();
    Select("Bread");
    run.TapWorld(kChild);
    ASSERT_TRUE(
        WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == kVillage + 1; }, 30));
}

}  // namespace
}  // namespace veldgrim
