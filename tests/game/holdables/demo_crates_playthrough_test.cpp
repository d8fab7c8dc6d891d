// The shipped crate room: the hero stacks one crate on the other, which opens the gate on the
// ledge, climbs the stack and takes the key that lies up there.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/slot_checker.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/holdables/item_scene.hpp"
#include "tests/support/program_run.hpp"

namespace veldgrim::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VELDGRIM_DATA_DIR) / "scenes/demo_crates.json";

TEST(DemoCrates, TheHeroStacksTheCratesClimbsThemAndTakesTheKeyAbove) {
    ItemScene scene{kDemo};
    auto& checker = scene.Get<SlotChecker>("Stack Checker");

    // Up on the ledge is out of reach from the ground.
    scene.TapAndSettle(glm::vec2(5, 4.3f));
    EXPECT_LT(scene.Hero().GetTransform().Position().y, 3.0f) << "no higher than one crate";

    scene.TapAndSettle(glm::vec2(-4, 0.9f));
    ASSERT_EQ(scene.Hero().HeldItem.Get(), &scene.Object("Crate West"));
    // A crate in his hands keeps the hero off the climbs.
    EXPECT_FALSE(checker.Checked());

    scene.TapAndSettle(glm::vec2(3, 2.4f));
    ASSERT_EQ(scene.Hero().HeldItem.Get(), nullptr);
    EXPECT_EQ(scene.Get<HoldableItem>("Crate West").Slot.Get(),
              scene.Object("Crate East").GetComponentInChildren<SlotForHeldItem>());
    scene.Frames(1);
    EXPECT_TRUE(checker.Checked()) << "the right crate stands on the right one";
    EXPECT_TRUE(scene.Get<Edge>("edge.gate").IsActive);
    EXPECT_EQ(scene.World().Find("Gate"), nullptr);

    scene.TapAndSettle(glm::vec2(7.5f, 4.3f));
    const glm::vec3 at = scene.Hero().GetTransform().Position();
    EXPECT_NEAR(at.y, 4.0f, 1e-3f) << "on the ledge";
    EXPECT_GT(at.x, 6.0f) << "past the gate";
    EXPECT_TRUE(Inventory::Get()->InInventory("Key"));
    EXPECT_EQ(scene.World().Find("Key"), nullptr);
}

// The same, played by the program headless from an input script.
TEST(DemoCrates, HeadlessScriptedRunReachesTheKey) {
    ProgramRun run("demo-crates");
    run.Script(
        "frames 2\n"
        "tap-world -4 0.9\nwait 6\n"
        "tap-world 3 2.4\nwait 6\n"
        "tap-world 7.5 4.3\nwait 10\n");
    ASSERT_TRUE(run.Run("--scene-file " + kDemo.string() + " --dump-state " +
                        (run.Dir() / "dump.json").string()))
        << run.Output();
    nlohmann::json dump = run.Dump("dump.json");
    EXPECT_EQ(dump["scene"]["name"], "Demo Crates");
    const nlohmann::json* hero = nullptr;
    bool keyShown = false;
    for (const auto& object : dump["objects"]) {
        if (object["name"] == "Player") hero = &object;
        if (object["name"] == "Key" && object["activeInHierarchy"] == true) keyShown = true;
    }
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR((*hero)["position"][1].get<float>(), 4.0f, 1e-3f);
    EXPECT_GT((*hero)["position"][0].get<float>(), 6.0f);
    EXPECT_FALSE(keyShown);
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace veldgrim::test
