/*
 * Works back from the last step to the first: gap open, crack done, sharp bone carried, then none
 * of these. Update() polls this each frame and calls the caption only on a change.
 */
#include "game/scenes/pass/pass_story.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

const char* PassStory::Term() const {
    if (const Edge* gap = Gap.Get(); gap && gap->IsActive) return "pass.bridge";
    const PropUse* crack = Crack.Get();
    if (crack && crack->Done) return "pass.climb";
    const Inventory* inventory = Inventory::Get();
    // What the hero carries matters only until the crack is done, so losing the bone later cannot
    // set the caption back.
    if (inventory && inventory->InInventory(kSharpBone)) return "pass.crack";
    return "pass.whetstone";
}

void PassStory::Update() {
    const char* term = Term();
    if (term == _Shown) return;
    _Shown = term;
    if (StoryCaption* caption = Caption.Get()) caption->Show(term);
}

VG_COMPONENT(PassStory, vg::Component) {
    t.Field("Caption", &PassStory::Caption);
    t.Field("Crack", &PassStory::Crack);
    t.Field("Gap", &PassStory::Gap);
}

}  // namespace veldgrim
