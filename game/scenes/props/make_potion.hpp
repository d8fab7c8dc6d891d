#pragma once
// The altar of the last scene: the fruits, the dead bug and the herb laid on it one by one show
// in its bowl a second later; with the three basic ones and the chalice in place the potion brews,
// and the herb makes it the strong one. When the hero bleeds into it, the chalice he may take is
// the true one only if the herb went in.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/pickups/pickup_links.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace vg {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class CheckPickupsAndGiveArtemisia;

class MakePotion : public PropReaction, public PotionAltar {
  public:
    static constexpr const char* kSound = "PickUpSound";
    static constexpr float kShowDelay = 1.0f;

    vg::Ref<vg::SpriteRenderer> Fruit1;  // shows "Fruit4"
    vg::Ref<vg::SpriteRenderer> Fruit2;  // shows "Fruit6"
    vg::Ref<vg::SpriteRenderer> Bug;
    vg::Ref<vg::SpriteRenderer> Artemisia;
    vg::Ref<vg::SpriteRenderer> Chalice;
    vg::Ref<vg::Animator> Potion;
    vg::Ref<vg::Collider2D> TrueChaliceArea;
    vg::Ref<vg::Collider2D> FakeChaliceArea;
    vg::Ref<CheckPickupsAndGiveArtemisia> CheckPickups;
    std::vector<vg::Ref<vg::SceneObject>> Absinthe;
    bool ChaliceInPlace = false;

    bool IsActive() const override;
    void Use() override;
    void Update() override;
    bool BasicPotionIngredients() const override;

    // Animation events.
    void IBleed();
    void Absinthium();

  private:
    friend struct MakePotionDescription;
    void SetChaliceAreas(bool enabled) const;

    // The ingredients laid on, waiting for their second to show.
    std::vector<vg::Ref<vg::SpriteRenderer>> _Marked;
    float _ShowTimer = -1;
    bool _Strong = false;
    bool _Brewed = false;
};

}  // namespace veldgrim
