/*
 * Plays the river scene in a simulated world and checks the raft puzzle from the first hooked
 * piece to the next scene being loaded. Some tests hand a fresh copy of an element straight to
 * GrabElement and so skip the river's own spawning, while the spawn-order and playthrough tests
 * let the scene run by itself. The raft, the inventory and the log of spawned pieces carry state
 * forward, so tests with several cases build a new world for each. Pulls, shakes and swings take
 * time, and the waits between the steps are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/river_finish.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/scenes/raft_element.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/triggers/track_sensors.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The river is loaded at index 1. The entry after it gives the finish somewhere to go, which is
// why the last test expects scene index 2.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/river.json",
                                             "scenes/placeholder.json"};

DryfowanieSceneLogic& LogicOf(PuzzleWorld& world) {
    return world.Get<DryfowanieSceneLogic>("DryfowanieSceneLogic");
}

// A drifting copy of element `index`, placed at `x` on the river.
RaftElement& Drifting(PuzzleWorld& world, int index, float x = 0.0f) {
    // ElementList holds the templates, so a copy is hooked and the template stays usable for the
    // next one. An index outside the list throws through at().
    vg::SceneObject& copy =
        world.World().Instantiate(LogicOf(world).ElementList.at(index)->Object());
    // The swing tests put the halberd's hit area at this same height of -1.6, so there only x
    // decides whether the two meet.
    copy.GetTransform().SetPosition({x, -1.6f, 0.0f});
    copy.SetActive(true);
    return *copy.GetComponent<RaftElement>();
}

// Hooks a fresh copy of element `index` and lets the pull finish.
void Hook(PuzzleWorld& world, int index) {
    LogicOf(world).GrabElement(Drifting(world, index));
    world.Seconds(1.7f);
}

// Keeps the order of PiecesOnRaft, so comparing with a list such as {1, 2} checks the order of
// building as well as the contents.
std::vector<int> OnRaft(DryfowanieSceneLogic& logic) {
    std::vector<int> indices;
    for (RaftElement* piece : logic.PiecesOnRaft())
        indices.push_back(piece->Index);
    return indices;
}

class RiverSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(run); }
    // Static and taking its world as an argument, so that a test with several cases can prepare
    // worlds of its own besides the fixture's.
    static void Start(PuzzleWorld& world, unsigned seed = 11) {
        // Seeded before the scene loads, so that random draws made during loading or in the first
        // frame already repeat from run to run.
        world.World().App().Seed(seed);
        world.Load(test::GameScene("river.json"), kSceneList, 1);
        world.Frames(1);
    }

    DryfowanieSceneLogic& Logic() { return LogicOf(run); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    // The qualified call is needed here and in the next two wrappers: inside the class the
    // member's name hides the free function of the same name.
    RaftElement& Drifting(int index) { return veldgrim::Drifting(run, index); }
    void Hook(int index) { veldgrim::Hook(run, index); }
    std::vector<int> OnRaft() { return veldgrim::OnRaft(Logic()); }
    // Element indices start at 0, the chest, so -1 cannot be mistaken for a wanted element.
    int Wanted() { return Logic().CurrentRaftElement() ? Logic().CurrentRaftElement()->Index : -1; }

    PuzzleWorld run;
};

// The wanted slot shows as a faint outline of alpha 0.4. The wait comes first because the alphas
// are checked as settled values.
TEST_F(RiverSceneTest, StartsWithEveryOutlineHiddenButTheFirstPiece) {
    run.Seconds(1.2f);
    EXPECT_EQ(Wanted(), 1);
    for (const auto& slot : Logic().BasicRaftElementList) {
        const float alpha = slot->sprite->Color.a;
        EXPECT_NEAR(alpha, slot->Index == 1 ? 0.4f : 0.0f, 1e-3f) << "slot " << slot->Index;
    }
}

TEST_F(RiverSceneTest, HookingTheSameElementTwiceHandlesItOnce) {
    RaftElement& piece = Drifting(1);
    // Both calls come before any frame runs, so the second reaches a piece whose pull has only
    // just begun. Counting it twice would show in the list or in the next wanted index.
    Logic().GrabElement(piece);
    Logic().GrabElement(piece);
    run.Seconds(1.7f);
    EXPECT_EQ(OnRaft(), std::vector<int>{1});
    EXPECT_EQ(Wanted(), 2);
}

// With pieces 1 and 2 on the raft, a wrong hook leaves {1} and makes 2 wanted again; an empty raft
// has nothing to lose and still wants 1. After all four pieces the hook takes 4 off, yet the raft
// stays ready for building and the spot's collider stays enabled.
TEST_F(RiverSceneTest, WrongHooksShakeTheRaftAndTakeTheLastPieceOff) {
    struct Case {
        std::vector<int> before;  // pieces hooked first, in order
        std::vector<int> after;   // on the raft after the wrong hook
        int wanted;
    };
    for (const Case& c :
         {Case{{}, {}, 1}, Case{{1, 2}, {1}, 2}, Case{{1, 2, 3, 4}, {1, 2, 3}, 4}}) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        PuzzleWorld fresh;
        Start(fresh);
        auto& logic = fresh.Get<DryfowanieSceneLogic>("DryfowanieSceneLogic");
        // Each pull runs to its end before the next hook, because the raft accepts pieces only in
        // their order and the next one must already be wanted.
        auto hook = [&](int index) {
            vg::SceneObject& copy =
                fresh.World().Instantiate(logic.ElementList.at(index)->Object());
            copy.GetTransform().SetPosition({0, -1.6f, 0});
            copy.SetActive(true);
            logic.GrabElement(*copy.GetComponent<RaftElement>());
            fresh.Seconds(1.7f);
            return &copy;
        };
        for (int index : c.before)
            hook(index);
        // Remembered before the wrong hook, since the piece is no longer in the list afterwards.
        // It stays null for the empty raft, which skips the drift check below.
        RaftElement* last = logic.PiecesOnRaft().empty() ? nullptr : logic.PiecesOnRaft().back();
        const glm::vec3 raftAt = fresh.Object("Raft").GetTransform().Position();

        veldgrim::Hook(fresh, 5);  // the log: never a raft piece
        // The 1.7 s inside Hook must be long enough for the pull to end and short enough for the
        // shake to be still going. A change to either duration can break this line.
        EXPECT_NE(fresh.Object("Raft").GetTransform().Position(), raftAt);  // shaking
        fresh.Seconds(1.0f);
        // Compared exactly, so the shake has to put the raft back on its stored position and not
        // merely close to it.
        EXPECT_EQ(fresh.Object("Raft").GetTransform().Position(), raftAt);  // back at rest

        EXPECT_EQ(veldgrim::OnRaft(logic), c.after);
        ASSERT_NE(logic.CurrentRaftElement(), nullptr);
        EXPECT_EQ(logic.CurrentRaftElement()->Index, c.wanted);
        if (last) {
            // The piece taken off drifts away to the right, off the raft.
            EXPECT_EQ(last->GetTransform().Parent(), nullptr);
            const float x = last->GetTransform().Position().x;
            fresh.Seconds(1.0f);
            EXPECT_GT(last->GetTransform().Position().x, x);
        }
        const bool complete = c.before.size() == 4;
        EXPECT_EQ(logic.IsRaftReadyForConstruct, complete);
        EXPECT_EQ(fresh.Get<vg::BoxCollider2D>("ScenePart").Enabled(), complete);
    }
}

// Spawns are recognised by looking for raft elements not seen before, after every single frame, so
// the list keeps the order in which they appeared.
TEST_F(RiverSceneTest, EveryFifthSpawnRedrawsTheOrderWithTheWantedPieceAndTheChestFirst) {
    std::vector<int> spawned;
    // By reference: a new copy may take the place in memory of one already gone.
    std::vector<vg::Ref<RaftElement>> known(Logic().ElementList);
    auto isKnown = [&](const RaftElement* e) {
        return std::any_of(known.begin(), known.end(), [e](const auto& k) { return k.Get() == e; });
    };
    for (int frame = 0; frame < 60 * 70; ++frame) {
        run.Frames(1);
        for (RaftElement* e : run.World().FindObjectsOfType<RaftElement>()) {
            if (isKnown(e) || e->GetTransform().Parent()) continue;  // templates and slots
            bool slot = false;
            // The outlines on the raft carry the same component as the drifting pieces, so they
            // are told apart by comparing pointers with the slot list.
            for (const auto& s : Logic().BasicRaftElementList)
                slot = slot || s.Get() == e;
            if (slot) continue;
            // Remembering the copy makes sure it is counted once, although it is found again in
            // each later frame of its drift.
            known.emplace_back(e);
            spawned.push_back(e->Index);
        }
    }
    ASSERT_GE(spawned.size(), 12u);
    const std::set<int> firstBatch(spawned.begin(), spawned.begin() + 5);
    EXPECT_EQ(firstBatch.size(), 5u);  // random, each element once
    // Piece 1 is wanted throughout (nothing is hooked), the chest still drifts.
    for (size_t batch : {5u, 10u}) {
        // The batches start at positions 5 and 10 counted from zero, which are the sixth and the
        // eleventh spawn.
        EXPECT_EQ(spawned[batch], 1) << "spawn " << batch + 1;
        EXPECT_EQ(spawned[batch + 1], 0) << "spawn " << batch + 2;
        const std::set<int> rest(spawned.begin() + batch, spawned.begin() + batch + 5);
        EXPECT_EQ(rest.size(), 5u);
    }
}

TEST_F(RiverSceneTest, ElementsAreHookableOnlyBetweenTheMarks) {
    struct Case {
        const char* what;
        float from, to;  // drift, in small steps, from one x to another
        float swingAt;   // where the halberd's hit area swings
        bool hooked;
    };
    // The second case has equal ends, so the loop below does not run and the piece appears at 0
    // without crossing a mark. The third is swung at exactly where it stands, x 6, and still must
    // not be hooked.
    for (const Case& c : {Case{"past the first mark", -6, 0, 0, true},
                          Case{"placed inside without passing the mark", 0, 0, 0, false},
                          Case{"past both marks", -6, 6, 6, false}}) {
        SCOPED_TRACE(c.what);
        PuzzleWorld fresh;
        Start(fresh);
        auto& logic = LogicOf(fresh);
        // Element 1 is the piece a new raft wants first, so a successful hook shows up as one
        // piece on the raft.
        vg::SceneObject& copy = veldgrim::Drifting(fresh, 1, c.from).Object();
        // A frame follows each step of 0.05 so that the marks can notice the piece passing; from
        // -6 to 0 that is about 120 frames. One jump to the end would not be a crossing.
        for (float x = c.from; x < c.to; x += 0.05f) {
            copy.GetTransform().SetPosition({x, -1.6f, 0});
            fresh.Frames(1);
        }
        // Adding 0.05 repeatedly does not land exactly on the end, so the final position is set
        // outright.
        copy.GetTransform().SetPosition({c.to, -1.6f, 0});
        fresh.Frames(2);
        // The hit area is moved before the swing starts, because it is switched on for only a
        // short time.
        fresh.Object("SwordHilt").GetTransform().SetPosition({c.swingAt, -1.6f, 0});
        logic.DetectHelbardCollision();
        // Covers the 0.25 s swing and the 1.7 s that the other tests allow for a pull, 1.95 s
        // together.
        fresh.Seconds(2.0f);
        EXPECT_EQ(logic.PiecesOnRaft().size(), c.hooked ? 1u : 0u);
        EXPECT_FALSE(fresh.Get<vg::BoxCollider2D>("SwordHilt").Enabled());  // 0.25 s swing
    }
}

TEST_F(RiverSceneTest, TheHerosDragEventSwingsTheHalberd) {
    // The script sits on an object unrelated to the hero, so the scene must react to the event
    // itself, whichever object raises it.
    vg::SceneObject& dragger = run.World().CreateObject("Dragger");
    auto* drag = dragger.AddComponent<PlayerDragScript>();
    ASSERT_NE(drag, nullptr);
    drag->DragsThings();
    EXPECT_TRUE(run.Get<vg::BoxCollider2D>("SwordHilt").Enabled());
    run.Seconds(0.3f);
    EXPECT_FALSE(run.Get<vg::BoxCollider2D>("SwordHilt").Enabled());
}

TEST_F(RiverSceneTest, TheOarStartsPaddlingOnlyOnABuiltRaft) {
    auto& hero = run.Get<PathMover>("Player");
    vg::SceneObject& container = run.Object("Raft/RaftContainer");
    // The oar is already in the inventory before the raft exists. The same oar has to take effect
    // later, after ConstructRaft, without being added again.
    Items().AddItem("Oar");
    run.Frames(3);
    EXPECT_FALSE(Logic().HasOar());
    EXPECT_FALSE(hero.FreeMovement);
    EXPECT_FALSE(run.Get<ClickableItem>("Raft/Knife").IsActive);

    for (int index : {1, 2, 3, 4})
        Hook(index);
    // Called directly, which leaves out the hammer and the building animation; those are covered
    // by the building spot's test.
    Logic().ConstructRaft();
    run.Frames(1);
    EXPECT_TRUE(Logic().HasOar());
    EXPECT_TRUE(hero.FreeMovement);
    EXPECT_FALSE(hero.TurnLeftRightEnabled);
    // The raft's container becomes a child of the hero, so from here on it moves along with him.
    EXPECT_EQ(container.GetTransform().Parent(), &run.Object("Player"));
    EXPECT_TRUE(run.Get<vg::PolygonCollider2D>("FreeMovementCollider").Enabled());
    EXPECT_TRUE(run.Get<ClickableItem>("Raft/Knife").IsActive);
}

TEST_F(RiverSceneTest, TheHookedChestGivesTheHammer) {
    Hook(0);
    EXPECT_TRUE(Logic().IsChestCollected());
    run.Frames(1);
    vg::SceneObject* chest = nullptr;
    // The hooked object is a copy, so it is looked up by name among the pickups in the scene
    // instead of through the template.
    for (auto* pickup : run.World().FindObjectsOfType<BasicPickupItemScript>())
        if (pickup->Object().Name() == "Chest") chest = &pickup->Object();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetComponent<RaftElement>(), nullptr);
    EXPECT_FALSE(chest->GetComponent<ClickableItem>()->SkipGoTo);
    const auto& pickup = *chest->GetComponent<BasicPickupItemScript>();
    EXPECT_EQ(pickup.ItemsToGet, std::vector<std::string>{"Hammer"});
    EXPECT_TRUE(pickup.justanim && pickup.TakesFewItems && pickup.oneuse && pickup.PlaysSound);
    EXPECT_EQ(pickup.animtype, "PickLow");
    EXPECT_EQ(pickup.SoundToPlay, "ItemGrabSound");
}

TEST_F(RiverSceneTest, TheBuildingSpotAsksThisSceneWhetherTheRaftIsReady) {
    auto& spot = run.Get<ScenePart>("ScenePart");
    Items().AddItem("Hammer");
    run.Frames(1);
    spot.Use();  // three pieces short: nothing happens
    EXPECT_TRUE(Items().InInventory("Hammer"));
    for (int index : {1, 2, 3, 4})
        Hook(index);
    // Use is called directly and would not show a disabled collider, so the collider is checked
    // separately.
    ASSERT_TRUE(run.Get<vg::BoxCollider2D>("ScenePart").Enabled());
    spot.Use();
    // The hammer leaves the inventory as soon as the spot is used, well before the raft is built.
    EXPECT_FALSE(Items().InInventory("Hammer"));
    // The hero hammers; his blow starts the spot's building animation, whose end builds the raft.
    run.Seconds(1.0f);
    EXPECT_FALSE(Logic().IsRaftConstructed()) << "built before the hammer fell";
    run.Seconds(2.5f);
    EXPECT_TRUE(Logic().IsRaftConstructed());
}

// Played as a player would: take the halberd, hook what the raft wants (and the chest) as it
// passes in front of the hero, take the hammer, build, take the oar, paddle to the knife.
TEST_F(RiverSceneTest, PlayedToTheFinishItLoadsTheNextScene) {
    // FramesUntil gives the number of frames it ran, so a result below the limit means the
    // condition was met in time.
    const auto waitFor = [&](auto done, int limit) { return run.FramesUntil(done, limit) < limit; };
    run.TapWorld({-7.0f, 0.3f});
    ASSERT_TRUE(waitFor([&] { return Items().InInventory("Halberd"); }, 900));
    run.Seconds(1.5f);  // the icon's pop-in
    // Having the halberd in the inventory is not enough to swing it; it must also be selected,
    // which HasItem confirms two frames later.
    for (const ItemInstance& item : Items().Items)
        if (item.Def.Name == "Halberd") item.InvInput->SetSelect(true);
    run.Frames(2);
    ASSERT_TRUE(Items().HasItem("Halberd"));

    int taps = 0;
    for (int frame = 0;
         frame < 60 * 240 && !(Logic().IsRaftReadyForConstruct && Logic().IsChestCollected());
         ++frame) {
        run.Frames(1);
        for (RaftElement* e : run.World().FindObjectsOfType<RaftElement>()) {
            if (e->GetTransform().Parent() || !e->Collider2d || !e->Collider2d->Enabled()) continue;
            // A wrong hook would take a piece off again, so only the wanted piece is tapped, and
            // the chest until it is collected. Once the raft is ready no more pieces are tapped.
            const bool wanted = e->IsChest
                                    ? !Logic().IsChestCollected()
                                    : e->Index == Wanted() && !Logic().IsRaftReadyForConstruct;
            const float x = e->GetTransform().Position().x;
            // The piece must have passed the first mark and be within the narrow strip in front of
            // the hero, so that it is still there when the swing lands.
            if (!wanted || !e->IsReachable() || x < -0.8f || x > -0.2f) continue;
            run.TapWorld(glm::vec2(e->GetTransform().Position()));
            run.Seconds(0.6f);  // the swing, and the hero's pause between taps
            ++taps;
            // The tap and the wait have moved the world on, so the rest of the list found above is
            // out of date and a new search is made.
            break;
        }
    }
    ASSERT_TRUE(Logic().IsRaftReadyForConstruct);
    ASSERT_TRUE(Logic().IsChestCollected());
    // Four pieces and the chest need at least one tap each; a missed swing adds to the count
    // without failing the test.
    EXPECT_GE(taps, 5);

    run.Seconds(2.0f);  // the chest reaches the bank
    run.TapWorld({-3.0f, 0.2f});
    ASSERT_TRUE(waitFor([&] { return Items().InInventory("Hammer"); }, 900));
    run.Seconds(2.0f);  // the hero's pick-up
    run.TapWorld({0.5f, -0.3f});
    ASSERT_TRUE(waitFor([&] { return Logic().IsRaftConstructed(); }, 900));
    EXPECT_FALSE(Items().InInventory("Hammer"));
    EXPECT_FALSE(Items().InInventory("Halberd"));

    run.Seconds(2.0f);
    run.TapWorld({-2.0f, 0.3f});
    ASSERT_TRUE(waitFor([&] { return Logic().HasOar(); }, 900));
    run.Seconds(2.0f);
    run.TapWorld({2.8f, -0.2f});
    ASSERT_TRUE(waitFor([&] { return run.Get<FinishScript>("Exit").Finished; }, 900));
    ASSERT_TRUE(waitFor([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 1200));
    // The next scene can be active while the loader is still at work, so it is given time to
    // finish before the saved progress is read.
    run.FramesUntil([] { return !SceneLoader::Instance()->IsLoading(); }, 900);
    const auto progress = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->LastVisitedScene, 2);
}

}  // namespace
}  // namespace veldgrim
