// The swamp played on the shipped scene: the swarm bars the boardwalk until the cloud thrower is
// dragged onto it, every bug then falls to the planks and its hum goes quiet, the medusa's reach
// walks the hero back off the pier, the big fish rises for the fallen bugs, and the signpost leads
// to the next scene once the fish has dived.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/river_finish.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/bug_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/swamp/swamp_story.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// Index of the swamp in kSceneList; the placeholder after it gives the signpost a scene 2 to lead
// to.
constexpr int kSwamp = 1;
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/swamp.json",
                                             "scenes/placeholder.json"};
const glm::vec2 kThrower{-5.5f, -1.8f};
const glm::vec2 kSwarm{3.4f, -1.5f};
const glm::vec2 kPierEnd{-1.0f, -0.9f};
const glm::vec2 kSignpost{6.4f, -2.3f};
const std::vector<std::string> kBugs = {"Bug 1", "Bug 2", "Bug 3", "Bug 4"};

class SwampTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GoogleTest builds a new fixture for each test, so every test starts from a freshly
        // loaded swamp with the swarm still up.
        run.Load(test::GameScene("swamp.json"), kSceneList, kSwamp);
        run.Frames(2);
    }

    Inventory& Items() { return run.Get<Inventory>("UI"); }
    // Hidden until the swarm is down, so looked up among the inactive objects too.
    vg::SceneObject& BigFish() {
        // Throws rather than asserts, because GoogleTest's ASSERT macros only work in functions
        // that return void.
        for (vg::SceneObject* object : run.World().AllObjects())
            if (object->Name() == "BigFish") return *object;
        throw std::runtime_error("no BigFish");
    }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    float HeroX() { return Hero().GetTransform().Position().x; }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        // Seconds become a frame limit at 60 a second: the 12 seconds in WalkTo allow 720 frames.
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    // Returns once the hero rests, wherever that is; reaching `at` is not checked, so a test can
    // send him somewhere he cannot get to.
    void WalkTo(glm::vec2 at) {
        // Keeps this tap more than half a second after an earlier one, since the hero ignores a
        // second tap that comes sooner.
        run.Seconds(0.6f);
        run.TapWorld(at);
        // Time to set off; without it Stopped could still hold from before the tap and end the
        // wait at once.
        run.Seconds(0.3f);
        ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 12));
    }
    void TakeThrower() {
        run.TapWorld(kThrower);
        ASSERT_TRUE(WaitFor([&] { return Items().InInventory(BugScript::kThrower); }, 8));
        // Lets the pick-up settle before the next tap, which ShootSwarm sends without a pause of
        // its own.
        run.Seconds(1.5f);
    }
    // Needs the thrower in the inventory, so TakeThrower comes first; otherwise nothing is
    // selected and the name check ends the helper. It returns on the frame the swarm is found
    // down, which later waits count from.
    void ShootSwarm() {
        for (const ItemInstance& held : Items().Items)
            if (held.Def.Name == BugScript::kThrower) held.InvInput->SetSelect(true);
        run.Frames(2);
        ASSERT_EQ(Items().SelectedItemName(), BugScript::kThrower);
        run.TapWorld(kSwarm);
        ASSERT_TRUE(WaitFor([&] { return run.Get<SwampStory>("SwampStory").SwarmDown(); }, 10))
            << "every bug down";
    }

    PuzzleWorld run;
};

TEST_F(SwampTest, TheSwarmBarsTheBoardwalkUntilTheThrowerIsUsed) {
    EXPECT_EQ(Caption(), "swamp.goal");
    WalkTo({6.5f, -4.0f});
    // He was sent to x 6.5, beyond the swarm at 3.4, yet has to come to rest left of 2.
    EXPECT_LT(HeroX(), 2.0f) << "the swarm holds him on this side";
    run.Seconds(1);
    run.TapWorld(kSwarm);
    // The checks below expect nothing to happen, so the scene gets three seconds in which a bug
    // could have started to fall.
    run.Seconds(3);
    for (const std::string& name : kBugs)
        EXPECT_FALSE(run.Get<BugScript>(name).Falling()) << name << ": nothing was fired";
    EXPECT_FALSE(run.Get<SwampStory>("SwampStory").SwarmDown());
}

