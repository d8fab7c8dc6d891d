// Two items picked up in the scene combine by themselves into a third: the whole road from a tap
// on the ground item to the crafted icon in the bar.
#include <gtest/gtest.h>

#include "game/walking/path_mover.hpp"
#include "tests/game/inventory/inventory_scene.hpp"

namespace veldgrim::test {
namespace {

using Names = std::vector<std::string>;

// Taps an item lying in the scene and plays until it is in the inventory.
void PickUp(InventoryScene& scene, const std::string& item, glm::vec2 at) {
    scene.Tap(scene.ScreenOf(at));
    for (float t = 0; t < 10.0f && !scene.Inventory().InInventory(item);
         t += InventoryScene::kFrame)
        scene.Frame();
    ASSERT_TRUE(scene.Inventory().InInventory(item)) << item << " never taken";
}

TEST(InventoryRecipe, TwoPickupsCombineByThemselves) {
    InventoryScene scene("recipe.json");
    PickUp(scene, "Bone", {-2.0f, -2.5f});
    EXPECT_FALSE(scene.Object("Player").GetComponent<PathMover>()->DisableInput);
    scene.Seconds(1.0f);  // the rest of the pickup animation
    PickUp(scene, "Knife", {3.0f, -2.5f});
    EXPECT_EQ(scene.IconPictures(), (Names{"items/icon_Bone", "items/icon_Knife"}));
    EXPECT_EQ(scene.World().Find("Bone"), nullptr) << "taken from the scene";

    scene.Seconds(1.9f);
    EXPECT_FALSE(scene.Inventory().InInventory("SharpBone"));
    scene.Seconds(0.2f);
    EXPECT_TRUE(scene.Inventory().InInventory("SharpBone"));
    EXPECT_FALSE(scene.Inventory().InInventory("Bone"));
    EXPECT_FALSE(scene.Inventory().InInventory("Knife"));
    scene.Frame();
    EXPECT_EQ(scene.IconPictures(), (Names{"items/icon_SharpBone"}));
}

}  // namespace
}  // namespace veldgrim::test
