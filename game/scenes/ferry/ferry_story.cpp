/*
 * Picks one caption term from the state of the child, the boatman, the boat and the inventory, and
 * shows it on each Update. It keeps no progress of its own, so the caption follows whatever those
 * objects report.
 */
#include "game/scenes/ferry/ferry_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/ferry/boat_man_script.hpp"
#include "game/scenes/ferry/boat_script.hpp"
#include "game/scenes/ferry/child_into_coffin.hpp"

namespace veldgrim {

// The first match wins, so the order matters: CoffinTaken comes first because the checks below it
// could still match afterwards.
const char* FerryStory::Term() const {
    const ChildIntoCoffin* child = Child.Get();
    const BoatManScript* man = Man.Get();
    const BoatScript* boat = Boat.Get();
    const Inventory* items = Inventory::Get();
    if (!child || !man || !boat || !items) return "ferry.start";
    if (boat->CoffinTaken) return "ferry.board";
    if (child->Drank() || child->Coffins()) return "ferry.sleeping";
    // The boy lies in the coffin once his own object is gone.
    if (child->Object().ActiveSelf())
        return items->InInventory(ChildIntoCoffin::kPoisonBottle) ? "ferry.draught" : "ferry.start";
    if (!man->CoffinMounted()) return "ferry.chain";
    if (!man->CoffinOverBoat()) return "ferry.lever";
    // StartTaking clears CheckIfCoined, so TakingCoffin() holds the term while the boatman's delay
    // runs.
    if (man->CheckIfCoined || man->TakingCoffin()) return "ferry.taking";
    return items->InInventory(kCoin) ? "ferry.pay" : "ferry.coin";
}

void FerryStory::Update() {
    if (StoryCaption* caption = Caption.Get()) caption->Show(Term());
}

VG_COMPONENT(FerryStory, vg::Component) {
    t.Field("Child", &FerryStory::Child);
    t.Field("Man", &FerryStory::Man);
    t.Field("Boat", &FerryStory::Boat);
    t.Field("Caption", &FerryStory::Caption);
}

}  // namespace veldgrim
