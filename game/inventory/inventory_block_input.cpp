#include "game/inventory/inventory_block_input.hpp"

#include "engine/core/world.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
void SetHeroInputDisabled(vg::World& world, bool disabled) {
    if (PathMover* mover = HeroMover(world)) mover->DisableInput = disabled;
}
}  // namespace

void InventoryBlockInput::Start() { _PlayerHere = GetWorld().Find("Player") != nullptr; }

void InventoryBlockInput::OnPointerPressed(vg::PointerEvent& /*e*/) {
    if (_PlayerHere) SetHeroInputDisabled(GetWorld(), true);
}

void InventoryBlockInput::OnPointerReleased(vg::PointerEvent& /*e*/) {
    if (_PlayerHere) SetHeroInputDisabled(GetWorld(), false);
}

void InventoryBlockInput::Describe(vg::TypeBuilder<InventoryBlockInput>& t) {
    t.Field("_PlayerHere", &InventoryBlockInput::_PlayerHere);
}

}  // namespace veldgrim

using veldgrim::InventoryBlockInput;

VG_COMPONENT(InventoryBlockInput, vg::Component) { InventoryBlockInput::Describe(t); }
