// The gear-driven sections with their checker, and the castle wheels with the pipes they turn,
// on small fixture scenes without a hero: controls are switched the way their animations do it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"
#include "game/puzzles/pipes/pipe_checker.hpp"
#include "game/puzzles/pipes/pipes_controller.hpp"
#include "game/puzzles/pipes/rotated_pipe.hpp"
#include "game/puzzles/pipes/spinning_wheel.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim {
namespace {

using test::SceneWorld;
using test::SceneWorldOptions;

// Brings the angle into the range above -180 up to and including 180, so that turns either way
// compare simply: 270 becomes -90, and exactly -180 becomes 180.
float AngleZ(vg::SceneObject& object) {
    float z = object.GetTransform().LocalEulerAngles().z;
    // Loops rather than a single step, so angles more than one full turn away are brought in too.
    while (z <= -180.0f)
        z += 360.0f;
    while (z > 180.0f)
        z -= 360.0f;
    return z;
}

class GearsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load("gears.json");
        run.Frames(2);
    }
    // Gears, the lever and the sections all carry the same script, so this one lookup serves
    // controls and the sections they turn.
    GearsAndPipesScript& Part(const std::string& name) {
        return run.Get<GearsAndPipesScript>(name);
    }
    PipeChecker& Checker() { return run.Get<PipeChecker>("PipeChecker"); }
    bool Right(const std::string& section) { return Part(section).RightPosition; }
    // Either animator state counts as flowing, so a test need not hit the moment between them.
    bool WaterFlows() {
        return run.Get<vg::Animator>("Water").GetCurrentState().IsName("Flowing") ||
               run.Get<vg::Animator>("Water").GetCurrentState().IsName("Arrive");
    }
    SceneWorld run{SceneWorldOptions{}.Fixtures("pipes").NoPreferences()};
};

TEST_F(GearsTest, SectionsTurnWithTheirControlsAndReportWhereTheyStandAtTheEnd) {
    // Lets the sections come to rest first, since a section reports its position only when its
    // turn has ended.
    run.Seconds(1);
    EXPECT_FALSE(Right("Section A"));
    EXPECT_TRUE(Right("Section B")) << "B starts in the switched position";
    EXPECT_FALSE(Right("Section C"));
    EXPECT_NEAR(AngleZ(run.Object("Section B")), 0.0f, 0.5f) << "across";
    EXPECT_FALSE(Part("Section B").CheckMe) << "starting switched is no switch by the player";

    Part("Gear 1").Switch();  // the gear's animation event
    // Taken in the middle of the turn; the 0.5 seconds below carry it past the end.
    run.Seconds(0.2f);
    EXPECT_FALSE(Right("Section A")) << "the section reports only at the end of its turn";
    run.Seconds(0.5f);
    EXPECT_TRUE(Right("Section A"));
    // Gear 1 drives A and B together, so the switch that puts A right turns B away from its right
    // place.
    EXPECT_FALSE(Right("Section B"));
    EXPECT_NEAR(AngleZ(run.Object("Section B")), 90.0f, 0.5f) << "upright again";
    EXPECT_TRUE(Part("Section A").CheckMe);
    EXPECT_TRUE(Part("Section B").CheckMe);
    // Only sections that a switched control drives get the mark, and gear 1 does not reach C.
    EXPECT_FALSE(Part("Section C").CheckMe);
}

TEST_F(GearsTest, TheCheckerTestsOnlyOnceEverySectionWasSwitchedSinceTheLastCheck) {
    run.Seconds(1);
    // All three stand right (as their animations would report), none switched by the player.
    Part("Section A").MarkCorrect();
    // B already stands right from the start, so marking A and C is enough for AllRight().
    Part("Section C").MarkCorrect();
    ASSERT_TRUE(Checker().AllRight());
    // Right positions alone must not end the puzzle: with no section marked as switched, the
    // checker goes on waiting.
    run.Seconds(1);
    EXPECT_TRUE(Checker().Checking);
    // CheckMe is set by hand so that the marks change without any section turning; a real switch
    // would also move it out of place.
    Part("Section A").CheckMe = true;
    Part("Section B").CheckMe = true;
    run.Seconds(1);
    EXPECT_TRUE(Checker().Checking) << "two of three switched";
    EXPECT_FALSE(WaterFlows());
    Part("Section C").CheckMe = true;
    // Together with the next wait this brackets the delay: no verdict 0.1 seconds after the third
    // mark, but one by 0.3.
    run.Seconds(0.1f);
    EXPECT_TRUE(Checker().Checking) << "the test waits its delay";
    run.Seconds(0.2f);
    EXPECT_FALSE(Checker().Checking);
    EXPECT_TRUE(WaterFlows());
}

