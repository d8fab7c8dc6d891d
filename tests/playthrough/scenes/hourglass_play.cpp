// The hourglass hall in the chapter: the clamped hourglass refuses a tap, the lever on the wall
// frees it, a tap turns it over, and when its sand has run the doors swing open on the way on.
#include <gtest/gtest.h>

#include "game/scenes/characters/story_caption.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kHall = 27;
const glm::vec2 kLever{-6.0f, -1.2f}, kHourglass{-1.0f, -1.0f}, kWayOn{7.9f, -1.3f};

void PlayHourglassHall(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "hourglass",
                       {"hero", "Lever", "Clamped Hourglass", "Closed Doors", "UI/Story Caption"});
    auto& caption = run.Get<StoryCaption>("UI/Story Caption/Label");
    EXPECT_EQ(caption.Term, "hourglass.lever");
    auto* feedback = FeedbackCaption::Find(run.World());
    ASSERT_NE(feedback, nullptr);
    run.TapWorld(kHourglass);
    EXPECT_TRUE(
        run.FramesUntil([&] { return feedback->ShownTerm() == "refusal.hourglass"; }, 60 * 6))
        << "the clamp holds it, and the player is told";
    run.Seconds(1);

    run.TapWorld(kLever);
    ASSERT_TRUE(run.FramesUntil([&] { return run.Find("Hourglass")->ActiveSelf(); }, 60 * 10))
        << "the lever pulled frees the hourglass";
    run.Seconds(1);
    EXPECT_EQ(caption.Term, "hourglass.turn");
    ExpectRecognisable(run, "hourglass_freed", {"hero", "Lever", "Hourglass", "UI/Story Caption"});

    auto& doorway = run.Get<Edge>("edge.Doorway");
    run.TapWorld(kHourglass);
    ASSERT_TRUE(run.FramesUntil([&] { return doorway.IsActive; }, 60 * 12))
        << "the turned hourglass's sand runs through and the doors open";
    run.Seconds(1.5f);
    EXPECT_EQ(caption.Term, "hourglass.doors");
    ExpectRecognisable(run, "hourglass_doors", {"hero", "Hourglass", "Open Doors", "Way On"});
    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "LeverSound", "ChainSound",
                      "MechanismSound", "DoorSound"});
    run.TapWorld(kWayOn);
    ASSERT_TRUE(run.WaitForSceneAfter(kHall, 40)) << "through the doors";
}

const bool registered = RegisterScenePlayer(kHall, &PlayHourglassHall);

}  // namespace
}  // namespace veldgrim::test
