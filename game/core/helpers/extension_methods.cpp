/*
 * Works out the world-space rectangle an orthographic camera shows, as half sizes around its
 * position.
 */
#include "game/core/helpers/extension_methods.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"

namespace veldgrim::ExtensionMethods {

glm::vec2 Extents(const vg::Camera& camera) {
    if (!camera.Orthographic) {
        vg::log::Error("Camera is not orthographic! (" + camera.Object().Path() + ")");
        return glm::vec2(0.0f);
    }
    const glm::vec2 screen = camera.ScreenSize();
    const float halfHeight = camera.OrthographicSize;
    // OrthographicSize is half the height, and the aspect ratio widens it: size 5 on a 1920 by
    // 1080 screen gives about (8.89, 5).
    return {halfHeight * screen.x / screen.y, halfHeight};
}

glm::vec2 BoundsMin(const vg::Camera& camera) {
    // For a camera that is not orthographic both corners fall on its position.
    return glm::vec2(camera.GetTransform().Position()) - Extents(camera);
}

glm::vec2 BoundsMax(const vg::Camera& camera) {
    return glm::vec2(camera.GetTransform().Position()) + Extents(camera);
}

}  // namespace veldgrim::ExtensionMethods