TEST_F(GearsTest, ASectionTurningAwayNoLongerCountsAsRight) {
    Part("Lever").Switch();  // C right
    run.Seconds(1);
    ASSERT_TRUE(Right("Section C"));
    // Clears the mark left by the first switch, so that only the second one can complete the set
    // of three.
    Part("Section C").CheckMe = false;
    Part("Section A").MarkCorrect();
    ASSERT_TRUE(Checker().AllRight());
    Part("Section A").CheckMe = true;
    Part("Section B").CheckMe = true;
    // The third mark arrives just as C leaves its right place. The check comes within 0.3 seconds,
    // possibly before the turn ends, so C must stop counting as right when it starts to turn; an
    // old reading would let the water flow.
    Part("Lever").Switch();  // the last one switched, away from where it stood right
    run.Seconds(1);
    EXPECT_TRUE(Checker().Checking) << "the lever turned C wrong";
    EXPECT_FALSE(Right("Section C"));
    EXPECT_FALSE(WaterFlows());
}

TEST_F(GearsTest, LiningUpTheSectionsLetsTheWaterFlowAndSwitchesTheControlsOff) {
    run.Seconds(1);
    // From A wrong, B right, C wrong this gives A right, B wrong. C has not been switched yet, so
    // the checker cannot test at all.
    Part("Gear 1").Switch();  // A right, B wrong
    run.Seconds(1);
    EXPECT_TRUE(Checker().Checking);
    EXPECT_TRUE(run.Get<vg::Collider2D>("Gear 1").Enabled());
    // Gear 2 drives B and C: B turns back to right, C becomes right, A stays. Now all three are
    // marked as well as right.
    Part("Gear 2").Switch();  // B right, C right
    ASSERT_TRUE(run.StepUntil([&] { return !Checker().Checking; }, 120));
    EXPECT_TRUE(Right("Section A") && Right("Section B") && Right("Section C"));
    EXPECT_TRUE(WaterFlows());
    EXPECT_TRUE(run.Get<vg::AudioSource>("WaterSound").IsPlaying());
    EXPECT_EQ(run.World().Find("Bubbles"), nullptr) << "hidden";
    // Both ways in are closed: the flag that Use() obeys and the collider that takes the taps.
    for (const char* control : {"Gear 1", "Gear 2", "Lever"}) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(Part(control).Clickable);
        EXPECT_FALSE(run.Get<vg::Collider2D>(control).Enabled());
    }
    // The marks are used up by the check, so a later one would need new switches.
    for (const char* section : {"Section A", "Section B", "Section C"})
        EXPECT_FALSE(Part(section).CheckMe) << section;
    run.Seconds(1);
    EXPECT_FALSE(run.Get<vg::Collider2D>("Gear 1").Enabled()) << "stays off once flowing";
    // If this use still worked, A would turn out of its right place within the second that
    // follows.
    Part("Gear 1").Use();
    run.Seconds(1);
    EXPECT_TRUE(Right("Section A")) << "a control switched off turns nothing";
}

TEST_F(GearsTest, ALeverAlternatesTheHeroesMoveAndAControlThatIsNotClickableIgnoresUse) {
    GearsAndPipesScript& section = Part("Section C");
    // A section can be used directly, without a gear or lever, and obeys the same Clickable flag
    // as they do.
    section.Clickable = false;
    section.Use();
    EXPECT_FALSE(section.CheckMe);
    section.Clickable = true;
    section.Use();
    EXPECT_TRUE(section.CheckMe) << "a usable section switches itself";
    run.Seconds(1);
    EXPECT_TRUE(section.RightPosition);

    GearsAndPipesScript& lever = Part("Lever");
    // The lever's move changes with each switch, so the third brings back the first one; the gear
    // below is not bound to this alternation.
    for (const std::string move : {"PushLow", "PickMed", "PushLow"}) {
        lever.Switch();
        EXPECT_EQ(lever.AnimType, move);
    }
    Part("Gear 1").Switch();
    EXPECT_EQ(Part("Gear 1").AnimType, "PickMed") << "a gear keeps its move";
}

class WheelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load("wheels.json");
        run.Frames(2);
    }
    SpinningWheel& Wheel(int i) { return run.Get<SpinningWheel>("Wheel " + std::to_string(i)); }
    RotatedPipe& Pipe(int i) { return run.Get<RotatedPipe>("Pipe " + std::to_string(i)); }
    // One use, waited out: the delay, then the turn.
    void Turn(int wheel) {
        // Use() only starts the turn. The wait must outlast both delay and turn, because a use
        // made before the end is ignored and the next call would do nothing.
        Wheel(wheel).Use();
        run.Seconds(1.1f);
    }
    SceneWorld run{SceneWorldOptions{}.Fixtures("pipes").NoPreferences()};
};

