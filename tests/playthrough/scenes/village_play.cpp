// The village in the chapter: the shovel and the forked twig by the well, the twig carried as a
// dowsing rod over the earth mounds until it shakes fastest, the spring dug there, the baker's
// loaf taken to the hungry child, who opens the hill path and leads the hero out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/transform.hpp"
#include "game/scenes/village/child_helps_script.hpp"
#include "game/scenes/village/dowsing_rod.hpp"
#include "game/scenes/village/wioska_scene_logic.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

constexpr int kVillage = 15;
constexpr int kMounds = 5;

glm::vec2 MoundAt(ChapterRun& run, int i) {
    const glm::vec3 p = run.Object("WaterSpout" + std::to_string(i)).GetTransform().Position();
    return {p.x, p.y};
}

void PlayVillage(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(run, "village",
                       {"hero", "Twig2", "Shovel", "Well", "Cat Spot/Cat", "ChildTorso", "Baker",
                        "Gate", "WaterSpout0", "WaterSpout4", "Roof Bird", "UI/Story Caption"});
    ASSERT_TRUE(Take(run, {-2.6f, -2.25f}, "Shovel"));
    ASSERT_TRUE(Take(run, {-1.9f, -2.35f}, "Twig2"));

    // Walk the mounds with the twig out and watch how fast it swings over each.
    run.Tap(IconOf(run, "Twig2"));
    run.Frames(2);
    const auto* logic = WioskaSceneLogic::Instance.Get();
    ASSERT_NE(logic, nullptr);
    int fastest = -1;
    float shortest = DowsingRod::kStill + 1;
    for (int i = 0; i < kMounds; ++i) {
        const float x = MoundAt(run, i).x + 0.05f;
        run.TapWorld({x, -3.2f});  // the ground in front of the mound
        ASSERT_TRUE(run.FramesUntil(
            [&] {
                const PathMover& hero = run.Get<PathMover>("Player");
                return hero.Stopped() && std::abs(hero.GetTransform().Position().x - x) < 0.1f;
            },
            60 * 8));
        run.Seconds(0.6f);
        const float swing = logic->Rod()->Duration();
        if (swing < shortest) {
            shortest = swing;
            fastest = i;
        }
        if (i == 2) ExpectRecognisable(run, "village_dowsing", {"hero", "DowsingRod"});
    }
    ASSERT_FLOAT_EQ(shortest, 0.1f) << "the twig shook hard over one mound";

    run.Drag(IconOf(run, "Shovel"), run.ScreenOf(MoundAt(run, fastest) + glm::vec2(0, 0.3f)), 0.3f);
    const std::string spring = "Spring " + std::to_string(fastest);
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object(spring).ActiveInHierarchy(); }, 60 * 8))
        << "water springs where the twig shook hardest";
    ASSERT_TRUE(run.FramesUntil([&] { return run.Object("Bread").ActiveInHierarchy(); }, 60 * 15))
        << "the baker ran to the spring and left a loaf";
    run.Seconds(0.5f);
    const glm::vec3 loaf = run.Object("Bread").GetTransform().Position();
    ExpectRecognisable(run, "village_spring", {"hero", spring, "Bread", "Baker", "Villager"});
    ASSERT_TRUE(Take(run, {loaf.x, loaf.y}, "Bread"));

    run.Drag(IconOf(run, "Bread"), run.ScreenOf({-5.8f, -1.8f}), 0.3f);
    auto& child = run.Get<ChildHelpsScript>("Child");
    ASSERT_TRUE(run.FramesUntil([&] { return child.Fed(); }, 60 * 10)) << "the child has bread";
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "PickUpSound", "ItemPickUpSound",
                      "WaterSprinkleSound", "CatMeowSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kVillage, 40)) << "the child led the hero over the hill";
}

const bool registered = RegisterScenePlayer(kVillage, &PlayVillage);

}  // namespace
}  // namespace veldgrim::test
