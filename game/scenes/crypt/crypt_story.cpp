/*
 * Picks one caption term each frame from the hero's inventory and the state of the crypt's
 * objects. SceneTerm stores no progress: it tests the latest step first and returns at the first
 * match, so the order of its tests decides which step is told.
 */
#include "game/scenes/crypt/crypt_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/dead_men.hpp"
#include "game/scenes/characters/meat_hundry_dog_script.hpp"
#include "game/scenes/characters/rat_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

const char* CryptStory::SceneTerm() const {
    const Inventory* items = Inventory::Get();
    // Without an inventory this answers false, and only the object states can move the caption on.
    const auto holds = [items](const char* item) { return items && items->InInventory(item); };
    const vg::SceneObject* way = WayOn.Get();
    if (way && way->ActiveInHierarchy()) return "crypt.out";
    // A hero holding both the sword and the meat gets crypt.drowned, because this test comes
    // before the one for the meat.
    if (holds(DeadManBase::kSword)) return "crypt.drowned";
    if (const ClickableItem* sword = Sword.Get(); sword && sword->IsActive) return "crypt.sword";
    if (const Edge* edge = DogEdge.Get(); edge && edge->IsActive) return "crypt.masked";
    if (holds(MeatHundryDogScript::kMeat)) return "crypt.dog";
    if (const vg::SceneObject* meat = Meat.Get(); meat && meat->ActiveInHierarchy())
        return "crypt.meat";
    if (const PlayerHasRat* rat = RatForTheCat.Get(); rat && rat->RatCaught) return "crypt.cat";
    if (holds(RatScript::kBroom)) return "crypt.rat";
    return "crypt.broom";
}

void CryptStory::Update() {
    if (StoryCaption* caption = Caption.Get()) caption->Show(SceneTerm());
}

VG_COMPONENT(CryptStory, vg::Component) {
    t.Field("RatForTheCat", &CryptStory::RatForTheCat);
    t.Field("DogEdge", &CryptStory::DogEdge);
    t.Field("Sword", &CryptStory::Sword);
    t.Field("Meat", &CryptStory::Meat);
    t.Field("WayOn", &CryptStory::WayOn);
    t.Field("Caption", &CryptStory::Caption);
}

}  // namespace veldgrim
