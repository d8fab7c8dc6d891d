/*
 * Collects pointer and key events in pending fields as they arrive and turns them into one frame's
 * state when BeginFrame runs, so readers see the same press and release edges for the whole frame.
 * Held keys are the exception: they change the moment an event is fed.
 */
#include "engine/input/input.hpp"

namespace vg {

void Input::PointerDown(glm::vec2 position) {
    pendingPosition_ = pendingPressPosition_ = position;
    pendingDown_ = true;
    pendingHeld_ = true;
}

void Input::PointerMove(glm::vec2 position) { pendingPosition_ = position; }

void Input::PointerUp(glm::vec2 position) {
    pendingPosition_ = pendingReleasePosition_ = position;
    pendingUp_ = true;
    pendingHeld_ = false;
}

void Input::KeyDown(std::string key) {
    keysHeld_.insert(key);
    pendingKeysDown_.insert(std::move(key));
}

void Input::KeyUp(std::string key) {
    keysHeld_.erase(key);
    pendingKeysUp_.insert(std::move(key));
}

void Input::BeginFrame() {
    position_ = pendingPosition_;
    pressPosition_ = pendingPressPosition_;
    releasePosition_ = pendingReleasePosition_;
    pressed_ = pendingDown_;
    released_ = pendingUp_;
    // A press and release fed between two frames still shows as held for the press frame.
    held_ = pendingHeld_ || (pendingDown_ && pendingUp_);
    pendingDown_ = pendingUp_ = false;
    keysDown_ = std::move(pendingKeysDown_);
    keysUp_ = std::move(pendingKeysUp_);
    // A moved-from set has unspecified contents, so both are emptied before new events go in.
    pendingKeysDown_.clear();
    pendingKeysUp_.clear();
}

}  // namespace vg
