#pragma once
// The levers, wheels, doors and the hourglass mechanism: each is a use, a gathering, a door or a
// watcher over the shared moves, with its own item, hero trigger, sound and prop trigger.
#include <string>
#include <utility>

#include "game/scenes/props/door_controller.hpp"
#include "game/scenes/props/prop_gather.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/scenes/props/prop_watcher.hpp"

namespace veldgrim {

// A bare-handed use that sets off the prop's own animation, once or at every tap.
class PropWorked : public PropUse {
  public:
    PropWorked(std::string trigger, std::string sound, std::string propTrigger, bool once) {
        Trigger = std::move(trigger);
        Sound = std::move(sound);
        PropTrigger = std::move(propTrigger);
        Once = once;
    }
};

// The lever that frees the hourglass: pulled once, it stays down.
class LeverController : public PropWorked {
  public:
    LeverController() : PropWorked("PushMed", "LeverSound", "Pull", true) {}
};

// A wheel on the wall, turned a notch at every push.
class WheelController : public PropWorked {
  public:
    WheelController() : PropWorked("PushMed", "MechanismSound", "Turn", false) {}
};

// The wheels high on the chain, turned together.
class WheelsScript : public PropWorked {
  public:
    WheelsScript() : PropWorked("PushHigh", "ChainSound", "Turn", false) {}
};

// The hourglass on its stand, turned over: its sand runs again.
class Hourglass : public PropWorked {
  public:
    Hourglass() : PropWorked("PushMed", "MechanismSound", "Turn", false) {}
};

// The iron maiden's latch, lifted to swing it open.
class IronMaidenHelper : public PropWorked {
  public:
    IronMaidenHelper() : PropWorked("PushMed", "MechanismSound", "Open", true) {}
};

// The chain pulled down, which runs its own animation.
class ChainAnimationController : public PropWorked {
  public:
    ChainAnimationController() : PropWorked("PushHigh", "ChainSound", "Move", true) {}
};

// The cave's mouth, its boulder rolled aside.
class CaveScript : public PropWorked {
  public:
    CaveScript() : PropWorked("PushLow", "MechanismSound", "Open", true) {}
};

// The locket opened with the little key.
class LocketScript : public PropUse {
  public:
    LocketScript() : PropUse("Key", "PokeMed") {
        Sound = "LockerSound";
        PropTrigger = "Open";
    }
};

// The bookcase that swings aside once its missing books are back on the shelf.
class BookCaseControllerScript : public PropGather {
  public:
    BookCaseControllerScript() : PropGather({"RedBook", "BlueBook"}, "PokeHigh", "") {
        PropTrigger = "Open";
    }
};

// The black gate, which lets the hero through only with the black key.
class TheBlackGateScript : public DoorController {
  public:
    TheBlackGateScript() { KeyItem = "BlackKey"; }
};

// Switches its objects on at the turned hourglass's event, when the sand has run through.
class HourglassAnimationController : public PropWatcher {};

// Takes the door leaves away at the hourglass's event: the doors stand open.
class HourglassDoorsScript : public PropWatcher {
  public:
    HourglassDoorsScript() { SwitchOn = false; }
};

// Shows what the finished ritual brings, at its animation's event.
class RitualComplete : public PropWatcher {};

// Shows what lay inside the iron maiden, at its opening animation's event.
class OnOpenIronMaiden : public PropWatcher {};

}  // namespace veldgrim
