// The altar room in the chapter: the stone rings pushed (a chained pair turns together) until the
// same sign stands under every arrow; the skull leaves, the red pentagram glows and the room leads
// on.
#include <gtest/gtest.h>

#include <string>

#include "game/puzzles/pentagram/left_pentagram_controller.hpp"
#include "game/puzzles/pentagram/pentagram_circle_controller.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kAltarRoom = 23;

void PlayAltarRoom(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "altar_room",
                       {"hero", "LeftPentagram/Ring 0", "LeftPentagram/Ring 3", "Pointer 0",
                        "Skull", "Chain 0-1", "UI/Caption ritual.pentagram.goal"});
    // From 1, 4, 2, 0 with ring 0 dragging ring 1 and ring 2 dragging ring 3: all on 2.
    for (int ring : {0, 1, 1, 3, 3}) {
        const std::string path = "LeftPentagram/Ring " + std::to_string(ring);
        auto& circle = run.Get<PentagramCircleController>(path);
        const int before = circle.MySettingNumber;
        run.TapWorld(glm::vec2(run.Object(path).GetTransform().Position()));
        ASSERT_TRUE(run.FramesUntil([&] { return circle.MySettingNumber != before; }, 60 * 12))
            << path;
        run.Seconds(1.0f);
    }
    ASSERT_TRUE(run.Get<LeftPentagramController>("LeftPentagram").GoodPosition);
    ExpectRecognisable(run, "altar_room_solved", {"RedPentagram"});
    ExpectHeard(run, {"scene_music", "WheelTurnSound", "BigClickSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kAltarRoom));
}

const bool registered = RegisterScenePlayer(kAltarRoom, &PlayAltarRoom);

}  // namespace
}  // namespace veldgrim::test
