#pragma once
// Input state for one frame: the primary pointer (mouse button 0 or the first touch) and keys.
// Fed by the desktop backend from SDL events or by the input script, sampled at the frame start.
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace vg {

class Input {
  public:
    // The frame's view.
    bool PointerPressed() const { return pressed_; }  // went down this frame
    bool PointerHeld() const { return held_; }
    bool PointerReleased() const { return released_; }  // went up this frame
    // Screen pixels, origin top-left, y down: where the pointer is at the end of what was fed.
    glm::vec2 PointerPosition() const { return position_; }
    // Where this frame's press and release happened, which need not be where the pointer ended
    // (a touch tap, or a click with a jump, arrives in one frame). Outside those frames, the
    // pointer's position.
    glm::vec2 PressPosition() const { return pressed_ ? pressPosition_ : position_; }
    glm::vec2 ReleasePosition() const { return released_ ? releasePosition_ : position_; }
    int TouchCount() const { return held_ ? 1 : 0; }
    bool KeyPressed(std::string_view key) const { return keysDown_.count(std::string(key)) > 0; }
    bool KeyReleased(std::string_view key) const { return keysUp_.count(std::string(key)) > 0; }
    bool KeyHeld(std::string_view key) const { return keysHeld_.count(std::string(key)) > 0; }
    bool BackPressed() const { return KeyPressed("Escape"); }
    // A game controller's left stick, each axis -1 to 1 (x right, y down), zero inside its dead
    // zone or without a controller.
    glm::vec2 Stick() const { return stick_; }
    // The pointer is a finger, not a mouse: nothing hovers, and a cursor has no place.
    bool PointerIsTouch() const { return touch_; }

    // Feeding (between frames).
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    // Set by whoever feeds the pointer: a finger (true) or a mouse.
    void SetPointerTouch(bool touch) { touch_ = touch; }
    void KeyDown(std::string key);
    void KeyUp(std::string key);
    void SetStick(glm::vec2 stick) { stick_ = stick; }

    // Publishes what was fed since the last frame as this frame's state.
    void BeginFrame();

  private:
    glm::vec2 position_{0.0f};
    glm::vec2 pendingPosition_{0.0f};
    glm::vec2 pressPosition_{0.0f}, releasePosition_{0.0f};
    glm::vec2 pendingPressPosition_{0.0f}, pendingReleasePosition_{0.0f};
    glm::vec2 stick_{0.0f};
    bool held_ = false;
    bool touch_ = false;
    bool pressed_ = false, released_ = false;
    bool pendingDown_ = false, pendingUp_ = false, pendingHeld_ = false;
    std::set<std::string> keysDown_, keysUp_, keysHeld_;
    std::set<std::string> pendingKeysDown_, pendingKeysUp_;
};

}  // namespace vg
