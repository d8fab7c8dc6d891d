// The scene cues that set their own object's animation off as the scene starts, and the moon that
// smiles when pressed, on a bare world with a controller that has their triggers.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/props/happy_moon_script.hpp"
#include "game/scenes/props/start_triggers.hpp"
#include "tests/engine/core/fixture_paths.hpp"

namespace veldgrim {
namespace {

// Adds each scripted component to an object in an otherwise empty world, steps one frame so that
// it starts, and reads the animator's triggers before and after. The start cues share their object
// with the animator, while the moon's script sits on another object and has to reach it by name.
constexpr float kFrame = 1.0f / 60.0f;

vg::Animator& Animated(vg::SceneObject& object) {
    auto* animator = object.AddComponent<vg::Animator>();
    animator->Controller = "start_cues";
    return *animator;
}

TEST(StartCues, EachFiresItsOwnTriggerOnItsOwnAnimatorOnlyOnceItStarts) {
    for (const auto& [type, trigger] :
         {std::pair<std::string, std::string>{"DomekZamekPlayerTrigger", "domekZamek"},
          {"WejscieDoBramyTrigger", "wejscieDoBramy"},
          {"DojscieDoRybyControler", "dojscieDoRyby"}}) {
        SCOPED_TRACE(type);
        // A new world for each cue, so no trigger set by one can be seen by the next.
        vg::World world{vg::WorldConfig{vg::test::Fixture(""), true}};
        vg::SceneObject& cue = world.CreateObject(type);
        // The animator goes on before the cue, so it is already there when the cue starts.
        vg::Animator& animator = Animated(cue);
        ASSERT_NE(cue.AddComponent(type), nullptr) << "registered";
        EXPECT_FALSE(animator.GetBool(trigger)) << "not before the scene starts";
        world.Step(kFrame);
        EXPECT_TRUE(animator.GetBool(trigger));
        // All three triggers belong to the same controller, so a cue firing a neighbour's trigger
        // would show up here.
        for (const char* other : {"domekZamek", "wejscieDoBramy", "dojscieDoRyby"})
            if (other != trigger) EXPECT_FALSE(animator.GetBool(other)) << other;
    }
}

TEST(StartCues, APressOnTheMoonMakesItHappy) {
    vg::World world{vg::WorldConfig{vg::test::Fixture(""), true}};
    vg::Animator& moon = Animated(world.CreateObject(HappyMoonScript::kMoonObject));
    auto* press = world.CreateObject("Moon Face").AddComponent<HappyMoonScript>();
    world.Step(kFrame);
    EXPECT_FALSE(moon.GetBool("Happy"));
    // The step before this has let the script start; the press itself needs no further frame to
    // set the trigger.
    press->OnPointerDown();
    EXPECT_TRUE(moon.GetBool("Happy"));
}

}  // namespace
}  // namespace veldgrim
