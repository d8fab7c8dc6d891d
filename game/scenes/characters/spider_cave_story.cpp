#include "game/scenes/characters/spider_cave_story.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/meat_hook.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

void SpiderCaveStory::Update() {
    StoryCaption* caption = Caption.Get();
    const SpiderMainController* nest = Nest.Get();
    if (!caption || !nest) return;
    const Inventory* items = Inventory::Get();
    if (nest->GoingToDie)
        caption->Show("spiders.dead");
    else if (items && items->InInventory(MeatHook::kPoisonedMeat))
        caption->Show("spiders.poisoned");
    else if (items && items->InInventory(MeatHook::kMeat))
        caption->Show("spiders.bait");
    else
        caption->Show("spiders.hide");
}

VG_COMPONENT(SpiderCaveStory, vg::Component) {
    t.Field("Nest", &SpiderCaveStory::Nest);
    t.Field("Caption", &SpiderCaveStory::Caption);
}

}  // namespace veldgrim
