#pragma once
// The sick child on the landing. Given the sleeping draught from the poison bottle he drinks, and
// a while later walks to the coffin and lies down in it, so the boatman carries him across.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class ChildIntoCoffin : public UsableItem {
  public:
    static constexpr const char* kPoisonBottle = "PoisonBottle";
    static constexpr const char* kDrinkSound = "DrinkSound";

    vg::Ref<vg::SceneObject> CoffinGoTo;
    vg::Ref<PathMover> Mover;
    vg::Ref<vg::Animator> ChildAnimator;
    vg::Ref<vg::Collider2D> CoffinCol;
    float DelayGoToCoffin = 6.0f;

    bool Drank() const { return _ChildDrank; }
    bool Coffins() const { return _ChildCoffins; }

    bool IsActive() const override;
    void Use() override;

    void Start() override;
    void Update() override;

  private:
    friend struct ChildIntoCoffinDescription;
    void GoToCoffin();
    void LieDown();

    float _Timer = 0;
    float _Timer2 = 0;
    bool _ChildDrank = false;
    bool _ChildCoffins = false;
};

}  // namespace veldgrim
