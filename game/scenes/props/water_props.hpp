#pragma once
// The props of the water, the boats and the swimming, and the few items-used props that are
// plain data over the shared moves: things fetched from the shallows, things used on boats, mud
// and fire, and the watchers of the shore.
#include "game/scenes/props/prop_gather.hpp"
#include "game/scenes/props/prop_take.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/scenes/props/prop_watcher.hpp"

namespace veldgrim {

// The barrel bobbing in the shallows, fetched by wading out.
class SwimToBarrel : public PropTake {
  public:
    SwimToBarrel() { Sound = "SplashSound"; }
};

// The chest sunk by the shore, hauled out of the water.
class SwimToChest : public PropTake {
  public:
    SwimToChest() {
        Trigger = "TakeItem";
        Sound = "SplashSound";
    }
};

// The wrecked ship's pole, pulled off its deck.
class ShipStick : public PropTake {
  public:
    ShipStick() { Trigger = "PickHigh"; }
};

// The stranded boat, pushed off the bank with the pole, which the hero keeps.
class ShipHelper : public PropUse {
  public:
    ShipHelper() : PropUse("ShipStick", "PushMed") {
        Sound = "BoatSound";
        Consumes = false;
        PropTrigger = "Move";
    }
};

// The raft pushed out along its rope; each push moves it on.
class RaftController : public PropUse {
  public:
    RaftController() : PropUse("", "PushMed") {
        Sound = "BoatSound";
        PropTrigger = "Move";
        Once = false;
    }
};

// The soft mud, made firm with the barrel laid into it.
class MudScript : public PropUse {
  public:
    MudScript() : PropUse("Barrel", "PokeLow") { Sound = "MudSound"; }
};

// The deep pool the hero ducks under to look below; he can look again.
class GoUnderWaterScript : public PropUse {
  public:
    GoUnderWaterScript() : PropUse("", "PokeLow") {
        Sound = "SplashSound";
        PropTrigger = "Dive";
        Once = false;
    }
};

// The mended hearth, lit with the tinder.
class FixedFirePlace : public PropUse {
  public:
    FixedFirePlace() : PropUse("Tinder", "PokeLow") {
        Sound = "FireSound";
        PropTrigger = "Burn";
    }
};

// The hand quern: the wheat ground into flour.
class MakeFlour : public PropUse {
  public:
    MakeFlour() : PropUse("Wheat", "MakeFlour") {
        Gives = "Flour";
        Once = false;
    }
};

// The stone hand on the table, which wants the crystal ball and the hand; the candles stood by
// it are counted on it.
class HandOnTableScript : public PropGather {
  public:
    int CandleNum = 0;
    HandOnTableScript() : PropGather({"CrystalBall", "Hand"}, "PokeMed", "") {}
};

// The dowsing rod comes to hand once the hero carries the forked twig.
class WaterRodActivator : public PropWatcher {
  public:
    WaterRodActivator() : PropWatcher(Moment::Owned) { Item = "Twig2"; }
};

// The splash shown when the hero's feet enter the water.
class WaterScript : public PropWatcher {
  public:
    WaterScript() : PropWatcher(Moment::Entered) {}
};

// The water's spray switched on at an animation event.
class WaterParticleController : public PropWatcher {};

// Bubbles rise from the deep a while after the scene starts.
class BubbleController : public PropWatcher {
  public:
    BubbleController() : PropWatcher(Moment::Delayed) { Delay = 3; }
};

}  // namespace veldgrim
