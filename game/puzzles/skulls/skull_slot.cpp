/*
 * Lets the hero put a skull from the inventory into a niche or take it back. Use changes
 * _CurrentSkull, _Occupied and the inventory at once, while the picture's visibility follows
 * later: ScheduleRender starts a timer that Update runs up to RenderSwitchTimer. The container is
 * asked to check its slots only after a skull goes in.
 */
#include "game/puzzles/skulls/skull_slot.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/skulls/skull_slots_container.hpp"
#include "game/puzzles/weights/clickable_role.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void SkullSlot::Start() {
    _Clickable.Reset(GetComponent<ClickableItem>());
    if (auto* picture = GetComponent<vg::SpriteRenderer>()) picture->SetEnabled(_Occupied);
}

void SkullSlot::PokeWithSkull() {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(SceneObjectNamed(kInsertSound));
    }
    FireHeroTrigger("PokeHigh");
}

void SkullSlot::ScheduleRender() {
    // Another use within the delay restarts the timer, so a single switch follows, timed from the
    // last use.
    _Switchrenderer = true;
    _ActualTimer = 0;
}

void SkullSlot::Use() {
    UsableItem::Use();
    if (_Occupied) {
        PokeWithSkull();
        // Guards the index into kSkullItems; an occupied niche with another value is emptied
        // without giving an item.
        if (_CurrentSkull == 0 || _CurrentSkull == 1)
            if (Inventory* inventory = Inventory::Get())
                inventory->AddItem(kSkullItems[_CurrentSkull]);
        _CurrentSkull = kEmpty;
        _Occupied = false;
        ScheduleRender();
        return;
    }
    int skull = -1;
    // The loop stops at the first skull found, so item 0 goes in before item 1 when the hero holds
    // both.
    for (int i = 0; i < 2 && skull < 0; ++i)
        if (InventoryAccess::HasItem(GetWorld(), kSkullItems[i])) skull = i;
    if (skull < 0) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    PokeWithSkull();
    InventoryAccess::RemoveItem(GetWorld(), kSkullItems[skull]);
    _CurrentSkull = skull;
    // The sprite is changed ahead of the delayed switch, so the right skull is in place when the
    // renderer comes on. A skull with no entry in Skulls leaves the old sprite.
    if (auto* picture = GetComponent<vg::SpriteRenderer>();
        picture && skull < static_cast<int>(Skulls.size()))
        picture->Sprite = Skulls[static_cast<size_t>(skull)];
    _Occupied = true;
    ScheduleRender();
    // Comes last, when _CurrentSkull and _Occupied already describe the new content.
    if (SkullSlotsContainer* container = Container.Get()) container->CheckSlots();
}

void SkullSlot::Update() {
    if (_Switchrenderer) {
        _ActualTimer += GetWorld().GetTime().deltaTime;
        if (_ActualTimer >= RenderSwitchTimer) {
            _Switchrenderer = false;
            // The picture follows what the niche holds now: a skull put in and taken out again
            // within the delay leaves it empty, not showing a skull that is not there.
            if (auto* picture = GetComponent<vg::SpriteRenderer>()) picture->SetEnabled(_Occupied);
        }
    }
    // Set every frame from _Occupied, so neither branch of Use has to report the change itself.
    SetCombineTarget(_Clickable.Get(), !_Occupied);
}

struct SkullSlotDescription {
    static void Describe(vg::TypeBuilder<SkullSlot>& t) {
        using S = SkullSlot;
        t.Field("TargetSkull", &S::TargetSkull);
        t.Field("Skulls", &S::Skulls);
        t.Field("Container", &S::Container);
        t.Field("RenderSwitchTimer", &S::RenderSwitchTimer);
        t.Field("_CurrentSkull", &S::_CurrentSkull);
        t.Field("_Occupied", &S::_Occupied);
        t.Field("_Switchrenderer", &S::_Switchrenderer);
        t.Field("_ActualTimer", &S::_ActualTimer);
        t.Field("_Clickable", &S::_Clickable);
        t.Method("Use", &S::Use);
    }
};
VG_COMPONENT(SkullSlot, UsableItem) { SkullSlotDescription::Describe(t); }

}  // namespace veldgrim
