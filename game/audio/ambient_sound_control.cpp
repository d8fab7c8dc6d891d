/*
 * Checks each frame whether AmbientObjects has been emptied, which RemoveMe can do, and then
 * disables the listed sources.
 */
#include "game/audio/ambient_sound_control.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void AmbientSoundControl::RemoveMe(vg::SceneObject* object) {
    // Takes out duplicates of the object as well.
    std::erase_if(AmbientObjects,
                  [object](const vg::Ref<vg::SceneObject>& ref) { return ref.Get() == object; });
}

void AmbientSoundControl::Update() {
    // Acts on every frame with an empty list, so a source enabled again is disabled at the next
    // update, and a list empty from the start silences them at once.
    if (!AmbientObjects.empty()) return;
    for (auto& ref : AmbientSounds)
        if (vg::AudioSource* source = ref.Get()) source->SetEnabled(false);
}

}  // namespace veldgrim

using veldgrim::AmbientSoundControl;

VG_COMPONENT(AmbientSoundControl, vg::Component) {
    t.Field("AmbientObjects", &AmbientSoundControl::AmbientObjects);
    t.Field("AmbientSounds", &AmbientSoundControl::AmbientSounds);
    t.Method("RemoveMe", &AmbientSoundControl::RemoveMe);
}
