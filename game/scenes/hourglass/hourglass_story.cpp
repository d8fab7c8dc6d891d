/*
 * Polls the scene each frame and names the step furthest along, with the doorway outranking the
 * lever. Term() decides, and Update() passes its answer on only when it changes.
 */
#include "game/scenes/hourglass/hourglass_story.hpp"

#include "engine/core/fields.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/props/prop_use.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

const char* HourglassStory::Term() const {
    if (const Edge* doorway = Doorway.Get(); doorway && doorway->IsActive) return "hourglass.doors";
    if (const PropUse* lever = Lever.Get(); lever && lever->Done) return "hourglass.turn";
    return "hourglass.lever";
}

void HourglassStory::Update() {
    const char* term = Term();
    // Compares addresses, not text: each term comes from one literal, whereas a string built at
    // run time could look new every frame.
    if (term == _Shown) return;
    _Shown = term;
    if (StoryCaption* caption = Caption.Get()) caption->Show(term);
}

VG_COMPONENT(HourglassStory, vg::Component) {
    t.Field("Caption", &HourglassStory::Caption);
    t.Field("Lever", &HourglassStory::Lever);
    t.Field("Doorway", &HourglassStory::Doorway);
}

}  // namespace veldgrim
