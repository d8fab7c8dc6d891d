// The dungeon in the chapter: the three numbered tongues gathered (one falls from the hanged man),
// the crate's lock dialled to their numbers, the poison from the crate set in place of the
// torturer's booze, his keys taken once he drank it, the padlock opened and the freed ball pulled
// to raise the gate.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/dungeon/crate_script.hpp"
#include "game/scenes/dungeon/torturer_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kDungeon = 12;

void PlayDungeon(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "dungeon",
                       {"hero", "HangedMan", "Rack", "Crate", "Tongue", "Torturer", "Booze",
                        "Padlock", "SteelBall", "Gate", "UI/Story Caption"});
    run.TapWorld({-5.0f, 1.0f});  // pushed, the hanged man swings and his tongue falls
    run.Seconds(3);
    ASSERT_TRUE(Take(run, {-5.0f, -2.25f}, "Tongue"));
    // The tongues share one icon: each further one counts up.
    int held = 1;
    for (const glm::vec2 at : {glm::vec2{-2.0f, -0.85f}, glm::vec2{2.0f, -2.3f}}) {
        run.TapWorld(at);
        ++held;
        ASSERT_TRUE(
            run.FramesUntil([&] { return Items(run).GetItemsQuantity("Tongue") == held; }, 60 * 8));
        run.Seconds(1.2f);
    }

    run.TapWorld({0.3f, -1.5f});
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object("Number Lock").ActiveSelf(); }, 60 * 8))
        << "the crate's lock opens close up";
    run.Frames(2);
    ExpectRecognisable(
        run, "dungeon_lock",
        {"UI/Number Lock/Tongue 1", "UI/Number Lock/Wheel 3", "UI/Number Lock/Hint"});
    const auto turn = [&](int wheel, const char* arrow, int times) {
        for (int n = 0; n < times; ++n) {
            run.TapWidget("UI/Number Lock/Wheel " + std::to_string(wheel) + "/" + arrow);
            run.Frames(3);
        }
    };
    turn(1, "Down", 1);
    turn(2, "Up", 1);
    turn(3, "Up", 2);
    auto& crate = run.Get<CrateScript>("Crate");
    ASSERT_TRUE(run.FramesUntil([&] { return crate.IsOpen; }, 60 * 5)) << "4-1-2 opens the crate";
    run.Seconds(1);
    ASSERT_TRUE(Take(run, {0.3f, -0.9f}, "PoisonBottle"));

    // The booze is taken between two of his drinks.
    auto& torturer = run.Get<vg::Animator>("Torturer");
    ASSERT_TRUE(
        run.FramesUntil([&] { return torturer.GetCurrentState().IsName("Drink"); }, 60 * 8));
    ASSERT_TRUE(run.FramesUntil([&] { return torturer.GetCurrentState().IsName("Sit"); }, 60 * 4));
    ASSERT_TRUE(Take(run, {2.95f, -0.65f}, "Booze"));
    run.Drag(IconOf(run, "PoisonBottle"), run.ScreenOf({2.95f, -0.65f}), 0.3f);
    auto& script = run.Get<TorturerScript>("Torturer");
    ASSERT_TRUE(run.FramesUntil([&] { return script.IsPoisoned; }, 60 * 12)) << "he drank it";
    run.Seconds(0.5f);  // and slumped off his stool
    ExpectRecognisable(run, "dungeon_poisoned", {"hero", "Torturer", "Torturer/Keys"});
    ASSERT_TRUE(Take(run, {4.7f, -1.2f}, "Keys"));

    run.Drag(IconOf(run, "Keys"), run.ScreenOf({6.3f, -2.2f}), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return !run.Object("Padlock").ActiveSelf(); }, 60 * 8))
        << "the padlock opens";
    run.Seconds(1);
    ExpectRecognisable(run, "dungeon_ball", {"hero", "SteelBall", "Gate", "UI/Story Caption"});
    run.TapWorld({5.9f, -1.0f});
    auto& ball = run.Get<BasicPickupItemScript>("SteelBall");
    ASSERT_TRUE(run.FramesUntil([&] { return ball.WasUsed; }, 60 * 8));
    run.Seconds(2.5f);
    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "ItemPickUpSound", "DoorSound",
                      "ClickSound", "TongueSlideSound", "ItemGrabSound", "WaterSound", "HangStone",
                      "PickUpSound", "LockerSound", "GateOpenSound"});
    run.TapWorld({7.6f, -1.0f});
    ASSERT_TRUE(run.WaitForSceneAfter(kDungeon, 30)) << "out through the raised gate";
}

const bool registered = RegisterScenePlayer(kDungeon, &PlayDungeon);

}  // namespace
}  // namespace veldgrim::test
