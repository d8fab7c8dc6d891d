/*
 * Works the lever in two steps: Use plays the pull at once, and Pulled decides half a second later
 * whether it holds. Update latches the choice of the mask, and that flag alone settles the
 * outcome.
 */
#include "game/scenes/cow/cow_lever.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/the_cow_hanging_script.hpp"

namespace veldgrim {

// Once chosen in the bar, the mask is what the lever is pulled with.
void CowLever::Update() {
    const Inventory* items = Inventory::Get();
    // Nothing here clears the flag, so the mask still counts if another item is chosen before the
    // pull lands.
    if (!usedwithMask && items && items->HasItem(kMask)) usedwithMask = true;
}

void CowLever::Use() {
    FireHeroTrigger("PushMed");
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Pull");
    AudioController::MakeSound(kSound);
    Invoke("Pulled", kPullDelay);
}

void CowLever::Pulled() {
    if (done) return;
    // Leaving before done is set keeps the lever active, so the hero can try again with the mask.
    if (!usedwithMask) {
        if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("GoBack");
        return;
    }
    if (TheCowHangingScript* cow = HangingCow.Get()) cow->bridgeready = true;
    done = true;
    cow::ActivateEdge(GetWorld(), kBridgeEdge);
    if (vg::SpriteRenderer* mask = Mask.Get()) mask->SetEnabled(true);
    cow::SetTriggerArea(*this, false);
    if (Inventory* items = Inventory::Get()) items->RemoveItem(kMask);
}

VG_COMPONENT(CowLever, UsableItem) {
    t.Field("done", &CowLever::done);
    t.Field("usedwithMask", &CowLever::usedwithMask);
    t.Field("Mask", &CowLever::Mask);
    t.Field("HangingCow", &CowLever::HangingCow);
    t.Method("Use", &CowLever::Use);
    t.Method("Pulled", &CowLever::Pulled);
}

}  // namespace veldgrim
