// The vision chamber in the chapter: the moon in the window tapped, the dusty crystal ball tapped,
// the vision of the pond ahead watched (a tap cuts its pause short), and the way the vision opens
// where the door stood.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "game/core/achievement.hpp"
#include "game/puzzles/vision/vision_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kVisionChamber = 30;
constexpr int kSecond = 60;

void PlayVisionChamber(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(run, "vision_chamber",
                       {"hero", "Crystal Ball", "Crystal Ball/Dust", "Door", "UI/Story Caption"});
    // The moon in the window smiles at a tap.
    auto& moon = run.Get<vg::Animator>("The Moon");
    run.TapWorld({0.5f, 4.1f});
    run.Frames(3);
    EXPECT_EQ(moon.CurrentClipName(0), "Happy");
    run.Seconds(2);
    EXPECT_EQ(moon.CurrentClipName(0), "Calm");

    vg::SceneObject& veil = run.Object("Vision");
    run.TapWorld({-0.5f, 1.0f});
    ASSERT_TRUE(run.FramesUntil([&] { return veil.ActiveInHierarchy(); }, 15 * kSecond));
    auto& vision = *veil.GetComponent<VisionScript>();
    ASSERT_TRUE(
        run.FramesUntil([&] { return vision.Opaque() && vision.Alpha() == 0; }, 5 * kSecond));
    run.Seconds(1);
    run.TapWorld({0, 3});
    ASSERT_TRUE(run.FramesUntil([&] { return vision.SecondGo(); }, 5));
    ASSERT_TRUE(run.FramesUntil([&] { return vision.Opaque(); }, 5 * kSecond));
    progress.achievements[static_cast<size_t>(Achievement::Magic)] = true;
    ASSERT_TRUE(run.FramesUntil([&] { return !veil.ActiveInHierarchy(); }, 5 * kSecond));
    ExpectRecognisable(run, "vision_chamber_after",
                       {"hero", "Passage", "Passage/Sparkles", "Crystal Ball/Spent"});
    ExpectHeard(run, {"scene_music", "cave_ambience", "SwirlAudio", "OrganSparkle"});
    ASSERT_TRUE(run.WaitForSceneAfter(kVisionChamber));
}

const bool registered = RegisterScenePlayer(kVisionChamber, &PlayVisionChamber);

}  // namespace
}  // namespace veldgrim::test
