/*
 * Copies the organ's count of matched notes onto the row of lamps each frame, and chimes once when
 * the melody is complete.
 */
#include "game/puzzles/organ/organ_melody_lamps.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/organ/pipe_organ_controller.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

void OrganMelodyLamps::Update() {
    const PipeOrganController* organ = Organ.Get();
    if (!organ) return;
    _Shown = organ->CurrentKeyNum;
    // A count of 3 lights lamps 0, 1 and 2 and darkens the rest. A missing lamp or picture is
    // skipped.
    for (size_t i = 0; i < Lamps.size(); ++i)
        if (vg::SpriteRenderer* lamp = Lamps[i].Get())
            if (const vg::SpritePtr& sprite = static_cast<int>(i) < _Shown ? Lit : Dark)
                lamp->Sprite = sprite;
    // _Chimed is never cleared here, so later frames with a complete melody stay silent.
    if (organ->MelodyComplete() && !_Chimed) {
        _Chimed = true;
        PlaySceneSound(GetWorld(), CompleteSound);
    }
}

VG_COMPONENT(OrganMelodyLamps, vg::Component) {
    t.Field("Organ", &OrganMelodyLamps::Organ);
    t.Field("Lamps", &OrganMelodyLamps::Lamps);
    t.Field("Lit", &OrganMelodyLamps::Lit);
    t.Field("Dark", &OrganMelodyLamps::Dark);
    t.Field("CompleteSound", &OrganMelodyLamps::CompleteSound);
}

}  // namespace veldgrim
