#pragma once
// Dragging an icon of the inventory bar onto the scene: a copy of its picture follows the finger;
// dropped on an object with a trigger area, the release counts as a tap there with the item
// selected; dropped anywhere else, the copy glides back and the item is unselected.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

class InventoryDragAndDrop : public vg::Component {
  public:
    // A drag is under way: the hero's taps wait, clickables under the finger highlight.
    static inline bool IsPending = false;
    // A drag happened and its drop is not settled yet (one frame after the release): only
    // combine-type clickables take the tap, other walks are refused.
    static inline bool WasDragged = false;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(vg::TypeBuilder<InventoryDragAndDrop>& t);
};

}  // namespace veldgrim
