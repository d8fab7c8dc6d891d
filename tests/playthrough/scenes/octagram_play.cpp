// The star chamber in the chapter: the three sign stones taken, the wall star opened, each sign
// tapped in the bar and set into the hole that shows its ghost; the raven takes the board away
// and the chamber leads on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kStarChamber = 22;

void PlayStarChamber(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "star_chamber",
                       {"hero", "StartOctagram", "Sign0", "Sign1", "Sign2", "UI/Caption"});
    ASSERT_TRUE(Take(run, {-5.0f, 0.1f}, "Sign0"));
    ASSERT_TRUE(Take(run, {-2.0f, 0.1f}, "Sign1"));
    ASSERT_TRUE(Take(run, {5.0f, 0.1f}, "Sign2"));

    run.TapWorld({0.0f, 3.4f});
    vg::SceneObject& board = run.Object("Octagram Board");
    ASSERT_TRUE(run.FramesUntil([&] { return board.ActiveInHierarchy(); }, 60 * 10));
    run.Seconds(0.6f);
    ExpectRecognisable(run, "star_chamber_board", {"Octagram Board", "Octagram Board/Close Mark"});
    for (auto [item, hole] : {std::pair{"Sign0", 0}, {"Sign1", 3}, {"Sign2", 5}}) {
        run.Tap(IconOf(run, item));
        run.Seconds(0.6f);
        auto& target = run.Get<OctagramHole>("Octagram Board/Hole " + std::to_string(hole));
        run.TapWorld(glm::vec2(target.Object().GetTransform().Position()));
        run.Seconds(0.6f);
        ASSERT_TRUE(target.Pinned) << item;
    }
    vg::SceneObject& raven = run.Object("Bird");
    ASSERT_TRUE(run.FramesUntil([&] { return raven.ActiveInHierarchy(); }, 10));
    run.Seconds(1.2f);
    ExpectRecognisable(run, "star_chamber_raven", {"Bird"});
    ExpectHeard(run, {"scene_music", "PinSound", "BigClickSound", "BirdFlySound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kStarChamber));
}

const bool registered = RegisterScenePlayer(kStarChamber, &PlayStarChamber);

}  // namespace
}  // namespace veldgrim::test
