#pragma once
// A thing the hero takes from the scene: with empty hands (and `NeedsItem` selected when set) he
// reaches for it, and at his key frame `ItemToTake` (the prop itself when unset) enters the
// inventory under its name. The named members are this with their own trigger and sound.
#include <string>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class PropTake : public PropReaction {
  public:
    vg::Ref<vg::SceneObject> ItemToTake;
    std::string Trigger = "PickLow";
    std::string Sound = "ItemPickUpSound";
    std::string NeedsItem;

    bool IsActive() const override;
    void Use() override;
};

// The dry branches for the fire.
class BranchesScript : public PropTake {};

// A ladder lying about, taken to be set up elsewhere.
class LadderScript1 : public PropTake {
  public:
    LadderScript1() { Trigger = "LadderPick"; }
};

// A bucket with a rope.
class BucketScript : public PropTake {
  public:
    BucketScript() { Trigger = "PickMed"; }
};

// The ramrod by the cannons.
class RamrodScript : public PropTake {
  public:
    RamrodScript() { Trigger = "PickMed"; }
};

// The shovel leaning in the hut.
class ShovelInAHutScript : public PropTake {
  public:
    ShovelInAHutScript() { Trigger = "TakeItem"; }
};

// The first of the broken knives, on the floor.
class Knife1Script : public PropTake {};

// The second broken knife, on the table.
class Knife2Script : public PropTake {
  public:
    Knife2Script() { Trigger = "PickMed"; }
};

// The knife stuck in the skull's eye, pulled out.
class KnifeinEyeScript : public PropTake {
  public:
    KnifeinEyeScript() { Trigger = "PickMed"; }
};

// A big leaf off the bush.
class Leaf : public PropTake {};

// A twig from the ground.
class Twig : public PropTake {};

// The forked twig hanging on the tree.
class TwigScript : public PropTake {
  public:
    TwigScript() { Trigger = "PickMed"; }
};

// The broom leaning on the wall.
class BrushScript : public PropTake {
  public:
    BrushScript() { Trigger = "PickMed"; }
};

// The rope wound on the post.
class RopeScript : public PropTake {
  public:
    RopeScript() { Trigger = "PickHigh"; }
};

// The halberd on its rack.
class HalberdScript : public PropTake {
  public:
    HalberdScript() { Trigger = "PickMed"; }
};

// The knife in the open chest.
class ChestWithKnifeScript : public PropTake {};

// The nails in the chest.
class ChestNailsScript : public PropTake {};

// A sword hanging on the wall.
class SwordScript : public PropTake {
  public:
    SwordScript() { Trigger = "PickHigh"; }
};

// The cloud thrower on the stump.
class CloudThrower : public PropTake {};

// The rope tied to the basket.
class BasketRopeScript : public PropTake {
  public:
    BasketRopeScript() { Trigger = "PickMed"; }
};

// The second basket, which comes out from behind the rock.
class SecondBasketScript : public PropTake {
  public:
    SecondBasketScript() { Trigger = "AppearBasket"; }
};

// The bag of seeds in the shed.
class BagOfSeedsScript : public PropTake {};

// A bone off the old pile.
class BonesScript : public PropTake {};

// The gold coins on the floor.
class GoldScript : public PropTake {};

// The chains that will hold the coffin shut.
class ChainsForCoffin : public PropTake {};

// The book that shows on the shelf only later.
class BookNotThereYetScript : public PropTake {
  public:
    BookNotThereYetScript() { Trigger = "PickHigh"; }
};

// The diamond that emerges from the opened crate, taken up.
class DiamondScript : public PropTake {
  public:
    DiamondScript() { Trigger = "PickMed"; }
};

}  // namespace veldgrim
