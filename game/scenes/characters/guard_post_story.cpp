/*
 * Tells the guard's story from outside: each update turns his state and the hero's tinder into a
 * caption term, and plays a shout when he catches the hero or a push begins. The last state and
 * last push flag are kept so that the shout marks the start of an event and does not repeat while
 * it lasts.
 */
#include "game/scenes/characters/guard_post_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/guard_detector.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

namespace {
const char* TermFor(GuardScript::States state, bool heroHasTinder) {
    using S = GuardScript::States;
    switch (state) {
        case S::Distracted:
            return "guard.distracted";
        case S::CheckingBell:
            // The tinder changes the caption here and in the two calm states at the end, but not
            // when the guard is distracted, has caught the hero or is returning the item.
            return heroHasTinder ? "guard.has_tinder" : "guard.checking";
        case S::SurprisedByPlayer:
        case S::ApproachingPlayer:
        case S::DealingPlayer:
            return "guard.caught";
        case S::ReturningItem:
            return "guard.returning_item";
        // These two leave the switch for the shared tinder check: Guarding gives
        // "guard.has_tinder" with the tinder and "guard.watching" without it.
        case S::GoingBack:
        case S::Guarding:
            break;
    }
    if (heroHasTinder) return "guard.has_tinder";
    return state == S::GoingBack ? "guard.going_back" : "guard.watching";
}
}  // namespace

void GuardPostStory::Update() {
    GuardScript* guard = Guard.Get();
    if (!guard) return;
    const Inventory* items = Inventory::Get();
    // No inventory counts as no tinder.
    const bool hasTinder = items && items->InInventory(GuardScript::kTinder);
    if (StoryCaption* caption = Caption.Get())
        caption->Show(TermFor(guard->CurrentState, hasTinder));

    // True only on the update that first sees SurprisedByPlayer; on the next one _LastState
    // already matches.
    const bool caught = guard->CurrentState == GuardScript::States::SurprisedByPlayer &&
                        _LastState != GuardScript::States::SurprisedByPlayer;
    const GuardDetector* detector = Detector.Get();
    const bool pushing = detector && detector->IsPushingBack();
    // One condition for both causes, so a catch and a push that begin in the same update give a
    // single shout.
    if (caught || (pushing && !_WasPushing)) AudioController::MakeSound(kShout);
    // Stored after the comparisons; stored earlier, they would match the current values and no
    // shout would sound.
    _LastState = guard->CurrentState;
    _WasPushing = pushing;
}

struct GuardPostStoryDescription {
    static void Describe(vg::TypeBuilder<GuardPostStory>& t) {
        t.Field("Guard", &GuardPostStory::Guard);
        t.Field("Detector", &GuardPostStory::Detector);
        t.Field("Caption", &GuardPostStory::Caption);
        t.Field("_LastState", &GuardPostStory::_LastState);
        t.Field("_WasPushing", &GuardPostStory::_WasPushing);
    }
};

VG_COMPONENT(GuardPostStory, vg::Component) { GuardPostStoryDescription::Describe(t); }

}  // namespace veldgrim
