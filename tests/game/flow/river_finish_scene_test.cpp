/*
 * Plays the river scene, where the hero builds a raft, boards it and floats to the finish.
 * RiverRun loads the scene and hands out its inventory and building spot; each test then sets the
 * flags the scene would reach through play, runs frames and checks the hero, the colliders and the
 * sounds. The three tests follow the stages in order, but each begins in a fresh world.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/river_finish.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/flow/flow_test_components.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;

// Members are reached by name through the world on each call, so no reference is kept across the
// scene change in the constructor.
struct RiverRun {
    FlowWorld run;
    RiverRun() {
        run.Start(0);
        run.Frames(1);
        std::string error;
        // The river is loaded by its file and not through the scene list, so it gets -1 in place
        // of an index. It replaces scene 0, which Start() has just opened.
        EXPECT_TRUE(run.World().Scenes().LoadSceneFile(test::FlowFixtures() / "scenes/river.json",
                                                       -1, &error))
            << error;
        run.Frames(1);
    }
    Inventory& Items() { return run.Get<Inventory>("Inventory"); }
    ScenePart& Spot() { return run.Get<ScenePart>("ScenePart"); }
    bool HeroTriggered(const char* trigger) {
        return run.Get<vg::Animator>("Body").GetBool(trigger);
    }
};

TEST(RiverFinishSceneTest, TheSpotTakesTheHammerOnlyOnceTheRaftIsReady) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "raft ready" : "raft not ready");
        RiverRun river;
        EXPECT_FALSE(river.Spot().IsActive()) << "no hammer";
        river.Items().AddItem("Hammer");
        river.Items().AddItem("Halberd");
        // The tools alone make the spot active; whether the raft is ready is decided in Use().
        // That is why both cases pass this point and differ only below.
        EXPECT_TRUE(river.Spot().IsActive());
        river.run.Get<DryfowanieSceneLogic>("River Logic").IsRaftReadyForConstruct = ready;

        river.Spot().Use();
        EXPECT_EQ(river.HeroTriggered("UseHammer"), ready);
        // A refused use must cost nothing: both tools stay in the inventory and the spot keeps its
        // collider, so the hero can try again. A successful one takes both tools and closes the
        // spot.
        EXPECT_EQ(river.Items().InInventory("Hammer"), !ready);
        EXPECT_EQ(river.Items().InInventory("Halberd"), !ready);
        EXPECT_EQ(river.run.Get<vg::BoxCollider2D>("ScenePart").Enabled(), !ready);
        auto& sound = river.run.Get<vg::AudioSource>("HammerTheNailsSound");
        // Two seconds are 120 frames: at 110 the sound must still be silent, at 125 it has
        // started.
        river.run.Frames(110);
        EXPECT_FALSE(sound.IsPlaying());
        river.run.Frames(15);
        EXPECT_EQ(sound.IsPlaying(), ready) << "the nails sound two seconds later";
    }
}

TEST(RiverFinishSceneTest, WithTheOarTheHeroBoardsTheAssembledRaft) {
    RiverRun river;
    ScenePart& spot = river.Spot();
    // The finished construction is set directly, without playing the hammer steps.
    spot.raftpiecesready = 5;
    spot.readytoswim = false;
    river.run.Frames(2);
    vg::World& world = river.run.World();
    vg::SceneObject* base = world.Find("RaftPiece1");
    EXPECT_EQ(world.Find("RaftPiece2")->GetTransform().Parent(), base) << "joined to the first";
    EXPECT_FALSE(river.run.Get<vg::BoxCollider2D>("ScenePart").Enabled());
    EXPECT_TRUE(base->GetComponent<vg::Animator>()->Enabled()) << "still floating without oar";

    river.Items().AddItem("Oar");
    river.run.Frames(2);
    // The floating animation has to stop once boarding begins, and the edge to the raft opens in
    // the same two frames. Free movement comes only after the edge's delay, so it is still off
    // here.
    EXPECT_FALSE(base->GetComponent<vg::Animator>()->Enabled());
    EXPECT_TRUE(river.run.Get<Edge>("Edge 15").IsActive);
    EXPECT_TRUE(spot.DestroyMe);
    PathMover& mover = river.run.Get<PathMover>("Player");
    EXPECT_FALSE(mover.FreeMovement);

    river.run.Frames(60);  // the edge delay of one second
    EXPECT_TRUE(mover.FreeMovement);
    EXPECT_FALSE(mover.TurnLeftRightEnabled);
    vg::SceneObject* raft = nullptr;
    // Boarding moves the raft under the hero in the hierarchy, so it is searched among the hero's
    // direct children.
    for (vg::SceneObject* child : world.Find("Player")->GetTransform().Children())
        if (child->Name() == "RaftBase") raft = child;
    EXPECT_NE(raft, nullptr) << "the raft goes with the hero";

    // With the 62 frames already run since the oar was added this makes 252, or 4.2 seconds, just
    // past the four after which the spot is removed.
    river.run.Frames(60 * 3 + 10);  // four seconds after boarding began
    EXPECT_EQ(world.Find("ScenePart"), nullptr);
}

TEST(RiverFinishSceneTest, TheFloatingFinishWaitsForTheFishAndTheHeroOutOfTheWater) {
    struct Case {
        bool fishready;
        bool underWater;
        bool finishes;
    };
    // Each condition is left unmet once, then both are met. The pair of no fish and out of the
    // water is not tried.
    for (const Case& c :
         {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(std::string(c.fishready ? "fish ready" : "no fish") +
                     (c.underWater ? ", under water" : ", out of the water"));
        RiverRun river;
        auto& finish = river.run.Get<FinishScriptFloat>("Float Finish");
        finish.fishready = c.fishready;
        river.run.Get<test::FakeWaterScript>("Water").underWater = c.underWater;
        river.run.Frames(2);
        EXPECT_EQ(finish.Finished, c.finishes);
        // The floating finish passes its end on to the ordinary FinishScript, starts the fish's
        // ending and switches the hero's mover off; none of this may happen while it waits.
        EXPECT_EQ(river.run.Get<FinishScript>("FinishTrue").Finished, c.finishes);
        EXPECT_EQ(river.run.Get<vg::Animator>("Fish Finish").GetBool("End"), c.finishes);
        EXPECT_EQ(river.run.Get<PathMover>("Player").Enabled(), !c.finishes);
    }
}

}  // namespace
}  // namespace veldgrim
