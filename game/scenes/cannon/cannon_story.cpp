/*
 * Keeps the caption in step with the battery by polling. Every Update asks Term for the current
 * step, worked out afresh from the lever, the blocker, the ram and the load, and shows it only
 * when it differs from the last one. The same Update opens the upper deck once the blocker has
 * gone.
 */
#include "game/scenes/cannon/cannon_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cannon/cannon_lever.hpp"
#include "game/scenes/cannon/cannon_load_script.hpp"
#include "game/scenes/cannon/cannon_names.hpp"
#include "game/scenes/cannon/cannon_ram_script.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

namespace {
bool CarriesBall() {
    const Inventory* inventory = Inventory::Get();
    if (!inventory) return false;
    for (const char* ball : cannon::kBalls)
        if (inventory->InInventory(ball)) return true;
    return false;
}
}  // namespace

// The first match wins, so the tests run from the latest stage back to the earliest. The win comes
// before the blocker because the blocker is still gone by then.
const char* CannonStory::Term() const {
    const CannonLever* lever = Lever.Get();
    if (lever && lever->CheckedFinish()) return "cannon.won";
    const vg::SceneObject* blocker = Blocker.Get();
    // A missing blocker counts as one that has gone.
    if (!blocker || !blocker->ActiveSelf()) return "cannon.aim";
    const CannonRamScript* ram = Ram.Get();
    const CannonLoadScript* load = Load.Get();
    if (!ram || !ram->rammedcannon) return "cannon.ramrod";
    // Asked before CarriesBall because the loaded ball is consumed only after a delay; the other
    // way round, the caption would still ask for loading.
    if (load && load->loaded) return "cannon.fire";
    if (CarriesBall()) return "cannon.load";
    // The flag means a single shot has already been fired, so the hint for the next ball changes.
    return ram->AchievementFailed() ? "cannon.flinch" : "cannon.ball";
}

void CannonStory::Update() {
    const vg::SceneObject* blocker = Blocker.Get();
    // _DeckOpen makes this a single pass, so a clickable switched off later is not switched on
    // again.
    if (!_DeckOpen && (!blocker || !blocker->ActiveSelf())) {
        _DeckOpen = true;
        for (const vg::Ref<ClickableItem>& clickable : UpperDeck)
            if (ClickableItem* c = clickable.Get()) c->IsActive = true;
    }
    StoryCaption* caption = Caption.Get();
    const char* term = Term();
    // Comparing pointers is enough: each term is a literal with one return statement, so the same
    // step gives the same pointer. Without a caption _Shown stays as it was, and the term is still
    // shown once there is one.
    if (!caption || term == _Shown) return;
    _Shown = term;
    caption->Show(term);
}

VG_COMPONENT(CannonStory, vg::Component) {
    t.Field("Caption", &CannonStory::Caption);
    t.Field("Ram", &CannonStory::Ram);
    t.Field("Load", &CannonStory::Load);
    t.Field("Lever", &CannonStory::Lever);
    t.Field("Blocker", &CannonStory::Blocker);
    t.Field("UpperDeck", &CannonStory::UpperDeck);
}

}  // namespace veldgrim
