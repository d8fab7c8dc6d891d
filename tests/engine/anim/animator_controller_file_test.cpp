/*
 * Checks how an Animator takes up its controller file. A missing or broken one leaves it idle with
 * a single error, however many animators name it; a good one can be swapped while running or set
 * from scene data. The tests use the world and hero of AnimatorTest, name a controller through
 * Animate and step frames, with a log::Capture made before the calls whose lines are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

class AnimatorControllerFile : public AnimatorTest {};

size_t ErrorCount(const log::Capture& capture) {
    size_t n = 0;
    for (const auto& line : capture.Lines())
        n += line.level == log::Level::Error;
    return n;
}

TEST_F(AnimatorControllerFile, AMissingControllerIsOneErrorAndTheAnimatorStaysIdle) {
    log::Capture capture;
    Animator& a = Animate("nowhere");
    // A second animator names the same missing file, so the single line below shows that the error
    // goes by file, not by animator.
    SceneObject& other = Character("Other");
    Animate("nowhere", &other);
    a.SetBool("Move", true);  // no second complaint about an idle animator
    Frames(5);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("animators/nowhere.json"));
    EXPECT_FALSE(a.HasController());
    EXPECT_FALSE(a.GetCurrentState().valid);
    EXPECT_EQ(a.CurrentClipName(), "");
    EXPECT_FALSE(a.GetBool("Move"));
}

struct BrokenCase {
    const char* file;
    const char* pointer;
    const char* problem;
};

// gtest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.file; }

// AnimatorTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AnimatorControllerFileErrors : public AnimatorTest,
                                     public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AnimatorControllerFileErrors, NameTheFileThePlaceAndTheProblemOnceAndLeaveTheAnimatorIdle) {
    const BrokenCase& c = GetParam();
    log::Capture capture;
    Animator& a = Animate(std::string("broken/") + c.file);
    Frames(3);
    // The second animator arrives after three frames of the first, so the one line counted below
    // rules out repeats both on later frames and for another user of the file.
    SceneObject& other = Character("Other");
    Animate(std::string("broken/") + c.file, &other);
    Frames(3);
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& text = capture.Lines()[0].text;
    EXPECT_THAT(text, HasSubstr(std::string("broken/") + c.file + ".json: " + c.pointer + ": "));
    EXPECT_THAT(text, HasSubstr(c.problem));
    EXPECT_FALSE(a.HasController());
}

// The file name doubles as the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    AnimatorTable, AnimatorControllerFileErrors,
    ::testing::Values(
        BrokenCase{"syntax", "/", "line 3"},
        BrokenCase{"unknown_state", "/layers/0/states/A/transitions/0/to",
                   "unknown state \"Nowhere\""},
        BrokenCase{"unknown_parameter", "/layers/0/anyState/0/conditions/0/parameter",
                   "unknown parameter \"Ghost\""},
        BrokenCase{"mode_mismatch", "/layers/0/states/A/transitions/0/conditions/0/is",
                   "does not fit the bool parameter \"Move\""},
        BrokenCase{"unknown_property", "/clips/C/curves/0/property", "unknown property \"colour\""},
        BrokenCase{"duplicate_state", "/layers/0/states/A", "more than once"},
        BrokenCase{"decreasing_keys", "/clips/C/curves/0/keys/1/0", "must not decrease"},
        BrokenCase{"no_layers", "/layers", "needs at least one layer"},
        BrokenCase{"endless_transition", "/layers/0/states/A/transitions/0",
                   "needs conditions or an exit time"},
        BrokenCase{"event_outside_clip", "/clips/C/events/0/time", "outside the clip"}),
    [](const auto& p) { return std::string(p.param.file); });

TEST_F(AnimatorControllerFile, UnknownOrMistypedParametersWarnOncePerName) {
    Animator& a = Animate("hero");
    log::Capture capture;
    // Ghost is set six times through two setters and still gives one warning: the count goes by
    // name, not by call.
    for (int i = 0; i < 3; ++i) {
        a.SetBool("Ghost", true);
        a.SetTrigger("Ghost");
        a.SetFloat("Move", 1);
    }
    a.SetInteger("Phantom", 2);
    EXPECT_EQ(capture.Count("no parameter \"Ghost\""), 1u);
    EXPECT_EQ(capture.Count("no parameter \"Phantom\""), 1u);
    EXPECT_EQ(capture.Count("\"Move\" is a bool, not a float"), 1u);
    EXPECT_EQ(ErrorCount(capture), 0u);
    EXPECT_FALSE(a.GetBool("Move")) << "a mistyped set changes nothing";
    EXPECT_FALSE(a.HasParameter("Ghost"));
    EXPECT_TRUE(a.HasParameter("Hit"));
}

TEST_F(AnimatorControllerFile, AChangedControllerStartsAtItsOwnDefaultState) {
    Animator& a = Animate("hero");
    Frames(2);
    a.Controller = "exit";
    // No frame has run since the change, so the query itself has to take up the new controller.
    EXPECT_TRUE(a.GetCurrentState().IsName("Wait"));
    EXPECT_FALSE(a.HasParameter("Move"));
    Frames(1);
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.125f);
}

TEST_F(AnimatorControllerFile, SceneDataSetsTheFieldsAndUnscaledTimeRunsWhilePaused) {
    ASSERT_TRUE(world.Scenes().LoadSceneFile(Fixture("animators/scenes/animated.json")));
    // The fixture's own hero also has a Body, but this test gives it no Animator, so finding one
    // below shows that this is the scene's object.
    SceneObject* loaded =
        world.Find("Hero/Body") ? world.Find("Hero/Body")->GetTransform().Parent() : nullptr;
    ASSERT_NE(loaded, nullptr);
    auto* a = loaded->GetComponent<Animator>();
    auto* events = loaded->GetComponent<AnimEventLog>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Controller, "hero");
    EXPECT_FLOAT_EQ(a->Speed, 2.0f);
    EXPECT_EQ(a->UpdateMode, AnimatorUpdateMode::UnscaledTime);

    world.SetTimeScale(0);
    // Scaled time stands still, so the progress is unscaled: 2 frames x 0.125 s x Speed 2 = 0.5 of
    // a one-second pass.
    Frames(2);
    EXPECT_FLOAT_EQ(a->GetCurrentState().normalizedTime, 0.5f);
    EXPECT_THAT(events->calls, ::testing::ElementsAre("idle.a"));
    EXPECT_FLOAT_EQ(world.Find("Hero/Body")->GetTransform().LocalPosition().x, 2.0f)
        << "the Idle curve drives the child named in the scene";
}

}  // namespace
}  // namespace vg::test
