#pragma once
// The torturer on his stool by the gate: he drinks from the booze on his table now and then, and
// whoever walks for the bottle while he reaches for it is sent back. The poison set in its place
// he drinks too; poisoned, he lets the hero take the keys from his belt.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class TorturerScript : public UsableItem {
  public:
    static constexpr const char* kKeys = "Keys";
    static constexpr const char* kKeysSound = "PickUpSound";

    // The booze bottle on the table, with its trigger area.
    vg::Ref<vg::SceneObject> BottleHeld;
    // The poison bottle in his hand.
    vg::Ref<vg::Animator> Poison;
    // The booze on the table, hidden while he drinks.
    vg::Ref<vg::SpriteRenderer> Booze;
    bool IsPoisoned = false;
    // The hero's path mover; the hero's own when the scene leaves it empty.
    vg::Ref<PathMover> Player;
    // Where a hero sent back from the bottle stops.
    vg::Ref<vg::SceneObject> AlcoholTransform;

    bool BoozeThere() const { return _BoozeThere; }

    // Only the poisoned torturer gives up his keys.
    bool IsActive() const override;
    void Use() override;

    // Animation events.
    void DrinksPoison() { IsPoisoned = true; }
    void BoozeAction();
    void PoisonAction();
    void BottleGrabbed();
    void BottleTaken(int taken);
    // The hero took the booze: the animator's bool "BoozeThere" goes false, he reaches no more.
    void BoozeTaken();

  private:
    friend struct TorturerScriptDescription;
    PathMover* HeroPlayer() const;

    bool _BottleClickable = true;
    bool _BoozeThere = true;
};

}  // namespace veldgrim
