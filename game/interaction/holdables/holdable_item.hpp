#pragma once
// A big item the hero carries in his hands, one at a time, and sets down on a slot. While it rests
// on a slot the edges below it (its top, for instance) are part of the walking graph.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/graph/edge_template_owner.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

class SlotForHeldItem;

class HoldableItem : public UsableItem, public CarriedItem, public EdgeTemplateOwner {
  public:
    // The slot the item rests on; none while carried or loose.
    vg::Ref<SlotForHeldItem> Slot;
    // The approach marker; set on the ground's height whenever the item is set on a slot.
    vg::Ref<vg::SceneObject> GoToObject;

    // Empty hands, and nothing stacked on the item.
    bool IsActive() const override;
    // Off its slot and into the hero's hands (the pick-up animation).
    void Use() override;
    // The item reached the hero's hand.
    void OnHoldCallback() override;

    // What the hero's carrying reads; authored under these names.
    std::string ExternalTriggerName() const override { return _ExternalTriggerName; }
    bool UseDestRotation() const override { return _UseDestRotation; }
    glm::vec3 DestRotation() const override { return _DestRotation; }
    int SortOrderWhenHeld() const override { return _SortOrderWhenHeld; }
    int& RememberedSortOrder() override { return _RememberedSortOrder; }

  private:
    friend struct HoldableItemDescription;
    int _SortOrderWhenHeld = 0;
    int _RememberedSortOrder = 0;
    glm::vec3 _DestRotation{0.0f};
    bool _UseDestRotation = false;
    std::string _ExternalTriggerName;
};

}  // namespace veldgrim
