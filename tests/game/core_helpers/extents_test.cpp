/*
 * Checks the world-space half size and corners of an orthographic camera's view, which come from
 * OrthographicSize, the screen's aspect ratio and the camera's position, and the zero result for a
 * perspective camera.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/core/helpers/extension_methods.hpp"

namespace veldgrim {
namespace {

TEST(GameHelpers, ExtentsAndBoundsOfAnOrthographicCameraFollowTheScreenShape) {
    vg::World world;
    world.App().SetScreenSize({1280, 720});
    vg::SceneObject& object = world.CreateObject("Main Camera");
    object.GetTransform().SetPosition({2.0f, -1.0f, -10.0f});
    auto* camera = object.AddComponent<vg::Camera>();
    camera->OrthographicSize = 4.5f;

    const glm::vec2 extents = ExtensionMethods::Extents(*camera);
    // OrthographicSize is half the height, so half the width is 4.5 * 1280 / 720 = 8. Around the
    // position (2, -1) that gives corners at (-6, -5.5) and (10, 3.5).
    EXPECT_FLOAT_EQ(extents.x, 8.0f);
    EXPECT_FLOAT_EQ(extents.y, 4.5f);
    EXPECT_EQ(ExtensionMethods::BoundsMin(*camera), glm::vec2(-6.0f, -5.5f));
    EXPECT_EQ(ExtensionMethods::BoundsMax(*camera), glm::vec2(10.0f, 3.5f));

    // The extents follow the new screen size at once, without a step or an update of the camera.
    world.App().SetScreenSize({2340, 1080});
    EXPECT_FLOAT_EQ(ExtensionMethods::Extents(*camera).x, 4.5f * 2340.0f / 1080.0f);
}

TEST(GameHelpers, APerspectiveCameraHasNoExtents) {
    vg::World world;
    auto* camera = world.CreateObject("Far Camera").AddComponent<vg::Camera>();
    camera->Orthographic = false;
    // Has to exist before the call, so that the error logged by Extents is recorded.
    vg::log::Capture log;
    EXPECT_EQ(ExtensionMethods::Extents(*camera), glm::vec2(0.0f));
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "Camera is not orthographic! (Far Camera)"));
    EXPECT_EQ(ExtensionMethods::BoundsMin(*camera), glm::vec2(0.0f));
}

}  // namespace
}  // namespace veldgrim
