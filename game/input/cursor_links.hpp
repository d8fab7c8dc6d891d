#pragma once
// What the cursor asks of subsystems that later issues build. Their classes implement these
// interfaces; until one does, the cursor finds no implementer and takes the answer "no".
#include <string>

#include "engine/render/sprite.hpp"

namespace veldgrim {

// A clickable object under the pointer. Implemented by ClickableItem (game/interaction).
class CursorClickable {
  public:
    virtual ~CursorClickable() = default;
    // The cursor may highlight the object: allowed by the object and the pointer not on a widget.
    virtual bool ShouldHighlight() const = 0;
    // The object's first reaction is active (true without one).
    virtual bool PickupActive() const = 0;
    // The object shows the pick-up or the combine shape of the cursor.
    virtual bool ShowsPickUpCursor() const = 0;
    virtual bool ShowsCombineCursor() const = 0;
    // The text key of the object's name as the pointer shows it.
    virtual std::string HoverNameKey() const = 0;
};

// The scene's inventory. Implemented by Inventory (game/inventory).
class InventorySelection {
  public:
    virtual ~InventorySelection() = default;
    // Some visible item is selected.
    virtual bool ItemSelected() const = 0;
    // The selected item's icon, which the cursor shows; none while nothing is selected or the
    // icon is being dragged (the dragged copy shows it then).
    virtual vg::SpritePtr SelectedIcon() const = 0;
};

// Something that can carry an item in the hero's hands: the hero's mover (PathMover, whose
// HasHoldableItem() already answers it, once it derives from this) and the bridge scene's logic on
// the object "SceneLogic" (MostSceneLogic, the bridge scene's issue).
class HeldItemCarrier {
  public:
    virtual ~HeldItemCarrier() = default;
    virtual bool HasHoldableItem() const = 0;
};

}  // namespace veldgrim
