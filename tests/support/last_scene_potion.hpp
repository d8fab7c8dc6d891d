#pragma once
// The last scene's potion made at the altar without walking there, for the tests of what follows
// it: each ingredient is put into the bar, selected and used on the altar as the hero's arrival
// would, the herb too when it was handed over; then the chalice the altar opened is drunk from.
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/props/make_potion.hpp"

namespace veldgrim::test {

inline constexpr const char* kHerb = "Artemisia";

// False when the altar refused the item.
template <class Run>
bool LayOnTheAltar(Run& run, const std::string& item) {
    Inventory* items = Inventory::Get();
    MakePotion* altar = run.World().template FindObjectOfType<MakePotion>();
    if (!items || !altar) return false;
    if (!items->InInventory(item)) items->AddItem(item);
    run.Seconds(0.5f);
    for (const ItemInstance& held : items->Items)
        if (held.Def.Name == item && held.InvInput) held.InvInput->SetSelect(true);
    run.Frames(2);
    if (!altar->IsActive()) return false;
    altar->Use();
    run.Seconds(2.0f);  // it shows in the bowl, and a brew under way comes to its end
    return true;
}

// The three basic ingredients, then the herb when `herb` and the hero holds it.
template <class Run>
bool BrewAtTheAltar(Run& run, bool herb) {
    for (const char* item : {"Fruit4", "Fruit6", "BugDead"})
        if (!LayOnTheAltar(run, item)) return false;
    if (!herb) return true;
    const Inventory* items = Inventory::Get();
    return items && items->InInventory(kHerb) && LayOnTheAltar(run, kHerb);
}

// The chalice whose area the altar opened, waiting for the brew under way to open one; none
// when no chalice opens.
template <class Run>
BasicPickupItemScript* OpenChalice(Run& run) {
    for (int frame = 0; frame < 60 * 5; ++frame, run.Frames(1))
        for (const char* name : {"True Chalice", "Fake Chalice"}) {
            vg::SceneObject* chalice = run.World().Find(name);
            auto* area = chalice ? chalice->template GetComponent<vg::Collider2D>() : nullptr;
            if (area && area->Enabled())
                return chalice->template GetComponent<BasicPickupItemScript>();
        }
    return nullptr;
}

// Drinks from the open chalice; false when none opened.
template <class Run>
bool DrinkFromTheChalice(Run& run) {
    BasicPickupItemScript* chalice = OpenChalice(run);
    if (chalice) chalice->Use();
    return chalice != nullptr;
}

}  // namespace veldgrim::test
