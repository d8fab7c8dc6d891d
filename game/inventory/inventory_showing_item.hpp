#pragma once
// A picture of an item lying in a machine: shown while the item is in the scene and the machine
// stands still in its rest position.
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class PathMover;

// What the picture needs of its machine: the position it is set to (0 at rest).
class ItemHoldingMachine {
  public:
    virtual ~ItemHoldingMachine() = default;
    virtual int MyCurrentNum() const = 0;
};

class InventoryShowingItem : public UsableItem {
  public:
    vg::Ref<vg::SceneObject> ItemRequired;
    // The machine's component (it implements ItemHoldingMachine).
    vg::Ref<vg::Component> Machine;

    void Start() override;
    void Update() override;

    static void Describe(vg::TypeBuilder<InventoryShowingItem>& t);

  private:
    bool MachineBusy() const;

    vg::Ref<veldgrim::PathMover> _MachineMover;
    vg::Ref<vg::SpriteRenderer> _MySprite;
};

}  // namespace veldgrim
