#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/program_run.hpp"

namespace {

using nlohmann::json;

// The shipped demo scene run by the program headless with an input script.
class DemoRun : public veldgrim::test::ProgramRun {
  public:
    explicit DemoRun(const std::string& script) : ProgramRun("demo-items") {
        Script(script);
        Run("--scene 1 --dump-state " + (Dir() / "end.json").string());
    }
};

const json* Find(const json& dump, const std::string& path) {
    if (!dump.contains("objects")) return nullptr;
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return &object;
    return nullptr;
}

const json* Component(const json& dump, const std::string& path, const std::string& type) {
    if (const json* object = Find(dump, path))
        for (const auto& component : (*object)["components"])
            if (component["type"] == type) return &component;
    return nullptr;
}

json HeldItems(const json& dump) {
    json names = json::array();
    if (const json* inventory = Component(dump, "UI", "Inventory"))
        for (const auto& item : (*inventory)["fields"]["Items"])
            names.push_back(item["Def"]["Name"]);
    return names;
}

void ExpectNoErrors(const json& dump) {
    if (!dump.contains("log")) return;
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
}

// A newcomer's way through the demo: take the key, select it in the bar, open the door with it;
// take the twig and knock the basket down with it.
TEST(DemoItemsPlaythrough, KeyReachesTheInventoryAndOpensTheDoorTheTwigKnocksTheBasketDown) {
    DemoRun run(
        "frames 2\n"
        "tap-world -5.5 0.25\n"
        "wait 4\n"
        "dump $DIR/key.json\n"
        "tap 1148 71\n"  // the key's icon, the bar's first place from the right
        "wait 1\n"
        "tap-world 7.3 4\n"
        "wait 8\n"
        "dump $DIR/door.json\n"
        "tap-world 1.5 0.2\n"
        "wait 6\n"
        "tap 1148 71\n"
        "wait 1\n"
        "tap-world -2.5 3.4\n"
        "wait 8\n");
    ASSERT_TRUE(run.Ok());

    const json key = run.Dump("key.json");
    const json door = run.Dump("door.json");
    const json end = run.Dump("end.json");
    for (const json* object : {Find(key, "Key"), Find(door, "Door"), Find(door, "Door/DoorOpen"),
                               Find(end, "Twig"), Find(end, "Basket")})
        ASSERT_TRUE(object) << "a dump lacks an object of the demo";
    EXPECT_FALSE((*Find(key, "Key"))["activeSelf"]) << "taken from the scene";
    EXPECT_EQ(HeldItems(key), json::array({"Key"}));

    EXPECT_FALSE((*Component(door, "Door", "SpriteRenderer"))["enabled"]);
    EXPECT_FALSE((*Component(door, "Door", "BoxCollider2D"))["enabled"]);
    EXPECT_TRUE((*Component(door, "Door/DoorOpen", "SpriteRenderer"))["enabled"]);
    EXPECT_EQ(HeldItems(door), json::array()) << "the key is used up";

    EXPECT_FALSE((*Find(end, "Twig"))["activeSelf"]);
    EXPECT_NEAR((*Find(end, "Basket"))["position"][1].get<float>(), 0.35f, 0.01f)
        << "the basket lies on the ground";
    EXPECT_EQ(HeldItems(end), json::array()) << "the twig is used up";
    ExpectNoErrors(end);
}

// Dragging the key's icon onto the door makes the door glow while the finger is over it; the drop
// opens it.
TEST(DemoItemsPlaythrough, KeyDraggedOntoTheDoorGlowsItAndOpensIt) {
    DemoRun run(
        "frames 2\n"
        "tap-world -5.5 0.25\n"
        "wait 4\n"
        "screenshot $DIR/before.png\n"
        "press 1148 71\n"
        "move 1150 100\n"
        "move 1160 160\n"
        "move 1166 216\n"
        "frames 3\n"
        "screenshot $DIR/drag.png\n"
        "release 1166 216\n"
        "wait 8\n");
    ASSERT_TRUE(run.Ok());
    auto before = run.Shot("before.png");
    auto drag = run.Shot("drag.png");
    ASSERT_TRUE(before && drag);
    // The lower end of the door, below the dragged icon.
    const vg::Rgba8 door0 = before->Pixel(1162, 280), door1 = drag->Pixel(1162, 280);
    EXPECT_GT(door1.r + door1.g + door1.b, door0.r + door0.g + door0.b + 200);
    const json end = run.Dump("end.json");
    const json* open = Component(end, "Door/DoorOpen", "SpriteRenderer");
    ASSERT_TRUE(open);
    EXPECT_TRUE((*open)["enabled"]);
    EXPECT_EQ(HeldItems(end), json::array());
    ExpectNoErrors(end);
}

// The interaction button makes the scene's interactive sprites glow; the screenshot shows it.
TEST(DemoItemsPlaythrough, InteractionButtonMakesTheDoorGlowInTheScreenshot) {
    DemoRun run(
        "frames 2\n"
        "screenshot $DIR/before.png\n"
        "tap 522 59\n"
        "wait 0.9\n"
        "screenshot $DIR/glow.png\n");
    ASSERT_TRUE(run.Ok());
    auto before = run.Shot("before.png");
    auto glow = run.Shot("glow.png");
    ASSERT_TRUE(before && glow);
    const vg::Rgba8 door0 = before->Pixel(1162, 252), door1 = glow->Pixel(1162, 252);
    EXPECT_GT(door1.r + door1.g + door1.b, door0.r + door0.g + door0.b + 200)
        << "the door's wood brightens";
    const vg::Rgba8 sky0 = before->Pixel(300, 650), sky1 = glow->Pixel(300, 650);
    EXPECT_EQ(sky0, sky1) << "the background does not glow";
    const json end = run.Dump("end.json");
    const json* hero = Find(end, "edge.ground/Player");
    ASSERT_TRUE(hero) << "the hero still stands on the ground edge";
    EXPECT_NEAR((*hero)["position"][0].get<float>(), -4.0f, 1e-4f)
        << "a press on the button does not walk the hero";
    ExpectNoErrors(end);
}

// The demo's recipe: the bone and the knife, once both are held, become a sharp bone by
// themselves.
TEST(DemoItemsPlaythrough, BoneAndKnifeCombineIntoASharpBone) {
    DemoRun run(
        "frames 2\n"
        "tap-world -1 0.4\n"
        "wait 4\n"
        "dump $DIR/bone.json\n"
        "tap-world 5.4 3.4\n"
        "wait 10\n");
    ASSERT_TRUE(run.Ok());
    EXPECT_EQ(HeldItems(run.Dump("bone.json")), json::array({"Bone"}));
    const json end = run.Dump("end.json");
    EXPECT_EQ(HeldItems(end), json::array({"SharpBone"}));
    ExpectNoErrors(end);
}

// The opened door is the demo's exit: walking through it finishes into the next scene.
TEST(DemoItemsPlaythrough, TheOpenedDoorLeadsToTheNextScene) {
    DemoRun run(
        "frames 2\n"
        "tap-world -5.5 0.25\n"
        "wait 4\n"
        "tap 1148 71\n"
        "wait 1\n"
        "tap-world 7.3 4\n"
        "wait 8\n"
        "dump $DIR/open.json\n"
        "tap-world 7.3 3.5\n"
        "wait 8\n");
    ASSERT_TRUE(run.Ok());
    const json open = run.Dump("open.json");
    EXPECT_EQ(open["scene"]["index"], 1) << "still in the walking demo with the door open";
    const json end = run.Dump("end.json");
    EXPECT_EQ(end["scene"]["index"], 2) << "the doorway finished the scene";
    ExpectNoErrors(end);
}

}  // namespace
