// The vision's veil on a small scene: fade speed 1, a first pause of 3 s and a second of 1 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/vision/vision_script.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// The tests switch the vision on in a small scene and step it through its two passes: the veil
// covers the screen, clears, pauses, covers it again, pauses and clears for the end. Progress is
// read from the script's Opaque, Alpha and SecondGo, and the effects from the visibility of named
// objects, the camera, the achievement and the exit. The waits have step limits, so a stalled pass
// fails the test instead of hanging it.
bool MagicUnlocked() {
    return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
        static_cast<size_t>(Achievement::Magic));
}

class VisionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("vision.json"));
        run.Frames(2);
        // The vision is switched on once the scene has run two frames, and the frame after it lets
        // the fade begin. Time measured in a test therefore starts a frame or so late, which the
        // 0.05 s tolerances absorb.
        run.Object("Vision").SetActive(true);
        run.Frames(1);
    }
    VisionScript& Vision() { return run.Get<VisionScript>("Vision"); }
    bool Shown(const std::string& name) { return run.Object(name).ActiveInHierarchy(); }
    // Steps until the veil has covered the screen and cleared it again.
    void UntilFirstPause() {
        // Opaque stays true after the veil has begun to clear, so together with a zero alpha it
        // means covered and cleared again. A zero alpha alone would also fit a veil that has not
        // started yet.
        ASSERT_TRUE(run.StepUntil([&] { return Vision().Opaque() && Vision().Alpha() == 0; }, 200));
    }

    test::PuzzleWorld run;
};

TEST_F(VisionTest, TwoPassesShowTheVisionThenChangeTheRoomBehindTheVeilAndFinish) {
    const double start = run.World().GetTime().time;
    ASSERT_TRUE(run.StepUntil([&] { return Vision().Opaque(); }, 80));
    EXPECT_NEAR(run.World().GetTime().time - start, 1.0, 0.05) << "one second at speed 1";
    EXPECT_TRUE(Shown("Vision Camera"));
    EXPECT_TRUE(Shown("Burst"));
    EXPECT_FLOAT_EQ(Vision().Alpha(), 1);
    EXPECT_FLOAT_EQ(run.Get<vg::Image>("Vision").Color.a, 1);
    EXPECT_FLOAT_EQ(run.Get<vg::SpriteRenderer>("Twin").Color.a, 1);
    // Out again two and a half times as fast.
    EXPECT_FALSE(run.StepUntil([&] { return Vision().Alpha() == 0; }, 20));
    UntilFirstPause();
    // The first pass leaves the room as it was; the door may go only behind the second cover.
    EXPECT_TRUE(Shown("Door"));
    EXPECT_FALSE(MagicUnlocked());

    ASSERT_TRUE(run.StepUntil([&] { return Vision().SecondGo(); }, 200));
    ASSERT_TRUE(run.StepUntil([&] { return Vision().Opaque(); }, 80));
    for (const char* hidden : {"Door", "Ball Dust", "Glow", "Vision Camera"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    for (const char* shown : {"Particles", "Blackout"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_TRUE(MagicUnlocked());
    auto& camera = run.Get<CameraForcedMovement>("Main Camera");
    EXPECT_EQ(camera.LastTarget(), 0);
    EXPECT_FALSE(camera.CameraBehaviour()->Enabled());

    // The second pause, then the last fade-out ends the scene.
    run.Seconds(0.9f);
    // The second pause lasts 1 s, so 0.9 s in the veil is still full. The remaining 0.1 s and a
    // 0.4 s fade fit within the 60 steps allowed below.
    EXPECT_FLOAT_EQ(Vision().Alpha(), 1);
    auto& exit = run.Get<FinishScript>("Exit");
    EXPECT_FALSE(exit.Finished);
    ASSERT_TRUE(run.StepUntil([&] { return exit.Finished; }, 60));
    EXPECT_FALSE(Shown("Vision"));
    EXPECT_FLOAT_EQ(run.Get<vg::Image>("Vision").Color.a, 0);
}

TEST_F(VisionTest, APressDuringTheFirstPauseSkipsWhatIsLeftOfIt) {
    struct Case {
        const char* name;
        float pressAfter;  // seconds into the pause; negative: no press
        float secondGoAfter;
    };
    const std::vector<Case> cases = {
        {"no press waits the whole pause", -1, 3},
        {"a press half a second in", 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the fixture again gives each case an unplayed vision, since one run uses up the
        // first pause.
        SetUp();
        // A press while the veil still fades in skips nothing.
        run.TapScreen({10, 10});
        UntilFirstPause();
        // The clock starts when the veil has cleared. If the early tap were remembered, the case
        // without a press would fall short of its 3 s.
        const double paused = run.World().GetTime().time;
        if (c.pressAfter >= 0) {
            run.Seconds(c.pressAfter);
            run.TapScreen({10, 10});
        }
        ASSERT_TRUE(run.StepUntil([&] { return Vision().SecondGo(); }, 240));
        EXPECT_NEAR(run.World().GetTime().time - paused, c.secondGoAfter, 0.05);
    }
}

}  // namespace
}  // namespace veldgrim
