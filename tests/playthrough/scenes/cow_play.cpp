// The cow scene in the chapter: the rope, the mask on the lever, the knife on the harness, then the
// cow led to the crane with a leaf, harnessed, chained and stained while the cannibal looks the
// other way; the cage falls on him, the cow's push breaks the palisade and the signpost leads on.
#include <gtest/gtest.h>

#include "game/scenes/cow/cow_walks.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"
#include "game/scenes/cow/the_cow_hanging_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kCowScene = 11;
const glm::vec2 kSafe{-4.2f, -4.0f};  // left of the ravine, out of the cannibal's sight

// Waits until the cannibal, on his patrol, has just turned to walk left: he then has his back to
// the hero for a whole patrol step. (Just after a chase he soon turns right again.)
bool WaitForHisBack(ChapterRun& run) {
    auto& logic = run.Get<KrowaSceneLogic>("KrowaSceneLogic");
    const auto patrollingRight = [&] {
        return logic.CannibalMovesRight() && !logic.IsChasing() && !logic.IsComingBack();
    };
    bool wasRight = patrollingRight();
    return run.FramesUntil(
        [&] {
            const bool right = patrollingRight();
            const bool turned = wasRight && !right && !logic.IsChasing();
            wasRight = right;
            return turned;
        },
        60 * 30);
}

glm::vec2 CowPoint(ChapterRun& run, float dx, float dy) {
    const glm::vec3 at = run.Object("Cow").GetTransform().Position();
    return {at.x + dx, at.y + dy};
}

void PlayCowScene(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(
        run, "cow_scene",
        {"hero", "Cannibal", "TheCowAnimator", "Cow Rope", "Bridge Lever", "Knife", "Leaf", "Mask",
         "Slime", "CowSpike", "CageAnimator", "Way On", "UI/Story Caption", "UI/InventoryBar"});
    for (const auto& [at, item] :
         {std::pair{glm::vec2{-11.0f, -2.95f}, "Knife"},
          std::pair{glm::vec2{-9.6f, -3.6f}, "CowSpike"},
          std::pair{glm::vec2{-8.3f, -2.7f}, "Leaf"}, std::pair{glm::vec2{-7.0f, -3.5f}, "Mask"},
          std::pair{glm::vec2{-5.8f, -3.7f}, "Slime"}})
        ASSERT_TRUE(Take(run, at, item)) << item;

    auto& hanging = run.Get<TheCowHangingScript>("Hanging Cow");
    run.TapWorld({-4.6f, -2.5f});
    ASSERT_TRUE(run.FramesUntil([&] { return !hanging.ishanging; }, 60 * 6)) << "the rope";
    run.Seconds(1);
    run.Drag(IconOf(run, "Mask"), run.ScreenOf({-3.7f, -3.0f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return hanging.bridgeready; }, 60 * 6)) << "the lever";
    run.Seconds(1);
    run.Drag(IconOf(run, "Knife"), run.ScreenOf({-2.0f, 0.3f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return hanging.freed; }, 60 * 6)) << "the harness";
    auto& cowMover = run.Get<PathMover>("Cow");
    run.Seconds(0.5f);
    ASSERT_TRUE(run.FramesUntil([&] { return cowMover.Stopped(); }, 60 * 8));
    ExpectRecognisable(run, "cow_scene_freed", {"hero", "TheCowAnimator", "Bridge"});

    auto& cow = run.Get<CowWalks>("Cow");
    auto& logic = run.Get<KrowaSceneLogic>("KrowaSceneLogic");
    ASSERT_TRUE(WaitForHisBack(run));
    run.Drag(IconOf(run, "Leaf"), run.ScreenOf(CowPoint(run, -0.5f, 0.9f)), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return cow.State3; }, 60 * 4)) << "the leaf";
    run.TapWorld(kSafe);
    ASSERT_TRUE(run.FramesUntil([&] { return cowMover.Stopped() && cow.IsActive(); }, 60 * 10));
    run.Seconds(1);

    ASSERT_TRUE(WaitForHisBack(run));
    run.TapWorld(CowPoint(run, -0.5f, 0.9f));
    ASSERT_TRUE(run.FramesUntil([&] { return cow.State4; }, 60 * 4)) << "harnessed";
    run.Seconds(1.2f);  // the hero is ready for the next use
    run.Drag(IconOf(run, "CowSpike"), run.ScreenOf({0.4f, -3.0f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return logic.IsChainPlaced(); }, 60 * 4)) << "chained";
    run.TapWorld(kSafe);
    run.Seconds(2.5f);

    ASSERT_TRUE(WaitForHisBack(run));
    run.Drag(IconOf(run, "Slime"), run.ScreenOf(CowPoint(run, 0.6f, 1.0f)), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return logic.IsCowStained(); }, 60 * 5)) << "stained";
    run.TapWorld(kSafe);
    ASSERT_TRUE(run.FramesUntil([&] { return logic.IsCannibalTrapped(); }, 60 * 40))
        << "the cage falls on him";
    run.Seconds(2);
    ExpectRecognisable(run, "cow_scene_caged", {"Cannibal", "CageAnimator", "TheCowAnimator"});

    run.TapWorld(CowPoint(run, -0.5f, 0.9f));
    auto& way = run.Get<Edge>("Edge (11A)");
    ASSERT_TRUE(run.FramesUntil([&] { return way.IsActive; }, 60 * 8)) << "the palisade breaks";
    run.Seconds(1);
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemPickUpSound", "RopePullSound",
                      "LeverSound", "CutRopeSound", "CowMooSound", "ChainSound", "SlimeSound",
                      "CowKickSound", "CageFallSound", "ContraptionBreakSound"});
    run.TapWorld({12.4f, -3.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kCowScene, 30)) << "the signpost leads on";
}

const bool registered = RegisterScenePlayer(kCowScene, &PlayCowScene);

}  // namespace
}  // namespace veldgrim::test
