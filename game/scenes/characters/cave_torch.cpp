/*
 * Spends the tinder to light the torch. The tinder gates the use through IsActive; Use then starts
 * the hero's reach, lights the scene and reports to the finish script.
 */
#include "game/scenes/characters/cave_torch.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/inventory_access.hpp"

namespace veldgrim {

bool CaveTorch::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kTinder); }

void CaveTorch::Use() {
    UsableItem::Use();
    FireHeroTrigger("PickMed");
    InventoryAccess::RemoveItem(GetWorld(), kTinder);
    // With its collider off the torch takes no further taps, so it is lit only once.
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (vg::SceneObject* flame = Flame.Get()) flame->SetActive(true);
    if (vg::SceneObject* way = LitWay.Get()) way->SetActive(true);
    AudioController::MakeSound(kSound);
    // Reported last, when the flame and the lit way are already showing.
    if (FinishScript* finish = Finish.Get()) finish->FinishEvent();
}

VG_COMPONENT(CaveTorch, UsableItem) {
    t.Field("Flame", &CaveTorch::Flame);
    t.Field("LitWay", &CaveTorch::LitWay);
    t.Field("Finish", &CaveTorch::Finish);
    t.Method("Use", &CaveTorch::Use);
}

}  // namespace veldgrim
