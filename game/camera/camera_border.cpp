/*
 * Converts the four viewport corners, (0, 0) bottom left to (1, 1) top right, to world points in
 * the struct's member order.
 */
#include "game/camera/camera_border.hpp"

#include "engine/render/camera.hpp"

namespace veldgrim {

CameraBorder CameraBorder::Of(const vg::Camera& camera) {
    return {camera.ViewportToWorldPoint({0.0f, 1.0f, 0.0f}),
            camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}),
            camera.ViewportToWorldPoint({1.0f, 0.0f, 0.0f}),
            camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f})};
}

}  // namespace veldgrim
