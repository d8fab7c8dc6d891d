#pragma once
// The swipe tracker's state: an armed press, a swipe under way, and its points in screen pixels.
#include <glm/glm.hpp>

namespace veldgrim {

struct SwipeData {
    // Horizontal movement in pixels that turns a press into a swipe.
    float Tolerance = 24;
    // Kept for the scene data; the speed comes from the tuning values.
    float SpeedMultiplier = 16;
    bool SwipeInitialized = false;
    bool IsSwiping = false;
    glm::vec2 SwipeStart{0.0f};
    glm::vec2 SwipeCurrent{0.0f};
    glm::vec2 SwipeEnd{0.0f};
    // x in scene units, y in pixels.
    glm::vec2 SwipeOffset{0.0f};
};

}  // namespace veldgrim
