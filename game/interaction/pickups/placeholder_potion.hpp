#pragma once
// The potion of the placeholder last scene, standing in for the altar and its ingredients: it
// counts as brewed from the start, so the collectables check wakes at once, and it offers to put
// the herb in only once the check has handed the herb over. Putting it in marks the true ending
// chosen, as the altar does when the herb goes into its chalice.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/interaction/pickups/pickup_links.hpp"

namespace veldgrim {

class CheckPickupsAndGiveArtemisia;

class PlaceholderPotion : public vg::Component, public PotionAltar {
  public:
    vg::Ref<CheckPickupsAndGiveArtemisia> PickupCheck;
    // The control that puts the herb in; shown only while that is possible.
    vg::Ref<vg::SceneObject> HerbOption;
    // The potion's controls before and after the herb went in.
    vg::Ref<vg::SceneObject> PlainPotion;
    vg::Ref<vg::SceneObject> PotionWithHerb;

    bool BasicPotionIngredients() const override { return true; }
    bool HerbOffered() const;
    // Refused unless the herb is at hand.
    void PutTheHerbIn();

    void Update() override;
};

}  // namespace veldgrim
