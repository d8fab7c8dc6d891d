#pragma once
// The control that leaves a crate's number-lock close-up, by a tap on its collider or a release
// on its widget: the close-up's root goes and the hero that opened it walks on taps again.
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

// What opened a close-up, as its exit control sees it (the crate of the number lock).
class CloseUpInitiator {
  public:
    virtual ~CloseUpInitiator() = default;
    virtual PathMover* InitiatorPlayer() const = 0;
};

class ExitMiniScene : public UsableItem, public vg::IPointerUpHandler {
  public:
    vg::Ref<vg::SceneObject> CypherBaseObject;
    // A component that implements CloseUpInitiator.
    vg::Ref<vg::Component> Initiator;

    void OnPointerUp() override;
    void OnPointerReleased(vg::PointerEvent& e) override;

  private:
    void Leave();
    vg::Routine GiveInputBack(vg::Ref<PathMover> mover);
};

}  // namespace veldgrim
