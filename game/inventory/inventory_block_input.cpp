/*
 * Pressing the bar's background takes a hold on the hero's mover and the release gives it back, so
 * each press counts on its release; where Start finds no "Player" object, a press takes nothing.
 */
#include "game/inventory/inventory_block_input.hpp"

#include "engine/core/world.hpp"
#include "game/inventory/inventory_input.hpp"

namespace veldgrim {

void InventoryBlockInput::Start() { _PlayerHere = GetWorld().Find("Player") != nullptr; }

void InventoryBlockInput::OnPointerPressed(vg::PointerEvent& /*e*/) {
    if (_PlayerHere) _PressHold.Take(HeroMover(GetWorld()));
}

void InventoryBlockInput::OnPointerReleased(vg::PointerEvent& /*e*/) { _PressHold.GiveBack(); }

void InventoryBlockInput::Describe(vg::TypeBuilder<InventoryBlockInput>& t) {
    t.Field("_PlayerHere", &InventoryBlockInput::_PlayerHere);
}

}  // namespace veldgrim

using veldgrim::InventoryBlockInput;

VG_COMPONENT(InventoryBlockInput, vg::Component) { InventoryBlockInput::Describe(t); }