TEST_F(WheelsTest, AUseTurnsTheWheelAQuarterAndItsPipesAQuarterBackAfterTheDelay) {
    vg::SceneObject& picture = run.Object("Wheel 1/Picture");
    vg::SceneObject& pipe1 = run.Object("Pipe 1");
    Wheel(1).Use();
    // The wheel counts as rotating from the use itself, already during the delay in which nothing
    // moves.
    EXPECT_TRUE(Wheel(1).IsRotating());
    run.Seconds(0.4f);
    EXPECT_NEAR(AngleZ(picture), 0.0f, 0.01f) << "nothing turns before the delay";
    EXPECT_EQ(Pipe(1).CurrentState(), 4);
    run.Seconds(0.35f);
    EXPECT_GT(AngleZ(picture), 1.0f) << "turning";
    // The pipe's state steps on while the picture is still turning, so state and angle agree only
    // at the end of the turn.
    EXPECT_EQ(Pipe(1).CurrentState(), 1) << "4 of 4 wraps round to 1";
    run.Seconds(0.4f);
    EXPECT_FALSE(Wheel(1).IsRotating());
    EXPECT_NEAR(AngleZ(picture), 90.0f, 0.5f);
    // The pipes turn against the wheel: it goes to 90 while they go to -90.
    EXPECT_NEAR(AngleZ(pipe1), -90.0f, 0.5f);
    EXPECT_EQ(Pipe(2).CurrentState(), 1);
    EXPECT_EQ(Pipe(3).CurrentState(), 1) << "wheel 1 does not drive pipe 3";
    Turn(1);
    EXPECT_NEAR(AngleZ(picture), 180.0f, 0.5f) << "turns add up";
    // Two quarters back make -180, which AngleZ() gives as 180.
    EXPECT_NEAR(AngleZ(pipe1), 180.0f, 0.5f);
}

TEST_F(WheelsTest, ASecondUseDuringATurnIsIgnoredAndAPipeOnTwoWheelsStepsOncePerTurn) {
    Wheel(1).Use();
    // The second use falls into the delay, the third, at 0.8 seconds, into the turn itself.
    run.Seconds(0.3f);
    Wheel(1).Use();
    run.Seconds(0.5f);
    Wheel(1).Use();
    // Long enough for a wrongly queued turn to show: pipe 1 would then stand at 2 or 3 instead of
    // 1.
    run.Seconds(1.5f);
    EXPECT_EQ(Pipe(1).CurrentState(), 1) << "one step only";
    EXPECT_NEAR(AngleZ(run.Object("Wheel 1/Picture")), 90.0f, 0.5f);
    EXPECT_EQ(Pipe(2).CurrentState(), 1);
    Turn(2);
    EXPECT_EQ(Pipe(2).CurrentState(), 2) << "one step for wheel 2's turn";
    // Wheel 2 drives pipes 2 and 3, so pipe 2 has now been stepped once by each wheel.
    EXPECT_EQ(Pipe(3).CurrentState(), 2);
    Turn(2);
    EXPECT_EQ(Pipe(3).CurrentState(), 1) << "two states: 1, 2, 1";
}

TEST_F(WheelsTest, TheWaterFlowsWhenTheLastTurnPutsEveryPipeOnTarget) {
    // Anything but the dry state counts, so the test does not depend on which flowing state the
    // animator has reached.
    const auto flowing = [&] {
        return !run.Get<vg::Animator>("Water").GetCurrentState().IsName("Dry");
    };
    vg::SceneObject& leak = run.Object("Leak");
    // Pipe 3 starts at 1 and has two states: this turn takes it off target to 2, and the later
    // turn of the same wheel brings it back to 1.
    Turn(2);
    Turn(1);
    EXPECT_FALSE(flowing()) << "pipe 3 is off target";
    EXPECT_TRUE(leak.ActiveSelf());
    Wheel(2).Use();
    // By now the states have stepped onto their targets but the wheel is still moving; the water
    // has to wait for the end of the turn.
    run.Seconds(0.8f);
    EXPECT_FALSE(flowing()) << "on target, but the turn has not ended";
    run.Seconds(0.4f);
    EXPECT_TRUE(flowing());
    EXPECT_TRUE(Pipe(1).IsCompleted() && Pipe(2).IsCompleted() && Pipe(3).IsCompleted());
    EXPECT_FALSE(leak.ActiveSelf());
    EXPECT_TRUE(run.Get<vg::AudioSource>("WaterSound").IsPlaying());
    // With the puzzle solved the wheels take no more taps, so no pipe can be turned off target
    // again by one.
    EXPECT_FALSE(run.Get<vg::Collider2D>("Wheel 1").Enabled());
    EXPECT_FALSE(run.Get<vg::Collider2D>("Wheel 2").Enabled());
}

}  // namespace
}  // namespace veldgrim
