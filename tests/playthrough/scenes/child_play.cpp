// The boy's cave in the chapter: send the boy to the cave mouth and in, take the bone he brings to
// the tree, throw it at the birds on the wall, and go through the black gate he opens with their
// feather.
#include <gtest/gtest.h>

#include "game/camera/camera_forced_movement.hpp"
#include "game/scenes/child/black_gate.hpp"
#include "game/scenes/child/child_controller.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kChildCave = 16;

void PlayChildCave(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "child_cave",
                       {"hero", "Child", "Tree", "Wall Birds", "TheBlackGate", "Station 3",
                        "Station 4", "UI/Story Caption", "UI/InventoryBar"});
    auto& child = run.Get<ChildController>("Child");
    auto& glide = run.Get<CameraForcedMovement>("Main Camera");
    const auto settled = [&] { return !glide.IsMoving() && !glide.IsDelaying(); };
    const auto arrived = [&](int station) {
        return [&child, station] { return child.ChildGoToNumber == station && !child.Walking(); };
    };

    run.TapWorld({-7.0f, -1.4f});
    ASSERT_TRUE(run.FramesUntil(arrived(1), 60 * 20)) << "the boy walks to the cave mouth";
    ASSERT_TRUE(run.FramesUntil(settled, 60 * 10)) << "the camera follows him";
    run.TapWorld({7.0f, -1.4f});
    ASSERT_TRUE(run.FramesUntil([&] { return child.ReadyToGive; }, 60 * 40))
        << "he fetched the bone and waits by the tree";
    ASSERT_TRUE(run.FramesUntil(settled, 60 * 10));
    ExpectRecognisable(run, "child_cave_ready", {"hero", "Child", "Tree", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-4.0f, -1.4f}, "ChildObjectToCarry"));

    run.Drag(IconOf(run, "ChildObjectToCarry"), run.ScreenOf({-1.0f, 1.0f}), 0.3f);
    auto& gate = run.Get<BlackGate>("TheBlackGate");
    ASSERT_TRUE(run.FramesUntil([&] { return gate.IsOpen(); }, 60 * 30))
        << "the feather fell and the boy opened the gate with it";
    ExpectRecognisable(run, "child_cave_gate",
                       {"hero", "Child", "TheBlackGate", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ChildCallSound", "PickUpSound",
                      "ChildGiveSound", "ThrowStickSound", "BirdFlySound", "GateOpenSound"});
    run.TapWorld({2.0f, 0.4f});
    ASSERT_TRUE(run.WaitForSceneAfter(kChildCave, 30)) << "through the black gate";
}

const bool registered = RegisterScenePlayer(kChildCave, &PlayChildCave);

}  // namespace
}  // namespace veldgrim::test
