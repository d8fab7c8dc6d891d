/*
 * Forwards sound requests by name to the scene's audio controller.
 */
#include "game/puzzles/scene_sound.hpp"

#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

namespace {
// Searched for on each call instead of being stored, so no pointer outlives a scene. A missing
// object or component gives null, and both callers then stay silent.
AudioController* SceneAudio(vg::World& world) {
    vg::SceneObject* object = world.Find("AudioController");
    return object ? object->GetComponent<AudioController>() : nullptr;
}
}  // namespace

void PlaySceneSound(vg::World& world, const std::string& sound) {
    if (AudioController* audio = SceneAudio(world)) audio->PlaySound(sound);
}

void PlaySceneSoundRandom(vg::World& world, const std::string& sound, const std::string& list) {
    if (AudioController* audio = SceneAudio(world)) audio->PlaySoundRandom(sound, list);
}

}  // namespace veldgrim
