// The chasm bridge in the chapter: both weights from the stack and the old chain's one carried to
// the bridge chain lower the drawbridge; over it, up the ladder with empty hands, and out through
// the gatehouse.
#include <gtest/gtest.h>

#include "game/scenes/bridge/drawbridge_stand_in.hpp"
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
    ExpectRecognisable(
        run, "bridge",
        {"hero", "Weight Stack", "Old Chain Anchor/Old Chain", "Bridge Chain Anchor/Bridge Chain",
         "Drawbridge", "Ladder", "UI/Story Caption"});
    const glm::vec2 stack{-6.8f, -2.0f}, bridgeChain{-2.6f, 4.5f}, oldChain{-4.6f, 4.5f};
    ASSERT_TRUE(Carry(run, stack, true));
    ExpectRecognisable(run, "bridge_carrying", {"hero", "Weight Stack"});
    ASSERT_TRUE(Carry(run, bridgeChain, false));
    ASSERT_TRUE(Carry(run, stack, true));
    ASSERT_TRUE(Carry(run, bridgeChain, false));
    ASSERT_TRUE(Carry(run, oldChain, true));
    ASSERT_TRUE(Carry(run, bridgeChain, false));
    auto& bridge = run.Get<DrawbridgeStandIn>("Drawbridge STAND-IN");
    ASSERT_TRUE(run.FramesUntil([&] { return bridge.IsLowered(); }, 60 * 3)) << "three weights";
    run.Seconds(2.5f);
    ExpectRecognisable(run, "bridge_lowered", {"Drawbridge", "Bridge Chain Anchor/Bridge Chain"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemGrabSound", "HangStone",
                      "OpenBridgeSound"});
    run.TapWorld({8.2f, 2.8f});
    ASSERT_TRUE(run.WaitForSceneAfter(kBridge, 40)) << "over the bridge and up to the gatehouse";
}

const bool registered = RegisterScenePlayer(kBridge, &PlayBridge);

}  // namespace
}  // namespace veldgrim::test
