/*
 * Names the next step by testing the latest stage first: boat done, pole carried, then neither.
 * Update() asks every frame but calls the caption only when the term differs from the last.
 */
#include "game/scenes/lake/lake_story.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/props/prop_use.hpp"

namespace veldgrim {

const char* LakeStory::Term() const {
    // Tested before the inventory, so the line stays the same whether or not the pole is still
    // carried.
    if (const PropUse* boat = Boat.Get(); boat && boat->Done) return "lake.cross";
    const Inventory* inventory = Inventory::Get();
    if (inventory && inventory->InInventory(kPole)) return "lake.boat";
    return "lake.pole";
}

void LakeStory::Update() {
    const char* term = Term();
    if (term == _Shown) return;
    _Shown = term;
    if (StoryCaption* caption = Caption.Get()) caption->Show(term);
}

VG_COMPONENT(LakeStory, vg::Component) {
    t.Field("Caption", &LakeStory::Caption);
    t.Field("Boat", &LakeStory::Boat);
}

}  // namespace veldgrim
