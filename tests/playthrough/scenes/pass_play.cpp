// The mountain pass in the chapter: a bone off the pile and the knife from the skull's eye laid on
// the whetstone make a sharp peg, the peg driven into the cliff's crack opens the climb, the lever
// up there lowers the bridge over the gap in the ledge, and the way on waits beyond it.
#include <gtest/gtest.h>

#include "game/inventory/inventory.hpp"
#include "game/scenes/props/prop_gather.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kPass = 37;
const glm::vec2 kWhetstone{-0.6f, -1.8f}, kCrack{3.7f, -1.0f};

void PlayPass(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "pass",
                       {"hero", "Bone", "Skull", "Knife", "Whetstone", "Climbers Sign", "Crack",
                        "Lever", "Way On", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-5.8f, -2.1f}, "Bone"));
    ASSERT_TRUE(Take(run, {-3.0f, -1.75f}, "Knife")) << "pulled from the skull's eye";

    auto& stone = run.Get<ChiselStone>("Whetstone");
    run.Drag(IconOf(run, "Knife"), run.ScreenOf(kWhetstone), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return stone.IsIn("Knife"); }, 60 * 10));
    run.Seconds(1.5f);
    ExpectRecognisable(run, "pass_whetstone", {"hero", "Whetstone/Knife", "UI/Story Caption"});
    run.Drag(IconOf(run, "Bone"), run.ScreenOf(kWhetstone), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).InInventory("SharpBone"); }, 60 * 10))
        << "the bone sharpened";
    run.Seconds(2.5f);

    auto& crack = run.Get<ClimbBoneScript>("Crack");
    run.Drag(IconOf(run, "SharpBone"), run.ScreenOf(kCrack), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return crack.Done; }, 60 * 10)) << "the peg driven in";
    run.Seconds(2);
    ExpectRecognisable(run, "pass_peg", {"hero", "Crack/SharpBone", "Way On", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemPickUpSound", "PickUpSound",
                      "SwordHiltSound", "HammerTheNailsSound"});
    auto& gap = run.Get<Edge>("edge.Gap Bridge");
    run.TapWorld({5.0f, 1.2f});
    ASSERT_TRUE(run.FramesUntil([&] { return gap.IsActive; }, 60 * 12))
        << "up the cliff, the lever pulled lowers the bridge";
    run.Seconds(1.5f);
    ExpectRecognisable(run, "pass_bridge", {"hero", "Lever", "Plank Bridge", "Way On"});
    ExpectHeard(run, {"LeverSound", "OpenBridgeSound"});
    run.TapWorld({8.2f, 1.6f});
    ASSERT_TRUE(run.WaitForSceneAfter(kPass, 40)) << "over the bridge along the ledge";
}

const bool registered = RegisterScenePlayer(kPass, &PlayPass);

}  // namespace
}  // namespace veldgrim::test
