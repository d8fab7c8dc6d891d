#pragma once
// Play without a pointer: the arrow keys or a game controller's stick move the pointer, a button
// jumps it from one interactive object to the next (its name shows, as under a mouse), and the use
// button presses and releases it there, so every tap and drag of the game can be made by keys.
// It also selects inventory items, asks for the hint, pauses and steps back. It sits on the
// cursor's object, so every scene has it. What it feeds reaches the game on the next frame.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Input;
class SceneObject;
}  // namespace vg

namespace veldgrim {

class VirtualCursor : public vg::Component {
  public:
    // Screen heights a second the pointer moves while a direction is held, and the step of one
    // press (both at full stick or key).
    float Speed = 0.9f;
    float Step = 0.03f;

    // The object the cursor last jumped to (none after free movement).
    vg::SceneObject* Current() const { return _Current.Get(); }
    bool Holding() const { return _Holding; }

    void Update() override;

    // Jumps to the next (+1) or previous (-1) hotspot; the camera scrolls to one out of view.
    void Cycle(int direction);

  private:
    void Move(vg::Input& input);
    void PressAndRelease(vg::Input& input);
    void SelectItem(int direction);
    void AskForHint();
    // Pauses, or resumes from the pause panel.
    void Pause();
    void Feed(vg::Input& input, glm::vec2 screen);
    // Scrolls the main camera so the world point is in view; true when it had to.
    bool Bring(glm::vec2 world);

    glm::vec2 _Position{-1.0f};
    glm::vec2 _Fed{-1.0f};
    vg::Ref<vg::SceneObject> _Current;
    // A jump was made and where it went, to go on from there when its object is gone.
    bool _Jumped = false;
    glm::vec2 _LastPoint{0.0f};
    bool _LastWidget = false;
    // A jump to an object the camera is scrolling to: the cursor follows once it has moved.
    bool _JumpPending = false;
    glm::vec2 _JumpWorld{0.0f};
    bool _ReleaseNext = false;
    // The pointer is down for as long as the use button is held.
    bool _UseHeld = false;
    bool _Holding = false;
};

}  // namespace veldgrim
