/*
 * Reaches the flies, the skeleton and the sound through the world by tag or name, so the creature
 * needs no references set in the scene.
 */
#include "game/scenes/characters/flies_eater.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void FliesEater::EatFlies() {
    // One object goes per event; with none left the event does nothing.
    if (vg::SceneObject* flies = GetWorld().FindWithTag(kFliesTag)) GetWorld().Destroy(*flies);
}

void FliesEater::SkeletonStopThrowing() {
    if (vg::SceneObject* torso = GetWorld().Find("SkeletonTorso"))
        if (auto* animator = torso->GetComponentInChildren<vg::Animator>())
            animator->SetBool("ThrowFlies", false);
    // Looked up apart from the torso, so the sound stops even if the skeleton is not found.
    if (vg::SceneObject* sound = GetWorld().Find("FliesSound"))
        if (auto* source = sound->GetComponent<vg::AudioSource>()) source->Stop();
}

VG_COMPONENT(FliesEater, vg::Component) {
    t.Method("EatFlies", &FliesEater::EatFlies);
    t.Method("SkeletonStopThrowing", &FliesEater::SkeletonStopThrowing);
}

}  // namespace veldgrim
