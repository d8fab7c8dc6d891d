// The crypt in the chapter: the rat speared with the broom and shown to the cat, the meat it sat on
// fed to the hungry dog, the masked man's sword taken and both drowned men cut down into the pool;
// the monster that rises for them scares the raven off the trapdoor, and the stairs lead on.
#include <gtest/gtest.h>

#include "tests/game/scenes/crypt/crypt_steps.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

void PlayCrypt(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(
        run, "crypt",
        {"hero", "Broom", "Rat", "Cat/Cat Body", "Hungry Dog", "Masked Man", "MaskedManSword",
         "Drowned Man", "Other Drowned Man", "Bird/Raven", "Bird/Trapdoor", "UI/Story Caption"});
    ASSERT_TRUE(SpearTheRat(run)) << "the rat on the broom";
    ASSERT_TRUE(ShowTheCat(run)) << "the cat runs off with it";
    ASSERT_TRUE(FeedTheDog(run)) << "the dog eats";
    ASSERT_TRUE(UnmaskAndArm(run)) << "the mask falls";
    ASSERT_TRUE(CutDown(run, crypt_at::kDrowned));
    ASSERT_TRUE(CutDown(run, crypt_at::kOtherDrowned));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("Bird/Way On") != nullptr; }, 60 * 8))
        << "the raven flies off";
    run.Seconds(0.5f);
    ExpectRecognisable(run, "crypt_open", {"hero", "Bird/Trapdoor", "Hungry Dog", "Masked Man"});
    ExpectHeard(
        run, {"scene_music", "cave_ambience", "step", "ItemPickUpSound", "RatSound", "CatMeowSound",
              "DogBarkSound", "MaskSound", "WaterSound", "MonsterGrowl2", "BirdFlySound"});
    run.TapWorld(crypt_at::kTrapdoor);
    ASSERT_TRUE(run.WaitForSceneAfter(kCrypt, 30)) << "the stairs lead on";
}

const bool registered = RegisterScenePlayer(kCrypt, &PlayCrypt);

}  // namespace
}  // namespace veldgrim::test
