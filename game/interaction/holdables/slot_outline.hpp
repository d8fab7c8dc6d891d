#pragma once
// Outlines a slot while the hero carries an item that may go there, so every place a crate can be
// set down shows the moment it is picked up, and none shows otherwise.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class SlotForHeldItem;

class SlotOutline : public vg::Component {
  public:
    // The slot outlined; the parent's when unset.
    vg::Ref<SlotForHeldItem> _Slot;
    // The outline's picture; the one on the same object when unset.
    vg::Ref<vg::SpriteRenderer> _Outline;

    // The carried item may go on the slot now.
    bool Shown() const;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace veldgrim
