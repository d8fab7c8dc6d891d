/*
 * Using the lock swaps the closed door's sprite for the open one, spends the key, plays a sound
 * and makes the pieces clickable. The door can be used only while the key is held and selected,
 * and it changes at once without a hero animation.
 */
#include "game/interaction/lock_door.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/inventory_access.hpp"

namespace veldgrim {

bool LockDoor::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kKey); }

void LockDoor::Use() {
    // With its collider off, the opened lock no longer catches hits meant for the pieces behind
    // it.
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (auto* closed = GetComponent<vg::SpriteRenderer>()) closed->SetEnabled(false);
    if (vg::SpriteRenderer* open = OpenDoor.Get()) open->SetEnabled(true);
    InventoryAccess::RemoveItem(GetWorld(), kKey);
    AudioController::MakeSound(kSound);
    for (const vg::Ref<ClickableItem>& piece : OctagramPieces)
        if (ClickableItem* clickable = piece.Get()) clickable->IsActive = true;
}

VG_COMPONENT(LockDoor, UsableItem) {
    t.Field("OpenDoor", &LockDoor::OpenDoor);
    t.Field("OctagramPieces", &LockDoor::OctagramPieces);
    t.Method("Use", &LockDoor::Use);
}

}  // namespace veldgrim
