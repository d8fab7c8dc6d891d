/*
 * Passes a button's release to the CurrentConstellationScript looked up by object name, which
 * swaps the active constellation. Activating and deactivating constellation objects is what drives
 * the stars: OnEnable and OnDisable on the constellation highlight and dim its
 * StarShineController, so the buttons do not touch the stars themselves.
 */
#include "game/puzzles/telescope/constellations.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/telescope/close_up_exit.hpp"
#include "game/puzzles/telescope/star_shine_controller.hpp"

namespace veldgrim {

void ConstellationScript::OnPointerUp() {
    if (SwipeInProgress(GetWorld())) return;
    AudioController::MakeSound(kSound);
    if (CurrentConstellationScript* sky = CurrentConstellationScript::Find(GetWorld()))
        sky->Show(constellation.Get());
}

CurrentConstellationScript* CurrentConstellationScript::Find(vg::World& world) {
    vg::SceneObject* sky = world.Find(kObjectName);
    return sky ? sky->GetComponent<CurrentConstellationScript>() : nullptr;
}

void CurrentConstellationScript::Disabler() {
    if (vg::SceneObject* shown = currentConstelation.Get()) shown->SetActive(false);
}

void CurrentConstellationScript::Show(vg::SceneObject* constellation) {
    // Hiding comes first so that choosing the constellation already drawn leaves it active. With
    // null the old one is hidden and nothing is drawn.
    Disabler();
    if (constellation) constellation->SetActive(true);
    currentConstelation.Reset(constellation);
}

void ConstellationChildScript::OnEnable() {
    StarShineController* stars = _StarShineController.Get();
    if (!stars) return;
    // The stars are made under this object, so it has to be active for the highlight to show.
    stars->Object().SetActive(true);
    stars->Highlight();
}

void ConstellationChildScript::OnDisable() {
    if (StarShineController* stars = _StarShineController.Get()) stars->UnHighlight();
}

VG_COMPONENT(ConstellationScript, vg::Component) {
    t.Field("constellation", &ConstellationScript::constellation);
}

VG_COMPONENT(CurrentConstellationScript, vg::Component) {
    t.Field("currentConstelation", &CurrentConstellationScript::currentConstelation);
    t.Method("Disabler", &CurrentConstellationScript::Disabler);
}

VG_COMPONENT(ConstellationChildScript, vg::Component) {
    t.Field("_StarShineController", &ConstellationChildScript::_StarShineController);
}

}  // namespace veldgrim
