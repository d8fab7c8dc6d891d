/*
 * Shows one line for a limited real time and then takes it away. The remaining time in _Left is
 * the state that decides everything: Show fills it, Update runs it down, and Hide zeroes it.
 * Visibility is switched on the child objects and not on the component's own object.
 */
#include "game/ui/feedback_caption.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "game/scenes/characters/story_caption.hpp"

namespace veldgrim {

FeedbackCaption* FeedbackCaption::Find(vg::World& world) {
    return world.FindObjectOfType<FeedbackCaption>(true);
}

void FeedbackCaption::Show(const std::string& term) {
    if (term.empty()) return;
    _Term = term;
    _Left = Duration;
    for (vg::SceneObject* child : Object().GetTransform().Children())
        child->SetActive(true);
    if (auto* caption = Object().GetComponentInChildren<StoryCaption>(true)) caption->Show(term);
}

void FeedbackCaption::Hide() {
    _Left = 0.0f;
    for (vg::SceneObject* child : Object().GetTransform().Children())
        child->SetActive(false);
}

void FeedbackCaption::Start() {
    // A line requested before Start runs must survive it, so the children are hidden only when no
    // time is left.
    if (!Showing()) Hide();
}

void FeedbackCaption::Update() {
    if (!Showing()) return;
    // The pause and the dialogs cover the scene; a line about the scene must not sit on them.
    vg::World& world = GetWorld();
    // Hide zeroes the remaining time, so the line does not resume when the pause or dialog ends.
    if (world.GetTime().timeScale == 0.0f || !world.App().GetPlatform().PendingAlerts().empty()) {
        Hide();
        return;
    }
    _Left -= world.GetTime().unscaledDeltaTime;
    if (_Left <= 0.0f) Hide();
}

}  // namespace veldgrim

using veldgrim::FeedbackCaption;

VG_COMPONENT(FeedbackCaption, vg::Component) {
    t.Field("Duration", &FeedbackCaption::Duration);
    t.Method("Hide", &FeedbackCaption::Hide);
}
