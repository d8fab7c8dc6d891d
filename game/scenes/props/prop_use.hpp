#pragma once
// An item used on a prop: with empty hands and `Item` selected (with no `Item`, on a tap) the hero
// acts on the prop, the item is taken and its picture shows on the prop (a child of its name),
// `Gives` (when set) enters the inventory, `PropTrigger` fires on the prop's animator and
// `WayToOpen` opens. The named members are this with their own item, trigger and sound.
#include <string>
#include <utility>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class PropUse : public PropReaction {
  public:
    std::string Item;
    std::string Trigger = "PokeMed";
    std::string Sound = "ItemPickUpSound";
    bool Consumes = true;
    std::string Gives;
    std::string PropTrigger;
    vg::Ref<Edge> WayToOpen;
    bool Once = true;   // its trigger areas go off after the use
    bool Done = false;  // it has had all it wants

    PropUse() = default;
    PropUse(std::string item, std::string trigger)
        : Item(std::move(item)), Trigger(std::move(trigger)) {}

    bool IsActive() const override;
    void Use() override;

  protected:
    // What the prop does once it has all it wants.
    void Complete();
};

// Leaves laid on the bare spot.
class LeavesToPut : public PropUse {
  public:
    LeavesToPut() : PropUse("Leaves", "PokeLow") {}
};

// The lever's missing handle put back.
class LeverToPutScript : public PropUse {
  public:
    LeverToPutScript() : PropUse("LeverHandle", "PokeMed") {}
};

// The small cage opened with the key.
class SmallCageScript : public PropUse {
  public:
    SmallCageScript() : PropUse("Key", "PokeMed") {}
};

// The bug stick pushed into its slot.
class StickSlotScript : public PropUse {
  public:
    StickSlotScript() : PropUse("BugStick", "PokeHigh") {}
};

// The bucket with its rope let down the water: it comes up full.
class WaterInteraction : public PropUse {
  public:
    WaterInteraction() : PropUse("Bucket With Rope", "GetWater") {
        Gives = "Bucket of Water";
        Once = false;
    }
};

// The boiling kettle turns a leaf into slime.
class BoilingKettle : public PropUse {
  public:
    BoilingKettle() : PropUse("Leaf", "PokeMed") {
        Gives = "Slime";
        Once = false;
    }
};

// The climbing spot the sharpened bone is driven into.
class ClimbBoneScript : public PropUse {
  public:
    ClimbBoneScript() : PropUse("SharpBone", "ClimbInsertBone") {}
};

// The ladder's second spot, where the carried ladder is set against the wall for good.
class LadderScript2 : public PropUse {
  public:
    LadderScript2() : PropUse("Ladder", "LadderPut") {}
};

// The grain mill: the grown plants ground into flour.
class FlourMakerScript : public PropUse {
  public:
    FlourMakerScript() : PropUse("PlantedPlants", "MakeFlour") {
        Gives = "Flour";
        Once = false;
    }
};

// The well: the bucket on its rope let down comes up full.
class WellScript : public PropUse {
  public:
    WellScript() : PropUse("Bucket With Rope", "GetWater") {
        Gives = "WaterBucket";
        Once = false;
    }
};

// The gate's chain, weighed down with the steel ball.
class GatesChain : public PropUse {
  public:
    GatesChain() : PropUse("SteelBall", "PokeMed") {}
};

// The first bone pushed into the cliff as a foothold.
class FirstBone : public PropUse {
  public:
    FirstBone() : PropUse("Bone", "ClimbInsertBone") {}
};

// A foothold the hero climbs by with empty hands.
class ClimbingScript : public PropUse {
  public:
    ClimbingScript() : PropUse("", "PushHigh") { Once = false; }
};

// The plant watered from the bucket.
class PlantScript : public PropUse {
  public:
    PlantScript() : PropUse("WaterBucket", "PourWater") {}
};

// A lever pulled by hand, which opens its way.
class LeverScript : public PropUse {
  public:
    LeverScript() : PropUse("", "PushMed") { Sound = "LeverSound"; }
};

// A lever high on the wall.
class LeverScript2 : public PropUse {
  public:
    LeverScript2() : PropUse("", "PushHigh") { Sound = "LeverSound"; }
};

// A switch low on the machine's side.
class SwitchParts : public PropUse {
  public:
    SwitchParts() : PropUse("", "PushLow") { Sound = "ClickSound"; }
};

// The net cut open with the knife, which the hero keeps.
class NetScript : public PropUse {
  public:
    NetScript() : PropUse("Knife", "Cut") {
        Sound = "CutRopeSound";
        Consumes = false;
    }
};

// The case unlocked with the key.
class CaseScript : public PropUse {
  public:
    CaseScript() : PropUse("Key", "PokeMed") { Sound = "LockerSound"; }
};

// The book pulled on the shelf, which moves the shelf aside.
class BookScript : public PropUse {
  public:
    BookScript() : PropUse("", "PickHigh") {}
};

// The rocky lid pushed off the hole.
class RockyLidScript : public PropUse {
  public:
    RockyLidScript() : PropUse("", "PushLow") { Sound = "MechanismSound"; }
};

// The chain pulled to let the water up.
class ChainWaterUpScript : public PropUse {
  public:
    ChainWaterUpScript() : PropUse("", "PushHigh") { Sound = "ChainSound"; }
};

// The boat rowed across with the oar, which the hero keeps; each stroke acts again.
class RowingScript : public PropUse {
  public:
    RowingScript() : PropUse("Oar", "PushMed") {
        Sound = "BoatSound";
        Consumes = false;
        Once = false;
    }
};

// The boat's mooring rope cut with the knife, which the hero keeps.
class CuttingScript : public PropUse {
  public:
    CuttingScript() : PropUse("Knife", "Cut") {
        Sound = "CutRopeSound";
        Consumes = false;
    }
};

// A contraption set going by hand: its animator gets "Move" at every push.
class TriggerAnimContraption : public PropUse {
  public:
    TriggerAnimContraption() : PropUse("", "PushMed") {
        PropTrigger = "Move";
        Once = false;
    }
};

// The fire put out with the bucket of water.
class PutFireOutScript : public PropUse {
  public:
    PutFireOutScript() : PropUse("Bucket of Water", "PourWater") { Sound = "FireHissSound"; }
};

}  // namespace veldgrim
