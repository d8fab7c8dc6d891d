#include "game/scenes/characters/scary_fishcontainer.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/flow/river_finish.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void ScaryFishcontainer::Free() { FireOnNamed(GetWorld(), "AnimatorFish", "Free"); }

void ScaryFishcontainer::Swim() { FireOnNamed(GetWorld(), "AnimatorFish", "Swim"); }

void ScaryFishcontainer::FishEnd() {
    if (auto* finish = GetWorld().FindObjectOfType<FinishScriptFloat>()) finish->fishready = true;
}

void ScaryFishcontainer::MakeSound(const std::string& sound) { AudioController::MakeSound(sound); }

VG_COMPONENT(ScaryFishcontainer, vg::Component) {
    t.Method("Free", &ScaryFishcontainer::Free);
    t.Method("Swim", &ScaryFishcontainer::Swim);
    t.Method("FishEnd", &ScaryFishcontainer::FishEnd);
    t.Method("MakeSound", &ScaryFishcontainer::MakeSound);
}

}  // namespace veldgrim
