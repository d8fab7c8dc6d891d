/*
 * Turns animation events into effects elsewhere in the scene. Objects are reached by name,
 * triggers go out through FireOnNamed and sounds through AudioController, so the component keeps
 * no state of its own.
 */
#include "game/scenes/characters/tentacle_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void TentacleScript::Ded() {
    FireOnNamed(GetWorld(), "Shards", "Hit");
    FireOnNamed(GetWorld(), "Tentacles", "Die");
    FireOnNamed(GetWorld(), "Water", "Flood");
    // Switching the whole object off silences whatever plays under it; a scene without it still
    // gets the three triggers.
    if (vg::SceneObject* sounds = GetWorld().Find("TentacleSounds")) sounds->SetActive(false);
}

void TentacleScript::MakeSound(const std::string& sound) { AudioController::MakeSound(sound); }

void TentacleScript::MakeSoundRandom(const std::string& sound) {
    AudioController::MakeRandomSound(sound, "TentacleSounds");
}

VG_COMPONENT(TentacleScript, vg::Component) {
    t.Method("Ded", &TentacleScript::Ded);
    t.Method("MakeSound", &TentacleScript::MakeSound);
    t.Method("MakeSoundRandom", &TentacleScript::MakeSoundRandom);
}

}  // namespace veldgrim
