#pragma once
// Switches a pair of objects from animation events: DisableHack turns the first component off and
// shows the sprite, EnableHack does the opposite. Both do nothing while Active is off.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class HackDisabler : public vg::Component {
  public:
    // The activator switched off (any component; the scenes give it an activator).
    vg::Ref<vg::Component> Hack1;
    vg::Ref<vg::SpriteRenderer> Hack2;
    bool Active = false;

    void DisableHack() { Switch(false); }
    void EnableHack() { Switch(true); }

  private:
    void Switch(bool hackOn);
};

}  // namespace veldgrim
