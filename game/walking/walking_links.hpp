#pragma once
// What walking needs from other subsystems: the clickables and usable items (game/interaction
// implements TapClickable and ArrivalUse and fills LastClickableIsCombine), carried items and
// their slots, the inventory drag and the inventory ("Inventory"), the sound controller ("Audio"),
// the level flow ("Level flow") and the chase scene ("Cow chase"). Those classes implement the
// interfaces below, or fill the links of the world's WalkingLinks service; until they do, an empty
// link answers "no" and does nothing.
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace vg {
class SceneObject;
class World;
}  // namespace vg

namespace veldgrim {

// An object the hero uses when he arrives at it (UsableItem).
class ArrivalUse {
  public:
    virtual ~ArrivalUse() = default;
    virtual void Use() = 0;
};

// A clickable object as the hero's tap sees it (ClickableItem).
class TapClickable {
  public:
    virtual ~TapClickable() = default;
    // True when the object reacted (it starts its own walk or action).
    virtual bool OnClick() = 0;
    // When the object refuses a tap: the hero does not shrug; he walks to the object's go-to
    // point rather than the tapped one; the refusal does not count at all.
    virtual bool RefusalWithoutShrug() const = 0;
    virtual bool RefusalWalksToGoTo() const = 0;
    virtual bool RefusalIgnored() const = 0;
    // On arrival the object's trigger area is switched off before it is used.
    virtual bool DisablesAfterUse() const = 0;
    // The go-to point chosen for a walk to this object; none when it has none.
    virtual vg::SceneObject* GetBestTransform() = 0;
};

// A big item the hero carries in his hand (HoldableItem).
class CarriedItem {
  public:
    virtual ~CarriedItem() = default;
    virtual std::string ExternalTriggerName() const = 0;
    virtual void OnHoldCallback() = 0;
    virtual bool UseDestRotation() const = 0;
    virtual glm::vec3 DestRotation() const = 0;  // Euler degrees
    virtual int SortOrderWhenHeld() const = 0;
    virtual int& RememberedSortOrder() = 0;
};

// A place a carried item is put down on (SlotForHeldItem).
class HeldItemSlot {
  public:
    virtual ~HeldItemSlot() = default;
    virtual std::string ExternalTriggerName() const = 0;
    virtual void AttachItem(vg::SceneObject& item) = 0;
};

// The level's finish logic next to the hero's death handler (FinishScript).
class LevelRestart {
  public:
    virtual ~LevelRestart() = default;
    virtual void RestartLevel() = 0;
};

// Links that have no object of their own to hang an interface on.
struct WalkingLinks {
    static WalkingLinks& Of(vg::World& world);

    std::function<bool()> InventoryDragPending;    // InventoryDragAndDrop.IsPending
    std::function<bool()> InventoryWasDragged;     // InventoryDragAndDrop.WasDragged
    std::function<bool()> LastClickableIsCombine;  // ClickableItem.LastClickable is CombineUsage
    std::function<bool()> ChaseRunning;            // the cow chase is running
    std::function<void(const std::string&)> AddInventoryItem;  // Inventory.AddItem
    std::function<void(const std::string&)> PlaySound;         // sound controller, by name
    std::function<bool(const std::string&)> SoundPlaying;      // sound controller, by name
    std::function<void(const std::string&)> PlayRandomSound;   // sound controller, by group
    std::function<void()> RiverDragCheck;  // the river scene checks what the halberd touches
    // The hero's attach and detach frames, for a scene that hands him things of its own.
    std::function<void()> HeldItemAttached;
    std::function<void()> HeldItemDetached;

    // Says why the object refused a tap (a caption); the shrug and triggers stay the tap's.
    std::function<void(vg::SceneObject&)> ExplainRefusal;

    static bool Ask(const std::function<bool()>& link) { return link && link(); }
};

}  // namespace veldgrim
