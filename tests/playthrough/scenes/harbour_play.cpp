// The harbour in the chapter: the coins off the mooring post, the sword hilt from the captain, the
// hilt dragged to the lady's shackle frees her, and both coins paid into the fare crate send her
// aboard; the scene ends as she steps onto the ship.
#include <gtest/gtest.h>

#include "game/scenes/harbour/harbour_fare_crate.hpp"
#include "game/scenes/harbour/harbour_shackle.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {

namespace {

constexpr int kHarbour = 34;

void PlayHarbour(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "harbour",
                       {"hero", "Captain", "Lady Spot/Lady", "Shackle", "Fare Crate", "Coins",
                        "Witch Contraption", "Tentacles", "Stairs", "Gull", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {1.3f, 0.5f}, "CoinFennick")) << "the coins on the post";
    ASSERT_TRUE(Take(run, {-6.4f, -1.0f}, "SwordHandle")) << "the captain hands over the hilt";
    run.Seconds(1);
    ExpectRecognisable(run, "harbour_risen",
                       {"Witch Contraption", "Witch Contraption/Broom", "Fox Spot/Fennick"});

    run.Drag(IconOf(run, "SwordHandle"), run.ScreenOf({-1.05f, -1.05f}), 0.3f);
    auto& shackle = run.Get<HarbourShackle>("Shackle");
    ASSERT_TRUE(run.FramesUntil([&] { return shackle.Opened(); }, 60 * 10)) << "the lady is free";
    run.Seconds(1.5f);

    run.TapWorld({-4.2f, -1.8f});
    auto& crate = run.Get<HarbourFareCrate>("Fare Crate");
    ASSERT_TRUE(run.FramesUntil([&] { return crate.Paid(); }, 60 * 10)) << "her fare is paid";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "harbour_boarding", {"hero", "Lady Spot/Lady", "Captain"});
    ExpectHeard(run, {"scene_music", "harbour_ambience", "step", "SwordHiltSound", "TentacleLash",
                      "OutOfWater"});
    ASSERT_TRUE(run.WaitForSceneAfter(kHarbour, 30)) << "the lady went aboard";
}

const bool registered = RegisterScenePlayer(kHarbour, &PlayHarbour);

}  // namespace
}  // namespace veldgrim::test
