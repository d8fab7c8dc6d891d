/*
 * Polls the inventory and the swarm on each update and turns them into two one-time steps. Owning
 * the thrower brings up the aiming caption; once no listed bug is falling or above its floor, the
 * boardwalk edge is switched on, the closing caption shown and the fish's animator triggered.
 * `_Down` latches that end, so later updates return at once.
 */
#include "game/scenes/swamp/swamp_story.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/bug_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void SwampStory::Update() {
    if (_Down) return;
    StoryCaption* caption = Caption.Get();
    const Inventory* items = Inventory::Get();
    if (!_Armed && items && items->InInventory(BugScript::kThrower)) {
        _Armed = true;
        if (caption) caption->Show("swamp.aim");
    }
    // A bug is down once it lies on its floor.
    for (const vg::Ref<BugScript>& ref : Bugs) {
        BugScript* bug = ref.Get();
        // With DestY at 2, a bug resting at 2.005 counts as landed and one at 2.02 still blocks.
        // Null references are skipped, so an empty list completes the scene on the first update.
        if (bug && (bug->Falling() || bug->GetTransform().Position().y > bug->DestY + 0.01f))
            return;
    }
    _Down = true;
    if (Edge* edge = Boardwalk.Get()) edge->ChangeActivation(true);
    if (caption) caption->Show("swamp.free");
    if (vg::SceneObject* fish = Fish.Get())
        if (auto* animator = fish->GetComponent<vg::Animator>()) animator->SetTrigger("Start");
}

struct SwampStoryDescription {
    static void Describe(vg::TypeBuilder<SwampStory>& t) {
        t.Field("Bugs", &SwampStory::Bugs);
        t.Field("Boardwalk", &SwampStory::Boardwalk);
        t.Field("Caption", &SwampStory::Caption);
        t.Field("Fish", &SwampStory::Fish);
        t.Field("_Down", &SwampStory::_Down);
    }
};

VG_COMPONENT(SwampStory, vg::Component) { SwampStoryDescription::Describe(t); }

}  // namespace veldgrim
