/*
 * Polls the map's pickup and the inventory each frame and switches the image on its own object to
 * match.
 */
#include "game/ui/map_checker.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/image.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

void MapChecker::Update() {
    const BasicPickupItemScript* pickup = Map.Get();
    // Before the pickup is used the image is left untouched, in its authored state.
    if (!pickup || !pickup->WasUsed) return;
    const Inventory* inventory = Inventory::Get();
    if (vg::Image* picture = GetComponent<vg::Image>())
        picture->SetEnabled(inventory && inventory->HasItem(kRolledMap));
}

}  // namespace veldgrim

using veldgrim::MapChecker;

VG_COMPONENT(MapChecker, vg::Component) { t.Field("Map", &MapChecker::Map); }
