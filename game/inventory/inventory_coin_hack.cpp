/*
 * Swaps the coins listed in _Items for one "MultipleCoins" item in the scene's inventory and back,
 * driven by the puzzle's show and hide events. Collect has to supply the list first; until then
 * both directions do nothing. ShowOne records in _CurrentItems what the stack stands for, and
 * ShowMany reads that record to put the coins back.
 */
#include "game/inventory/inventory_coin_hack.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

CoinPuzzleEvents* InventoryCoinHack::CoinPuzzle() const {
    return dynamic_cast<CoinPuzzleEvents*>(_CoinPuzzle.Get());
}

void InventoryCoinHack::Start() {
    CoinPuzzleEvents* puzzle = CoinPuzzle();
    if (!puzzle) {
        // An unset reference passes silently; only a set one of the wrong type is logged.
        if (_CoinPuzzle)
            vg::log::Error("InventoryCoinHack on \"" + Name() +
                           "\": _CoinPuzzle is not a coin puzzle");
        return;
    }
    // The handlers hold a Ref, so an event that arrives after this component is gone does nothing.
    vg::Ref<InventoryCoinHack> self(this);
    _ShowHandler = puzzle->OnShow().Add([self] {
        if (self) self->Expand();
    });
    _HideHandler = puzzle->OnHide().Add([self] {
        if (self) self->Collapse();
    });
}

void InventoryCoinHack::OnDestroy() {
    if (CoinPuzzleEvents* puzzle = CoinPuzzle()) {
        puzzle->OnShow().Remove(_ShowHandler);
        puzzle->OnHide().Remove(_HideHandler);
    }
}

InventoryCoinHack& InventoryCoinHack::Collect(std::vector<std::string> items) {
    _Items = std::move(items);
    return *this;
}

bool InventoryCoinHack::SafeRemove(const std::string& name) {
    Inventory* inventory = Inventory::Get();
    if (!inventory || !inventory->InInventory(name)) return false;
    inventory->RemoveItem(name, false);
    return true;
}

void InventoryCoinHack::ShowOne() {
    if (!_Items) return;
    if (!_CurrentItems) {
        // The first stacking takes the whole list unchecked, because the pickup has not added the
        // coins singly.
        _CurrentItems = *_Items;
    } else {
        std::vector<std::string>& current = *_CurrentItems;
        // With A and B listed and only A held, A is removed but stays recorded, B is dropped from
        // the record, and the new stack stands for A alone.
        for (const std::string& name : *_Items) {
            const bool listed = std::find(current.begin(), current.end(), name) != current.end();
            if (SafeRemove(name)) {
                if (!listed) current.push_back(name);
            } else {
                // Not held any more: the coin lies in a slot of the puzzle.
                std::erase(current, name);
            }
        }
    }
    // No stack stands for no coins at all.
    if (Inventory* inventory = Inventory::Get(); inventory && !_CurrentItems->empty())
        inventory->AddItem(kMultipleCoinsName);
}

void InventoryCoinHack::ShowMany() {
    if (!_Items) return;
    SafeRemove(kMultipleCoinsName);
    Inventory* inventory = Inventory::Get();
    if (!inventory || !_CurrentItems) return;
    // A coin already spread out is not doubled by a second opening.
    for (const std::string& name : *_CurrentItems)
        if (!inventory->InInventory(name)) inventory->AddItem(name);
}

void InventoryCoinHack::Describe(vg::TypeBuilder<InventoryCoinHack>& t) {
    t.Field("_CoinPuzzle", &InventoryCoinHack::_CoinPuzzle);
    t.Method("ShowOne", &InventoryCoinHack::ShowOne);
    t.Method("ShowMany", &InventoryCoinHack::ShowMany);
    t.Method("Collapse", &InventoryCoinHack::Collapse);
    t.Method("Expand", &InventoryCoinHack::Expand);
}

}  // namespace veldgrim

using veldgrim::InventoryCoinHack;

VG_COMPONENT(InventoryCoinHack, vg::Component) { InventoryCoinHack::Describe(t); }
