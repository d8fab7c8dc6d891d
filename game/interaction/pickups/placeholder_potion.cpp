/*
 * Keeps the herb control in step with the ending check and carries out the choice to add the herb.
 * Update asks HerbOffered each frame, while PutTheHerbIn marks the choice on the check; that makes
 * HerbOffered false, so the next Update hides the control.
 */
#include "game/interaction/pickups/placeholder_potion.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"

namespace veldgrim {

bool PlaceholderPotion::HerbOffered() const {
    const CheckPickupsAndGiveArtemisia* check = PickupCheck.Get();
    return check && check->ArtemisiaGiven() && !check->TrueEndingChosen();
}

void PlaceholderPotion::PutTheHerbIn() {
    if (!HerbOffered()) {
        vg::log::Warning(Object().Path() + ": the herb is not at hand; the potion stays plain");
        return;
    }
    // HerbOffered has just returned true, so PickupCheck is known to be set here. Once the flag is
    // on, a second call ends in the refusal above.
    PickupCheck->SetTrueEndingChosen(true);
    if (vg::SceneObject* plain = PlainPotion.Get()) plain->SetActive(false);
    if (vg::SceneObject* strong = PotionWithHerb.Get()) strong->SetActive(true);
}

void PlaceholderPotion::Update() {
    vg::SceneObject* option = HerbOption.Get();
    const bool offered = HerbOffered();
    if (option && option->ActiveSelf() != offered) option->SetActive(offered);
}

}  // namespace veldgrim

using veldgrim::PlaceholderPotion;

VG_COMPONENT(PlaceholderPotion, vg::Component) {
    t.Field("PickupCheck", &PlaceholderPotion::PickupCheck);
    t.Field("HerbOption", &PlaceholderPotion::HerbOption);
    t.Field("PlainPotion", &PlaceholderPotion::PlainPotion);
    t.Field("PotionWithHerb", &PlaceholderPotion::PotionWithHerb);
    t.Method("PutTheHerbIn", &PlaceholderPotion::PutTheHerbIn);
}
