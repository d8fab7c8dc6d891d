/*
 * Fills three callbacks in the world's WalkingLinks that play a named effect, tell whether one is
 * playing and trigger a random group, looking up the controller or group at each call rather than
 * when linking.
 */
#include "game/audio/audio_links.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/audio/random_sound_control.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

void LinkAudioToWalking(vg::World& world) {
    WalkingLinks& links = WalkingLinks::Of(world);
    links.PlaySound = [](const std::string& name) { AudioController::MakeSound(name); };
    links.SoundPlaying = [](const std::string& name) {
        AudioController* controller = AudioController::Instance();
        vg::AudioSource* source = controller ? controller->GetSound(name) : nullptr;
        return source && source->IsPlaying();
    };
    // This callback keeps a reference to the world, so it must not run after that world is gone.
    links.PlayRandomSound = [&world](const std::string& group) {
        vg::SceneObject* object = world.Find(group);
        if (auto* variants = object ? object->GetComponent<RandomSoundControl>() : nullptr)
            variants->PlaySoundRandom();
    };
}

}  // namespace veldgrim
