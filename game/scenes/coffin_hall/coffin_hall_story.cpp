/*
 * Watches the lift and the coffin every frame, plays the chain sound when the lift sets off and
 * keeps the caption in step with progress. Without a lift it does nothing.
 */
#include "game/scenes/coffin_hall/coffin_hall_story.hpp"

#include <string>

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/coffin_hall/coffin_contraption.hpp"

namespace veldgrim {

void CoffinHallStory::Update() {
    const DrawBridgeController* lift = Lift.Get();
    if (!lift) return;
    // Compares with the last frame, so the sound starts once per movement; this comes before the
    // caption check and works without a caption.
    if (lift->IsMoving() && !_WasMoving) AudioController::MakeSound(kLiftSound);
    _WasMoving = lift->IsMoving();
    // Stays set after the reset ends, so the overshoot text remains until the lift is completed.
    if (lift->IsResetting()) _Overshot = true;
    StoryCaption* caption = Caption.Get();
    if (!caption) return;
    const CoffinContraption* coffin = Coffin.Get();
    const std::string term = coffin && coffin->Moved() ? "coffin.stairs"
                             : lift->IsCompleted()     ? "coffin.raised"
                             : _Overshot               ? "coffin.overshoot"
                                                       : "coffin.hint";
    // Show is called on a change of term, not every frame.
    if (caption->Term != term) caption->Show(term);
}

VG_COMPONENT(CoffinHallStory, vg::Component) {
    t.Field("Lift", &CoffinHallStory::Lift);
    t.Field("Coffin", &CoffinHallStory::Coffin);
    t.Field("Caption", &CoffinHallStory::Caption);
}

}  // namespace veldgrim
