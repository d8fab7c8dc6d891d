/*
 * Turns one animation event into movement and sound. The two components are looked up separately,
 * so a creature with only an animator or only a sound source still starts what it has.
 */
#include "game/scenes/characters/cate_starter.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void CateStarter::StartCate() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Start");
    if (auto* source = GetComponent<vg::AudioSource>()) source->SetEnabled(true);
}

VG_COMPONENT(CateStarter, vg::Component) { t.Method("StartCate", &CateStarter::StartCate); }

}  // namespace veldgrim
