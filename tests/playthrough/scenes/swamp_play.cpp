// The swamp in the chapter: take the cloud thrower from the stump, drag it onto the swarm over the
// boardwalk, and once the bugs lie on the planks walk over to the signpost.
#include <gtest/gtest.h>

#include "game/scenes/swamp/swamp_story.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kSwamp = 31;

void PlaySwamp(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "swamp",
                       {"hero", "CloudThrower", "Bug 1", "Bug 4", "Medusa", "Fish 1", "Way On",
                        "UI/Story Caption", "UI/InventoryBar"});
    ASSERT_TRUE(Take(run, {-5.5f, -1.8f}, "CloudThrower"));
    run.Drag(IconOf(run, "CloudThrower"), run.ScreenOf({3.4f, -1.5f}), 0.3f);
    auto& story = run.Get<SwampStory>("SwampStory");
    ASSERT_TRUE(run.FramesUntil([&] { return story.SwarmDown(); }, 60 * 10)) << "the swarm shot";
    run.Seconds(0.6f);
    ExpectRecognisable(
        run, "swamp_swarm_down",
        {"hero", "Bug 1", "Bug 4", "Boardwalk", "ScaryFishContainer/AnimatorFish/BigFish"});
    run.TapWorld({6.4f, -2.3f});
    ExpectHeard(run,
                {"scene_music", "forest_ambience", "PickUpSound", "ShootBugsSound", "OutOfWater"});
    ASSERT_TRUE(run.WaitForSceneAfter(kSwamp, 30)) << "the signpost leads on";
}

const bool registered = RegisterScenePlayer(kSwamp, &PlaySwamp);

}  // namespace
}  // namespace veldgrim::test
