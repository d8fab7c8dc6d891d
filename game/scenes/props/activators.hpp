#pragma once
// The remaining activators and checkers: named watchers with their own item or moment, the answers
// to the slot checkers, the rocks that count their fall, the tunnel the hero walks into and the
// swaps one picture makes for another at an animation event.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/holdables/slot_check_opener.hpp"
#include "game/scenes/props/prop_watcher.hpp"

namespace veldgrim {

// Brings the book out once the hero carries it off its stand (the shelf it goes back to wakes).
class BookActivationEnforcer : public PropWatcher {
  public:
    BookActivationEnforcer() : PropWatcher(Moment::Owned) { Item = "Book"; }
};

// Wakes the book case once the hero carries the knife.
class KnifeAndBookCaseActivator : public PropWatcher {
  public:
    KnifeAndBookCaseActivator() : PropWatcher(Moment::Owned) { Item = "Knife"; }
};

// Puts its objects away at an animation event.
class ObjectActivatorScript : public PropWatcher {
  public:
    ObjectActivatorScript() { SwitchOn = false; }
};

// Rustles its leaves (switches them on) when the hero steps in.
class LeavesTrigger : public PropWatcher {
  public:
    LeavesTrigger() : PropWatcher(Moment::Entered) {}
};

// The small cage's animation: its opening frame switches its objects on.
class SmallCageAnimEvents : public PropWatcher {};

// Acts once `Watched` shows (a book set into the case, a sprite switched on).
class BookCaseChecker : public PropWatcher {
  public:
    vg::Ref<vg::SceneObject> Watched;
    void Update() override;
};

// Counts the rocks that came down (each `RockScript` reports at its landing frame) and acts once
// `Needed` of them have.
class RockCounter : public PropWatcher {
  public:
    int Needed = 3;
    int Count() const { return _Count; }
    void RockFallen();

  private:
    int _Count = 0;
};

// A falling rock: its landing frame reports to `Counter`, once.
class RockScript : public vg::Component {
  public:
    vg::Ref<RockCounter> Counter;
    void Landed();

  private:
    bool _Landed = false;
};

// Knows whether the hero's feet are in the tunnel; `Objects` (the hill in front) show only while
// he is out of it.
class CheckIfIsInTunnel : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Objects;
    bool InTunnel() const { return _InTunnel; }

    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;

  private:
    void Set(bool inside);
    bool _InTunnel = false;
};

// Once the hero owns both `First` and `Second`, they become `Result` (the hilt and the blade make
// the sword), once.
class SwordCombiner : public vg::Component {
  public:
    std::string First = "SwordHilt";
    std::string Second = "SwordBlade";
    std::string Result = "Sword";
    void Update() override;

  private:
    bool _Done = false;
};

// While the hero neither holds `Item` nor sees `Meat` lying about, the meat is back on its hook:
// bait given away or lost never leaves the scene without it.
class MeatRefresher : public vg::Component {
  public:
    std::string Item = "Meat";
    vg::Ref<vg::SceneObject> Meat;
    void Update() override;
};

// At an animation event `Hide` goes and `Show` comes, with the sound `Sound` (when set), once.
class ShowInstead : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> Hide;
    std::vector<vg::Ref<vg::SceneObject>> Show;
    std::string Sound;
    bool Done() const { return _Done; }
    void Switch();

  private:
    bool _Done = false;
};

// The sword set into its socket: the loose sword goes, the socketed one shows.
class SwordSocketSwitcher : public ShowInstead {};
// The bait turned poisoned.
class PoisonSwitcher : public ShowInstead {};
// Leaves blown onto the spot.
class AppearLeaves : public ShowInstead {};
// A building brought down: the whole one goes, its ruin shows.
class DestroyBuilding : public ShowInstead {};

// The answers to the slot checkers of the basket (the stacked crates) and of the grave.
class OnBasketCheck : public SlotCheckOpener {};
class OnGraveCheck : public SlotCheckOpener {};

}  // namespace veldgrim
