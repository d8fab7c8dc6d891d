// The mask wall's rule on a small wall: masks A-D make the target set, of which the first three
// must be chosen; X lies outside it. A press is what a tap on a mask delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/puzzles/masks/check_masks.hpp"
#include "game/puzzles/masks/the_mask_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/organ/particle_effect.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

// Every test starts with the close-up open and the masks' first click delay spent, so a press made
// at once may sound.
class MaskWallTest : public ::testing::Test {
  protected:
    // The table test below calls this again for each case, so it has to rebuild the whole wall
    // whatever state the last case left.
    void SetUp() override {
        run.Load(test::PuzzleFixture("mask_wall.json"));
        run.Frames(2);
        Wall().StartScene();
        // Past every mask's first click delay.
        run.Seconds(1.1f);
    }

    CheckMasks& Checker() { return run.Get<CheckMasks>("MiniScene"); }
    MiniSceneController& Wall() { return run.Get<MiniSceneController>("MiniScene"); }
    TheMaskScript& Mask(char name) { return run.Get<TheMaskScript>(std::string("Mask ") + name); }
    // Calls each mask's handler directly, one frame apart, so a whole string is pressed well
    // within the one-second click delay.
    void Press(const std::string& masks) {
        for (char m : masks) {
            Mask(m).OnPointerDown();
            run.Frames(1);
        }
    }
    // The effect copied under the mask, if one was played there.
    ParticleEffect* Effect(char mask, bool right) {
        // Looks only at the mask's direct children and matches the start of the name, so a suffix
        // on the copy does no harm; null means that no such effect was ever played there.
        for (vg::SceneObject* child : Mask(mask).GetTransform().Children())
            if (child->Name().starts_with(right ? "fx.right" : "fx.wrong"))
                return child->GetComponent<ParticleEffect>();
        return nullptr;
    }
    bool Shown(const std::string& path) { return run.Object(path).ActiveInHierarchy(); }
    bool GateOpened() { return Shown("Doorway"); }

    test::PuzzleWorld run;
};

TEST_F(MaskWallTest, TheFirstMasksOfTheSetChosenOnceEachInAnyOrderOpenTheGate) {
    struct Case {
        const char* name;
        std::string presses;
        bool solved;
        int count;
    };
    // The count is what remains after the last press. In ABXC, A and B make 2, X clears it to 0
    // and C makes 1; in AABC the second A clears it, then B and C make 2; in DABC, D counts too,
    // so the solved wall stands at 4.
    const std::vector<Case> cases = {
        {"in order", "ABC", true, 3},
        {"in any order", "CAB", true, 3},
        {"a mask outside the set throws the choice away", "ABXC", false, 1},
        {"a mask chosen twice throws the choice away", "AABC", false, 2},
        {"a set member beyond the first three counts but is not needed", "DABC", true, 4},
        {"after a throw-away the set still opens", "AXCAB", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Press(c.presses);
        EXPECT_EQ(Checker().Solved(), c.solved);
        EXPECT_EQ(Checker().MaskCheckNum, c.count);
        // Outlasts both the delay before the close-up shuts and the gate's opening; for unsolved
        // cases it shows that nothing opens late.
        run.Seconds(3.5f);
        EXPECT_EQ(GateOpened(), c.solved);
        EXPECT_EQ(Wall().miniscene, !c.solved) << "the close-up closes with the gate";
    }
}

TEST_F(MaskWallTest, AThrowAwayShowsTheWrongEffectOnEveryMaskAndClearsEveryChoice) {
    Press("AB");
    EXPECT_TRUE(Checker().IsRight);
    ASSERT_NE(Effect('A', true), nullptr);
    EXPECT_TRUE(Effect('A', true)->IsPlaying());
    EXPECT_EQ(Effect('C', true), nullptr) << "no effect on a mask not pressed";
    // B is already chosen, so this repeat is the wrong press that drops the count from 2 to 0.
    Press("B");
    EXPECT_FALSE(Checker().IsRight);
    EXPECT_EQ(Checker().MaskCheckNum, 0);
    // C, D and X were never pressed, yet they must show the wrong effect too.
    for (char m : std::string("ABCDX")) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(Mask(m).Clicked);
        ASSERT_NE(Effect(m, false), nullptr);
        EXPECT_TRUE(Effect(m, false)->IsPlaying());
    }
    // Played again, each effect is the same copy.
    run.Seconds(1.1f);
    Press("XX");
    // One right and one wrong copy, although A has by now been through three throw-aways.
    EXPECT_EQ(Mask('A').GetTransform().Children().size(), 2u);
}

TEST_F(MaskWallTest, TheGateOpensOneAndAHalfSecondsAfterTheLastChoiceAndStrayPressesCannotUndoIt) {
    Press("ABC");
    // Stops short of the 1.5 seconds; the further 0.3 below brings the total to just over 1.6.
    run.Seconds(1.3f);
    EXPECT_TRUE(Wall().miniscene) << "not yet";
    // A wrong press while the gate is on its way changes nothing.
    Press("X");
    EXPECT_EQ(Checker().MaskCheckNum, 3);
    run.Seconds(0.3f);
    EXPECT_FALSE(Wall().miniscene);
    EXPECT_FALSE(Shown("Wall")) << "the close-up's content is hidden";
    auto& camera = run.Get<CameraForcedMovement>("Main Camera");
    // While the gate opens, the forced movement has the camera and its usual behaviour is off.
    EXPECT_EQ(camera.LastTarget(), 0);
    EXPECT_FALSE(camera.CameraBehaviour()->Enabled());
    run.Seconds(2);
    EXPECT_TRUE(GateOpened());
    EXPECT_FALSE(Shown("Shut"));
}

TEST_F(MaskWallTest, TheClickSoundWaitsOutTheDelayAfterACountedPressAndAfterAThrowAway) {
    auto& click = run.Get<vg::AudioSource>("AudioController/ClickMaskSound");
    Press("A");
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_FALSE(Mask('A').DelayedClick) << "a counted press restarts its delay";
    EXPECT_TRUE(Mask('B').DelayedClick);
    Press("X");
    for (char m : std::string("ABCDX"))
        EXPECT_FALSE(Mask(m).DelayedClick) << m << ": a throw-away restarts every delay";
    // Silences what the first press started, so a playing source further down can only come from a
    // new press.
    click.Stop();
    Press("A");
    EXPECT_FALSE(click.IsPlaying()) << "within the delay the press counts silently";
    EXPECT_EQ(Checker().MaskCheckNum, 1);
    // B was never counted, but the throw-away restarted its delay as well, so it too needs this
    // wait before it can sound.
    run.Seconds(1.1f);
    Press("B");
    EXPECT_TRUE(click.IsPlaying());
}

}  // namespace
}  // namespace veldgrim