TEST_F(SwampTest, TheThrowerBringsEveryBugDownAndOpensTheWay) {
    TakeThrower();
    EXPECT_EQ(Caption(), "swamp.aim");
    // Shows that the hum is on beforehand, so finding it disabled later proves a change.
    ASSERT_TRUE(run.Get<vg::AudioSource>("Bug Hum").Enabled());
    ShootSwarm();
    EXPECT_FALSE(Items().InInventory(BugScript::kThrower)) << "the thrower is used up";
    for (const std::string& name : kBugs) {
        auto& bug = run.Get<BugScript>(name);
        // Each bug is measured against its own landing height, and the match is exact to float
        // rounding: a bug still just above the planks fails.
        EXPECT_FLOAT_EQ(bug.GetTransform().Position().y, bug.DestY) << name << " on the planks";
    }
    EXPECT_FALSE(run.Get<vg::AudioSource>("Bug Hum").Enabled()) << "the last bug down goes quiet";
    EXPECT_TRUE(run.Get<Edge>("edge.Boardwalk").IsActive);
    EXPECT_EQ(Caption(), "swamp.free");

    run.Seconds(1.5f);
    run.TapWorld(kSignpost);
    // Scene 2 is the closing placeholder. The 30 seconds cover both the walk to the signpost and
    // the fish's dive, as the finish needs the two.
    ASSERT_TRUE(WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == kSwamp + 1; }, 30))
        << "the signpost leads on";
}

// The signpost's finish waits for both: the hero there and the big fish dived, in either order.
void SignpostWaitsForTheHeroAndTheFish(
    PuzzleWorld& run, vg::SceneObject& body, bool heroFirst,
    const std::function<bool(const std::function<bool()>&)>& wait) {
    // Calling Use on `way` stands in for the hero's arrival, so the order of the two events is set
    // by the test and not by how long he walks.
    auto& way = run.Get<FinishScriptFloat>("Way On");
    auto& finish = run.Get<FinishScript>("FinishTrue");
    run.Seconds(0.6f);
    EXPECT_TRUE(body.ActiveSelf()) << "the fish rises for the fallen bugs";
    // Must still be false here, or the hero-first case would not test any waiting.
    EXPECT_FALSE(way.fishready);
    if (heroFirst) {
        way.Use();
        run.Seconds(0.5f);
        EXPECT_FALSE(finish.Finished) << "he waits for the fish to dive";
    }
    ASSERT_TRUE(wait([&] { return way.fishready; })) << "the fish dived";
    run.Frames(2);
    // With the hero first, the dive alone completes the finish without a second Use; with the fish
    // first, the dive alone must not.
    EXPECT_EQ(finish.Finished, heroFirst);
    if (!heroFirst) {
        way.Use();
        run.Frames(2);
        EXPECT_TRUE(finish.Finished);
    }
}

TEST_F(SwampTest, TheBigFishStaysHiddenWhileTheSwarmHangs) {
    // Long enough for a fish that rose without fallen bugs to show up.
    run.Seconds(4);
    EXPECT_FALSE(BigFish().ActiveSelf());
    EXPECT_FALSE(run.Get<FinishScriptFloat>("Way On").fishready);
}

TEST_F(SwampTest, TheHeroAtTheSignpostWaitsForTheBigFishToDive) {
    TakeThrower();
    ShootSwarm();
    SignpostWaitsForTheHeroAndTheFish(run, BigFish(), true,
                                      [&](const auto& done) { return WaitFor(done, 5); });
}

TEST_F(SwampTest, AfterTheBigFishDivedTheSignpostLeadsOnAtOnce) {
    TakeThrower();
    ShootSwarm();
    SignpostWaitsForTheHeroAndTheFish(run, BigFish(), false,
                                      [&](const auto& done) { return WaitFor(done, 5); });
}

TEST_F(SwampTest, TheMedusaWalksTheHeroBackOffThePier) {
    run.Seconds(0.6f);
    run.TapWorld(kPierEnd);
    // Polled on each frame while he walks, since the sound may be over by the time he stops.
    ASSERT_TRUE(WaitFor([&] { return run.Get<vg::AudioSource>("MedusaSound").IsPlaying(); }, 6))
        << "her sting is heard";
    ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 8));
    const glm::vec3 at = Hero().GetTransform().Position();
    EXPECT_LT(at.y, -2.9f) << "back on the shore, not at the pier's end";
    // The tolerance accepts x from -2.1 to -1.9, which rules out the pier's end at -1.
    EXPECT_NEAR(at.x, -2.0f, 0.1f) << "at the west safe point, the nearer one";
}

}  // namespace
}  // namespace veldgrim
