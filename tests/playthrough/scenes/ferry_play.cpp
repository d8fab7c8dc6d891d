// The ferry landing in the chapter: the sick boy drinks the sleeping draught and lies down in the
// coffin, the coffin is chained and swung over the boat, the boatman is paid and takes it aboard,
// and the hero steps onto the boat to cross.
#include <gtest/gtest.h>

#include "game/core/achievement.hpp"
#include "game/scenes/ferry/boat_man_script.hpp"
#include "game/scenes/ferry/boat_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kFerry = 18;
const glm::vec2 kBottle{-7.6f, -0.9f}, kCoin{-5.5f, -1.75f}, kChains{-4.8f, -2.05f};
const glm::vec2 kChild{-6.6f, -1.5f}, kCoffinOnBank{-2.4f, -1.8f}, kLever{-4.0f, -1.8f};
const glm::vec2 kBoatMan{1.5f, -1.2f}, kBoatDeck{0.3f, -2.5f};

void PlayFerry(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(
        run, "ferry",
        {"hero", "Sick Child", "PoisonBottle", "Coin", "ChainsForCoffin", "Lever",
         "Coffin Contraption", "Boat", "Boat/BoatMan", "UI/Story Caption", "UI/InventoryBar"});
    ASSERT_TRUE(Take(run, kBottle, "PoisonBottle"));
    ASSERT_TRUE(Take(run, kCoin, "Coin"));
    ASSERT_TRUE(Take(run, kChains, "ChainsForCoffin"));

    vg::SceneObject& child = run.Object("Sick Child");
    run.Drag(IconOf(run, "PoisonBottle"), run.ScreenOf(kChild), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return !child.ActiveSelf(); }, 60 * 25))
        << "the boy drank and lay down in the coffin";

    auto& man = run.Get<BoatManScript>("Boat/BoatMan");
    run.Drag(IconOf(run, "ChainsForCoffin"), run.ScreenOf(kCoffinOnBank), 0.3f);
    ASSERT_TRUE(run.FramesUntil([&] { return man.CoffinMounted(); }, 60 * 10)) << "chained";
    run.Seconds(1.5f);  // the hero finishes chaining
    run.TapWorld(kLever);
    ASSERT_TRUE(run.FramesUntil([&] { return man.CoffinOverBoat(); }, 60 * 10))
        << "the lever swung the coffin over the boat";
    ExpectRecognisable(run, "ferry_over_boat", {"hero", "Coffin Contraption", "UI/Story Caption"});

    run.Drag(IconOf(run, "Coin"), run.ScreenOf(kBoatMan), 0.3f);
    auto& boat = run.Get<BoatScript>("Boat");
    ASSERT_TRUE(run.FramesUntil([&] { return boat.CoffinTaken; }, 60 * 10))
        << "paid, the boatman took the coffin aboard";
    ExpectRecognisable(run, "ferry_aboard",
                       {"hero", "Boat", "Boat/Boat Coffin", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemPickUpSound", "DrinkSound",
                      "ChainSound", "LeverSound", "CoinSound", "CoffinSound"});
    progress.achievements[static_cast<size_t>(Achievement::Angel)] = true;

    run.TapWorld(kBoatDeck);
    ASSERT_TRUE(run.WaitForSceneAfter(kFerry, 30)) << "across the river";
}

const bool registered = RegisterScenePlayer(kFerry, &PlayFerry);

}  // namespace
}  // namespace veldgrim::test
