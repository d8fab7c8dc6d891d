/*
 * Starts the game at five screen sizes, loads scene 1 and checks it through the main camera. Each
 * size gets a fresh world, so a hero who has walked in one pass cannot affect the next. Within a
 * pass the view is checked first and the door is tapped afterwards, because the tap sets the hero
 * moving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "game/interaction/clickable_item.hpp"
#include "tests/game/ui/ui_world.hpp"

namespace veldgrim {
namespace {

using test::UiWorld;

// 16:9, 4:3 (two sizes), small 16:9, 2:1.
const std::vector<glm::ivec2> kScreens = {
    {1280, 720}, {1024, 768}, {800, 600}, {960, 540}, {1440, 720}};

// The walking demo has a fixed camera: whatever the screen shape, every thing to tap lies in its
// view, and a tap on the door through that view sends the hero to it.
TEST(ShippedSceneView, TheWalkingDemoShowsEverythingToTapAtEveryScreenShape) {
    for (glm::ivec2 size : kScreens) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        UiWorld ui("en", VELDGRIM_DATA_DIR);
        ui.World().App().SetScreenSize(size);
        ui.StartGame();
        ASSERT_TRUE(ui.World().Scenes().LoadSceneNow(1));
        ui.Frames(2);
        const vg::Camera* camera = vg::Camera::Main(ui.World());
        ASSERT_NE(camera, nullptr);

        int things = 0;
        for (vg::SceneObject* object : ui.World().AllObjects()) {
            // Only active objects with both a box and a clickable item count, so things switched
            // off at the start of the scene are not required to be in view.
            const auto* box = object->GetComponent<vg::BoxCollider2D>();
            if (!object->ActiveInHierarchy() || !box || !object->GetComponent<ClickableItem>())
                continue;
            ++things;
            const vg::Bounds2D bounds = box->Bounds();
            // Two opposite corners are enough for an unrotated camera: the other two corners reuse
            // the same x and y values.
            for (glm::vec2 corner : {bounds.min, bounds.max}) {
                const glm::vec3 v = camera->WorldToViewportPoint(glm::vec3(corner, 0));
                EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1)
                    << object->Path() << " lies outside the view at (" << v.x << ", " << v.y << ")";
            }
        }
        EXPECT_GE(things, 8) << "the key, the twig, the bone, the knife, the basket, the door, "
                                "the doorway and the herbs";

        // The world point is turned into pixels for this screen size, and must land on the screen
        // before it is tapped.
        const glm::vec2 door = ui.ScreenOf({7.3f, 4.0f});
        ASSERT_TRUE(door.x >= 0 && door.x < size.x && door.y >= 0 && door.y < size.y);
        ui.TapScreen(door);
        const vg::SceneObject* hero = ui.World().Find("Player");
        ASSERT_NE(hero, nullptr);
        // The wait is capped at 60 * 15 = 900 frames. A result equal to the cap means the hero
        // never came within 0.05 of x 6.2, hence the strict comparison.
        EXPECT_LT(ui.FramesUntil(
                      [&] { return std::abs(hero->GetTransform().Position().x - 6.2f) < 0.05f; },
                      60 * 15),
                  60 * 15)
            << "the hero walks to the door";
    }
}

}  // namespace
}  // namespace veldgrim
