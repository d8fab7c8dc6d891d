// The cannon battery in the chapter: the ramrod cleans the old cannon, the chained double ball
// goes in and the tinder fires it, which drives the arm off the walkway; on the upper deck the two
// panels set each ship's flag and its buoy's range and the lever fires the aiming cannon, three
// hits and no shot at the skull; the monster withdraws and the scene ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "game/core/achievement.hpp"
#include "game/puzzles/control_panel/panel_display.hpp"
#include "game/scenes/cannon/cannon_lever.hpp"
#include "game/scenes/cannon/cannon_load_script.hpp"
#include "game/scenes/cannon/cannon_ram_script.hpp"
#include "game/scenes/cannon/target_to_fire_to.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kBattery = 35;
const glm::vec2 kMuzzle{-1.8f, -1.5f}, kTouchHole{-4.1f, -1.3f};

// Taps a panel's up button until it shows `number`.
void SetPanel(ChapterRun& run, const std::string& panel, glm::vec2 up, int number) {
    auto& display = run.Get<PanelDisplay>(panel);
    for (int taps = 0; taps < 4 && display.MyCurrentNum != number; ++taps) {
        const int before = display.MyCurrentNum;
        run.TapWorld(up);
        ASSERT_TRUE(run.FramesUntil([&] { return display.MyCurrentNum != before; }, 60 * 8))
            << panel;
        run.Seconds(1.5f);  // a tap on the button just used waits for its use to settle
    }
    ASSERT_EQ(display.MyCurrentNum, number) << panel;
}

void PlayBattery(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    ExpectRecognisable(
        run, "cannon_battery",
        {"hero", "Ramrod", "Tinder", "CannonBall", "CannonBall3", "CannonContainer",
         "TentacleContainer1", "Star Ship", "Sun Ship", "Moon Ship", "Spyglass", "Flag Panel",
         "Range Panel", "Cannon Lever", "Aiming Cannon", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-8.0f, -1.5f}, "Ramrod"));
    auto& ram = run.Get<CannonRamScript>("CannonContainer");
    ASSERT_TRUE(DragOnto(run, "Ramrod", kMuzzle, [&] { return ram.rammedcannon; }));
    ASSERT_TRUE(Take(run, {-5.5f, -2.2f}, "CannonBall3")) << "the chained double ball";
    auto& load = run.Get<CannonLoadScript>("CannonContainer/CannonFrame");
    ASSERT_TRUE(DragOnto(run, "CannonBall3", kMuzzle, [&] { return load.ballcount == 2; }));
    ASSERT_TRUE(Take(run, {-7.4f, -2.2f}, "Tinder"));
    ExpectRecognisable(run, "cannon_battery_loaded", {"CannonContainer/Ball In"});
    ASSERT_TRUE(DragOnto(run, "Tinder", kTouchHole, [&] { return !load.loaded; })) << "fired";
    ASSERT_TRUE(run.FramesUntil([&] { return !run.World().Find("TentacleContainer1"); }, 60 * 5))
        << "the double shot drives the arm off";
    progress.achievements[static_cast<size_t>(Achievement::Cannoneer)] = true;

    auto& lever = run.Get<CannonLever>("Cannon Lever");
    const struct {
        const char* ship;
        int flag, range;
    } shots[] = {{"Star Ship", 2, 1}, {"Sun Ship", 0, 2}, {"Moon Ship", 1, 3}};
    for (const auto& shot : shots) {
        SetPanel(run, "Flag Panel", {0.85f, -1.45f}, shot.flag);
        SetPanel(run, "Range Panel", {1.75f, -1.45f}, shot.range);
        if (shot.flag == 2)
            ExpectRecognisable(run, "cannon_battery_aimed", {"Spyglass/View 2", "Machine"});
        run.TapWorld({2.5f, -1.4f});
        auto& target = run.Get<TargetToFireTo>(shot.ship);
        ASSERT_TRUE(run.FramesUntil([&] { return target.WasShot; }, 60 * 10)) << shot.ship;
        run.Seconds(1);
    }
    EXPECT_FALSE(lever.AchievementFailed());
    progress.achievements[static_cast<size_t>(Achievement::Soldier)] = true;
    ExpectRecognisable(run, "cannon_battery_won", {"Star Ship/Smoke", "Moon Ship/Smoke"});
    ExpectHeard(run, {"scene_music", "harbour_ambience", "step", "RamSound", "LoadBallsSound",
                      "CannonShotSound", "TentacleSound1", "MonsterGrowl2", "TargetHitSound",
                      "ClickSound", "LeverSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kBattery, 30)) << "the monster withdraws";
}

const bool registered = RegisterScenePlayer(kBattery, &PlayBattery);

}  // namespace
}  // namespace veldgrim::test
