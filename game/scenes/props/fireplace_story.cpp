/*
 * Chooses one caption key from the hearth's flags, the inventory and the ladder. Update asks Term
 * every frame, so nothing has to report a change, and calls Show only when the key differs from
 * the last one.
 */
#include "game/scenes/props/fireplace_story.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/props/fire_place_script.hpp"
#include "game/scenes/props/ladders_script.hpp"

namespace veldgrim {

namespace {
bool Carries(const char* item) {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->InInventory(item);
}
}  // namespace

const char* FireplaceStory::Term() const {
    const FirePlaceScript* hearth = Hearth.Get();
    if (!hearth) return "fireplace.branches";
    // Tested before cooked, which stays true after the bread is taken. The stages run from late to
    // early for the same reason: a floured hearth is also branched.
    if (Carries(FirePlaceScript::kBread)) return "fireplace.door";
    if (hearth->cooked) return "fireplace.take";
    if (hearth->floured) return "fireplace.baking";
    if (!hearth->branched) return "fireplace.branches";
    if (!hearth->firedUp) return "fireplace.tinder";
    if (Carries(FirePlaceScript::kFlour)) return "fireplace.flour";
    const LaddersScript* ladder = Ladder.Get();
    return ladder && ladder->IsPlaced ? "fireplace.cross" : "fireplace.ladder";
}

void FireplaceStory::Update() {
    StoryCaption* caption = Caption.Get();
    const char* term = Term();
    // Compares addresses, not text; the keys are literals, so _Shown can keep the pointer.
    if (!caption || term == _Shown) return;
    _Shown = term;
    caption->Show(term);
}

VG_COMPONENT(FireplaceStory, vg::Component) {
    t.Field("Caption", &FireplaceStory::Caption);
    t.Field("Hearth", &FireplaceStory::Hearth);
    t.Field("Ladder", &FireplaceStory::Ladder);
}

}  // namespace veldgrim
