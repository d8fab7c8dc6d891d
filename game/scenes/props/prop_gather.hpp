#pragma once
// Several items laid on one prop: each fits while it is selected and not yet in (with `InOrder`,
// only the next of `Items`), is taken and shows on the prop (a child of its name); with the last
// one in, the prop does what a `PropUse` does with its one item. The named members are this with
// their own items, trigger and result.
#include <string>
#include <vector>

#include "game/scenes/props/prop_use.hpp"

namespace veldgrim {

class PropGather : public PropUse {
  public:
    std::vector<std::string> Items;
    bool InOrder = false;
    // The laid items' pictures go again when the result is handed to the hero.
    bool ClearsWhenGiven = true;

    PropGather() = default;
    PropGather(std::vector<std::string> items, std::string trigger, std::string gives)
        : PropUse("", std::move(trigger)), Items(std::move(items)) {
        Gives = std::move(gives);
    }

    bool IsActive() const override;
    void Use() override;

    bool IsIn(const std::string& item) const;
    bool AllIn() const { return _In.size() == Items.size(); }

  private:
    // The one of `Items` that fits now and is selected; empty when none.
    std::string Fitting() const;

    std::vector<std::string> _In;
};

// The kettle under which the wood is laid and lit with the flint.
class BigKettleScript : public PropGather {
  public:
    BigKettleScript() : PropGather({"Wood", "Flint"}, "PokeLow", "") { InOrder = true; }
};

// The whetstone: a bone and a knife laid on it make a sharp bone.
class ChiselStone : public PropGather {
  public:
    ChiselStone() : PropGather({"Bone", "Knife"}, "PokeMed", "SharpBone") {}
};

// The dry field: sown, then watered.
class DryFieldScript : public PropGather {
  public:
    DryFieldScript() : PropGather({"BagOfSeeds", "WaterBucket"}, "PourWater", "") {
        InOrder = true;
    }
};

// The smith's anvil: the three broken knives forged into one.
class MakeKnifeScript : public PropGather {
  public:
    MakeKnifeScript() : PropGather({"Knife1", "Knife2", "Knife3"}, "MakeKnife", "Knife") {}
};

// The stain scrubbed off with the broom and the bucket of water.
class StainScript : public PropGather {
  public:
    StainScript() : PropGather({"Broom", "Bucket of Water"}, "BrushStuff", "") {}
};

// The beggar's hat, where both coins are dropped.
class GiveCoins : public PropGather {
  public:
    GiveCoins() : PropGather({"CoinChild", "CoinFennick"}, "DropCoin", "") {}
};

// The poisoner's altar, which wants both fruits and the dead bug.
class PoisonAltar : public PropGather {
  public:
    PoisonAltar() : PropGather({"Fruit4", "Fruit6", "BugDead"}, "PokeMed", "") {}
};

}  // namespace veldgrim
