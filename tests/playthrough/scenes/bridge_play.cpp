// The chasm bridge in the chapter: the left chain's stone goes to the right chain, the stack's two
// to the middle and the right chain; the three chains balance and the drawbridge lies level. Over
// it, up the ladder with empty hands, and out through the gatehouse.
#include <gtest/gtest.h>

#include "game/puzzles/drawbridge/draw_bridge.hpp"
#include "game/scenes/bridge/most_scene_logic.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kBridge = 14;

// A tap on a place the hero takes from or hangs on; true once his hands changed.
bool Carry(ChapterRun& run, glm::vec2 at, bool carrying) {
    run.TapWorld(at);
    const bool done = run.FramesUntil(
        [&] {
            auto& logic = run.Get<MostSceneLogic>("MostSceneLogic");
            return (logic.HeldItem.Get() != nullptr) == carrying &&
                   MostSceneLogic::IsPlayerCarriesWeight == carrying;
        },
        60 * 10);
    run.Seconds(1);
    return done;
}

void PlayBridge(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    run.Seconds(1.6f);
    ExpectRecognisable(
        run, "bridge",
        {"hero", "Weight Stack", "Chains/Left Chain Anchor/Left Chain",
         "Chains/Middle Chain Anchor/Middle Chain", "Chains/Right Chain Anchor/Right Chain",
         "Chains/Left Chain Anchor/Left Chain/Mark", "Drawbridge Rig/Drawbridge", "Ladder",
         "UI/Story Caption"});
    auto& bridge = run.Get<DrawBridge>("Drawbridge Logic");
    // A tap on the chasm: too wide to jump.
    run.TapWorld({1.25f, -3.0f});
    run.Seconds(2);
    const glm::vec2 stack{-7.3f, -2.0f}, left{-5.5f, 3.0f}, middle{-3.9f, 3.0f}, right{-2.3f, 3.0f};
    ASSERT_TRUE(Carry(run, left, true));
    ExpectRecognisable(run, "bridge_carrying", {"hero", "Weight Stack"});
    ASSERT_TRUE(Carry(run, right, false));
    ASSERT_TRUE(Carry(run, stack, true));
    ASSERT_TRUE(Carry(run, middle, false));
    run.Seconds(1.5f);
    ExpectRecognisable(run, "bridge_tipped", {"Drawbridge Rig/Drawbridge"});
    EXPECT_FALSE(bridge.CheckWinCondition());
    ASSERT_TRUE(Carry(run, stack, true));
    ASSERT_TRUE(Carry(run, right, false));
    ASSERT_TRUE(run.FramesUntil([&] { return bridge.CheckWinCondition(); }, 60 * 3)) << "balanced";
    run.Seconds(2);
    ExpectRecognisable(run, "bridge_level",
                       {"Drawbridge Rig/Drawbridge", "Chains/Right Chain Anchor/Right Chain"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemGrabSound", "HangStone",
                      "OpenBridgeSound"});
    run.TapWorld({8.2f, 2.8f});
    ASSERT_TRUE(run.WaitForSceneAfter(kBridge, 40)) << "over the bridge and up to the gatehouse";
}

const bool registered = RegisterScenePlayer(kBridge, &PlayBridge);

}  // namespace
}  // namespace veldgrim::test
