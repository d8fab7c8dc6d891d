// Frame hooks that add and remove hooks while hooks run.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace vg {
namespace {

TEST(FrameHooks, ChangesDuringAPassTakeEffectSafely) {
    World world;
    std::vector<std::string> calls;
    int second = 0;
    int added = 0;
    // The first hook removes the second (its owner is gone) and adds a third.
    world.AddHook(Phase::Animate, [&] {
        calls.push_back("first");
        if (second) world.RemoveHook(second);
        second = 0;
        if (!added)
            added = world.AddHook(
                Phase::Animate, [&] { calls.push_back("added"); }, 5);
    });
    auto owner = std::make_unique<std::string>("second");
    second = world.AddHook(
        Phase::Animate, [&] { calls.push_back(*owner); }, 1);
    // A hook that removes itself while it runs.
    int self = 0;
    self = world.AddHook(
        Phase::Animate,
        [&] {
            calls.push_back("self");
            world.RemoveHook(self);
        },
        2);

    world.Step(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}))
        << "a removed hook runs no more, an added one waits for the next pass";
    owner.reset();
    calls.clear();
    world.Step(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
}  // namespace vg
