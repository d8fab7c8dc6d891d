/*
 * Derives the river's guidance from the scene logic and the inventory on every frame instead of
 * storing a stage, so it can also step back. RiverGuide passes a changed term to the caption, and
 * HalberdReach shows or hides its band from the same two sources.
 */
#include "game/scenes/river_guide.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"

namespace veldgrim {

std::string RiverGuide::TermNow() {
    const DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get();
    const Inventory* inventory = Inventory::Get();
    if (!logic || !inventory) return {};
    // The latest stage is tested first, so a standing raft outranks whatever the earlier steps
    // would still ask for.
    if (logic->IsRaftConstructed()) return logic->HasOar() ? "river.goal.rope" : "river.goal.oar";
    if (logic->IsRaftReadyForConstruct) {
        if (!logic->IsChestCollected()) return "river.goal.chest";
        return inventory->InInventory(kHammer) ? "river.goal.build" : "river.goal.hammer";
    }
    if (!inventory->InInventory(kHalberd)) return "river.goal.halberd";
    const int wanted = logic->WantedIndex();
    // Index 3 gives "river.wanted.3"; zero or less gives an empty term.
    return wanted > 0 ? "river.wanted." + std::to_string(wanted) : std::string();
}

void RiverGuide::LateUpdate() {
    const std::string term = TermNow();
    // An empty term keeps the last line. The comparison is with this guide's own last term, so a
    // line another script shows stays until the goal changes.
    if (term.empty() || term == _Shown) return;
    if (StoryCaption* caption = _Caption.Get()) caption->Show(term);
    _Shown = term;
}

void HalberdReach::Awake() {
    if (!_Band) _Band.Reset(GetComponent<vg::SpriteRenderer>());
    // Hidden at once, so the band does not show before the first LateUpdate decides.
    if (vg::SpriteRenderer* band = _Band.Get()) band->SetEnabled(false);
}

bool HalberdReach::Shown() const {
    const DryfowanieSceneLogic* logic = DryfowanieSceneLogic::Instance.Get();
    const Inventory* inventory = Inventory::Get();
    return logic && inventory && !logic->IsRaftConstructed() &&
           inventory->HasItem(RiverGuide::kHalberd);
}

void HalberdReach::LateUpdate() {
    if (vg::SpriteRenderer* band = _Band.Get()) band->SetEnabled(Shown());
}

}  // namespace veldgrim

using veldgrim::HalberdReach;
using veldgrim::RiverGuide;

VG_COMPONENT(RiverGuide, vg::Component) { t.Field("_Caption", &RiverGuide::_Caption); }

VG_COMPONENT(HalberdReach, vg::Component) { t.Field("_Band", &HalberdReach::_Band); }
