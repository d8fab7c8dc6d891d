/*
 * Follows the hero's progress through the grotto and drives the bats off when the bird is gone.
 * SceneTerm reads the stage from items held and from which scene parts are switched on, while
 * _BatsFled is the one step remembered here. Update handles the bats first and then shows the
 * caption, so a change is seen in the same frame.
 */
#include "game/scenes/grotto/bat_grotto_story.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/follow_bird.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// Tests the latest stage first, since signs of earlier ones can remain. A hero with both knife and
// sword, the snare still showing and the bats not fled, gets "grotto.snare" and not "grotto.fish".
const char* BatGrottoStory::SceneTerm() const {
    const Inventory* items = Inventory::Get();
    // Without an inventory the hero counts as holding nothing.
    const auto holds = [items](const char* item) { return items && items->InInventory(item); };
    if (const vg::Collider2D* book = Book.Get(); book && book->Enabled()) return "grotto.book";
    if (holds(kBlood)) {
        const vg::Collider2D* socket = Socket.Get();
        const vg::Animator* pipes = Pipes.Get();
        // Pipes in a state other than kPipesAtRest still count as altar work, even once the
        // socket's collider is off. Unwired pipes count as at rest.
        const bool furnishing = pipes && !pipes->GetCurrentState().IsName(kPipesAtRest);
        if ((socket && socket->Enabled()) || furnishing) return "grotto.altar";
        return holds(kWings) ? "grotto.pipes" : "grotto.wings";
    }
    if (_BatsFled) return "grotto.blood";
    // The snare's hidden sprite marks the stage between setting the bird going and the bats'
    // flight.
    if (const vg::SpriteRenderer* snare = Snare.Get(); snare && !snare->Enabled())
        return "grotto.flight";
    if (holds(kSword)) return "grotto.snare";
    if (const vg::SceneObject* sword = Sword.Get(); sword && sword->ActiveInHierarchy())
        return "grotto.sword";
    if (holds(kKnife)) return "grotto.fish";
    return "grotto.knife";
}

// Update calls this once. The blood becomes clickable here, so it cannot be collected through this
// item earlier unless the scene starts it active.
void BatGrottoStory::DriveBatsOff() {
    _BatsFled = true;
    if (vg::Animator* bats = Bats.Get()) bats->SetTrigger(kFleeTrigger);
    if (ClickableItem* blood = Blood.Get()) blood->IsActive = true;
    // The bird is off: the hero stops following it where he stands and has his input back.
    if (FollowBird* follower = Follower.Get()) follower->SetEnabled(false);
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (PathMover* mover = hero->PathMover()) {
            // Sending the hero to his own position replaces the walk he was on. The follower is
            // switched off first so that it does not lead him on again.
            mover->GoToPosition(mover->GetTransform().Position());
            mover->DisableInput = false;
        }
}

void BatGrottoStory::Update() {
    const vg::Animator* bird = Bird.Get();
    // The bird may stay in the tagged state for many frames; _BatsFled keeps the trigger and the
    // hero's stop from being repeated in each of them.
    if (!_BatsFled && bird && bird->GetCurrentState().IsTag(kGoneTag)) DriveBatsOff();
    if (StoryCaption* caption = Caption.Get()) caption->Show(SceneTerm());
}

struct BatGrottoStoryDescription {
    static void Describe(vg::TypeBuilder<BatGrottoStory>& t) {
        using S = BatGrottoStory;
        t.Field("Bird", &S::Bird);
        t.Field("Bats", &S::Bats);
        t.Field("Follower", &S::Follower);
        t.Field("Blood", &S::Blood);
        t.Field("Sword", &S::Sword);
        t.Field("Snare", &S::Snare);
        t.Field("Pipes", &S::Pipes);
        t.Field("Socket", &S::Socket);
        t.Field("Book", &S::Book);
        t.Field("Caption", &S::Caption);
        t.Field("_BatsFled", &S::_BatsFled);
    }
};

VG_COMPONENT(BatGrottoStory, vg::Component) { BatGrottoStoryDescription::Describe(t); }

}  // namespace veldgrim
