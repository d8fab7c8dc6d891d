#pragma once
// The activators and watchers among the props: when their moment comes, the objects in `Objects`
// are switched on (off, with `SwitchOn` false) and `WayToOpen` opens, once. The moment is the
// member's own: an animation event calling `Act`, the object being enabled, `Delay` seconds after
// the start, the hero owning `Item`, or the hero's feet entering or leaving its trigger area.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class PropWatcher : public vg::Component {
  public:
    enum class Moment { Called, Enabled, Delayed, Owned, Entered, Left };

    explicit PropWatcher(Moment when = Moment::Called) : _When(when) {}

    std::vector<vg::Ref<vg::SceneObject>> Objects;
    bool SwitchOn = true;
    std::string Item;  // for the ones that wait for an item owned
    float Delay = 1;   // for the delayed ones, in seconds of game time
    vg::Ref<Edge> WayToOpen;

    Moment When() const { return _When; }
    bool Done() const { return _Done; }
    void Act();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;

  private:
    void AtMoment(Moment moment);

    Moment _When;
    bool _Done = false;
    float _Waited = 0;
};

// Switches its objects on at an animation event.
class ObjectActivator : public PropWatcher {};

// Switches its objects on when it is itself switched on.
class OnEnableActivator : public PropWatcher {
  public:
    OnEnableActivator() : PropWatcher(Moment::Enabled) {}
};

// Switches its objects on a while after the scene starts.
class ObjectActivationDelayer : public PropWatcher {
  public:
    ObjectActivationDelayer() : PropWatcher(Moment::Delayed) {}
};

// Acts when the hero steps into its place.
class InPositionScript : public PropWatcher {
  public:
    InPositionScript() : PropWatcher(Moment::Entered) {}
};

// Acts when the hero steps out of its place.
class OutOfPositionScript : public PropWatcher {
  public:
    OutOfPositionScript() : PropWatcher(Moment::Left) {}
};

// Takes the ladder's place away once the hero carries the ladder.
class LadderDisabler : public PropWatcher {
  public:
    LadderDisabler() : PropWatcher(Moment::Owned) {
        SwitchOn = false;
        Item = "Ladder";
    }
};

// Takes the bare lever away once the hero carries its handle.
class LeverDisabler : public PropWatcher {
  public:
    LeverDisabler() : PropWatcher(Moment::Owned) {
        SwitchOn = false;
        Item = "LeverHandle";
    }
};

// Closes the chest once the knife in it is taken.
class ChestDisabler : public PropWatcher {
  public:
    ChestDisabler() : PropWatcher(Moment::Owned) {
        SwitchOn = false;
        Item = "Knife";
    }
};

// Puts the blunt bones away once the hero holds a sharp one.
class BluntBoneDisabler : public PropWatcher {
  public:
    BluntBoneDisabler() : PropWatcher(Moment::Owned) {
        SwitchOn = false;
        Item = "SharpBone";
    }
};

}  // namespace veldgrim
