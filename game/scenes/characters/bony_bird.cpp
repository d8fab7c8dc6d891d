/*
 * One timer drives both kinds of flight, with the active scene deciding the delay and whether it
 * repeats. In the menu it starts over after each flight; in play _FlownInPlay ends the counting
 * after the first. The three hourglass methods are separate from the timer and act on the whole
 * list of sprites, skipping empty references.
 */
#include "game/scenes/characters/bony_bird.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

// The scene at index 0 is taken to be the main menu, so reordering the scenes would change which
// one repeats the flight.
bool BonyBird::InMainMenu() const { return GetWorld().Scenes().ActiveSceneIndex() == 0; }

void BonyBird::Update() {
    if (!InMainMenu() && _FlownInPlay) return;
    _Timer += GetWorld().GetTime().deltaTime;
    const float delay = InMainMenu() ? MainMenuflyDelay : kFirstFlightInPlay;
    if (_Timer < delay) return;
    // Starts again from zero and drops the overshoot: with a delay of 14, a timer that reached
    // 14.02 does not carry the 0.02 into the next round.
    _Timer = 0;
    if (!InMainMenu()) _FlownInPlay = true;
    if (auto* animator = GetComponentInChildren<vg::Animator>()) animator->SetTrigger("Fly");
}

void BonyBird::HideHourglass() {
    for (const vg::Ref<vg::SpriteRenderer>& ref : Hourglass)
        if (vg::SpriteRenderer* sprite = ref.Get()) sprite->SetEnabled(false);
}

void BonyBird::ShrinkHourglass() {
    // The scale is set, not multiplied, so a repeated event leaves the sprites at 0.75 instead of
    // shrinking them further.
    for (const vg::Ref<vg::SpriteRenderer>& ref : Hourglass)
        if (vg::SpriteRenderer* sprite = ref.Get())
            sprite->GetTransform().SetLocalScale({kShrunk, kShrunk, 1});
}

void BonyBird::PlaceHourglass() {
    const vg::SceneObject* place = HourglassPlace.Get();
    // Without a place the sprites stay where they are.
    if (!place) return;
    for (const vg::Ref<vg::SpriteRenderer>& ref : Hourglass)
        if (vg::SpriteRenderer* sprite = ref.Get())
            sprite->GetTransform().SetPosition(place->GetTransform().Position());
}

struct BonyBirdDescription {
    static void Describe(vg::TypeBuilder<BonyBird>& t) {
        t.Field("MainMenuflyDelay", &BonyBird::MainMenuflyDelay);
        t.Field("Hourglass", &BonyBird::Hourglass);
        t.Field("HourglassPlace", &BonyBird::HourglassPlace);
        t.Field("_Timer", &BonyBird::_Timer);
        t.Field("_FlownInPlay", &BonyBird::_FlownInPlay);
        t.Method("HideHourglass", &BonyBird::HideHourglass);
        t.Method("ShrinkHourglass", &BonyBird::ShrinkHourglass);
        t.Method("PlaceHourglass", &BonyBird::PlaceHourglass);
    }
};

VG_COMPONENT(BonyBird, vg::Component) { BonyBirdDescription::Describe(t); }

}  // namespace veldgrim
