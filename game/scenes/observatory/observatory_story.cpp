/*
 * Picks the caption from the mechanism, the open close-up and the telescope, and keeps two
 * latches: the plaque's constellation has been found, and the door has been heard. Update() sets
 * both before it calls Term(), so a find already counts in the same frame.
 */
#include "game/scenes/observatory/observatory_story.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/telescope/constellations.hpp"
#include "game/puzzles/telescope/symbol_mechanism.hpp"
#include "game/puzzles/telescope/telescope_script.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

const char* ObservatoryStory::Term() const {
    const MechanismCheck* mechanism = Mechanism.Get();
    if (mechanism && mechanism->Timeset) return "observatory.out";
    const MiniSceneController* view = MiniSceneController::Find(GetWorld());
    const bool open = view && view->miniscene;
    const vg::SceneObject* content = MechanismContent.Get();
    // The controller only tells that a close-up is open; the active content tells that it is the
    // mechanism's.
    if (open && content && content->ActiveSelf()) return "observatory.mechanism";
    const TelescopeScript* telescope = Telescope.Get();
    if (open && telescope && telescope->clicked) {
        const CurrentConstellationScript* sky = Sky.Get();
        const vg::SceneObject* shown = sky ? sky->currentConstelation.Get() : nullptr;
        // A constellation that is set but switched off counts as none traced yet.
        if (!shown || !shown->ActiveSelf()) return "observatory.sky";
        return shown == PlaqueConstellation.Get() ? "observatory.found" : "observatory.traced";
    }
    // The latch keeps the later line after the telescope has moved on to another constellation.
    return _FoundPlaque ? "observatory.set" : "observatory.goal";
}

void ObservatoryStory::Update() {
    const CurrentConstellationScript* sky = Sky.Get();
    // The plaque's reference must be set, or two empty references would compare equal and count as
    // a find.
    if (sky && PlaqueConstellation && sky->currentConstelation.Get() == PlaqueConstellation.Get())
        _FoundPlaque = true;
    const MechanismCheck* mechanism = Mechanism.Get();
    // Timeset can stay true for many frames, so the flag keeps the sound to one play.
    if (mechanism && mechanism->Timeset && !_DoorHeard) {
        _DoorHeard = true;
        AudioController::MakeSound(kDoorSound);
    }
    if (StoryCaption* caption = Caption.Get()) caption->Show(Term());
}

VG_COMPONENT(ObservatoryStory, vg::Component) {
    using O = ObservatoryStory;
    t.Field("Telescope", &O::Telescope);
    t.Field("Sky", &O::Sky);
    t.Field("PlaqueConstellation", &O::PlaqueConstellation);
    t.Field("MechanismContent", &O::MechanismContent);
    t.Field("Mechanism", &O::Mechanism);
    t.Field("Caption", &O::Caption);
}

}  // namespace veldgrim
