/*
 * Turns the hero's pull into a swing of the contraption. Use fires the same trigger whichever way
 * the arm has to go, so the direction is up to the contraption's animator. BoatManScript reads the
 * arm's place from its own CoffinContraption reference, so both must point to the same animator.
 */
#include "game/scenes/ferry/coffin_lever.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void CoffinLever::Use() {
    UsableItem::Use();
    // The hero's item is set before his push is triggered.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) usage->ItemToUse.Reset(&Object());
    FireHeroTrigger("PushMed");
    if (auto* lever = GetComponent<vg::Animator>()) lever->SetTrigger("Used");
    if (vg::Animator* contraption = CoffinContraption.Get()) contraption->SetTrigger("Swing");
    AudioController::MakeSound(kSwingSound);
}

struct CoffinLeverDescription {
    static void Describe(vg::TypeBuilder<CoffinLever>& t) {
        t.Field("CoffinContraption", &CoffinLever::CoffinContraption);
        t.Field("CoffinOverBoat", &CoffinLever::CoffinOverBoat);
        t.Method("Use", &CoffinLever::Use);
        t.Method("SetOverBoat", &CoffinLever::SetOverBoat);
    }
};

[[maybe_unused]] static const bool kCoffinLeverRegistered =
    vg::RegisterType<CoffinLever, UsableItem>("CoffinLever", vg::TypeCategory::Component,
                                              &CoffinLeverDescription::Describe);

}  // namespace veldgrim
