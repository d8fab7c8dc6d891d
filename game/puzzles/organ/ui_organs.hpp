#pragma once
// The keyboard close-up of the organ: one button per key. A tap presses the key and locks every
// button for a moment while the key's picture dips and greys; `PipeOrganTrigger` widgets show
// and hide the close-up.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace vg {
class Button;
class Image;
}  // namespace vg

namespace veldgrim {

class OrganKeyScript;

class UIOrgans : public vg::Component, public vg::IPointerUpHandler {
  public:
    static constexpr float kLockSeconds = 1.5f;
    static constexpr float kDipSeconds = 0.75f;

    // Every keyboard button ignores taps.
    static inline bool _LockedStatic = false;

    vg::Ref<OrganKeyScript> _OrganKey;
    vg::Ref<vg::Button> _Button;
    vg::Ref<vg::Image> _Container;

    void OnPointerReleased(vg::PointerEvent& e) override;
    void Update() override;
    void OnDisable() override;

  private:
    void Dip();
};

class PipeOrganTrigger : public vg::Component, public vg::IPointerUpHandler {
  public:
    vg::Ref<vg::SceneObject> _OrgansMiniScene;
    bool _IsVisible = true;

    void OnPointerReleased(vg::PointerEvent& e) override;
    // The close-up takes input only while the game runs.
    void Update() override;
};

}  // namespace veldgrim
