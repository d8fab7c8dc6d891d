/*
 * Fires the push on an object found by name and enables the key's collider in the same call,
 * without waiting for the swing. The key's fall is a separate step, fired when the animation calls
 * IsPoked.
 */
#include "game/scenes/characters/hanged_man_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void HangedManScript::Use() {
    UsableItem::Use();
    FireOnNamed(GetWorld(), "HangedMan", "PushHigh");
    AudioController::MakeSound(kSound);
    if (vg::Collider2D* key = Key.Get()) key->SetEnabled(true);
}

void HangedManScript::IsPoked() { FireOnNamed(GetWorld(), "KeyContainer", "KeyFall"); }

VG_COMPONENT(HangedManScript, UsableItem) {
    t.Field("Key", &HangedManScript::Key);
    t.Method("Use", &HangedManScript::Use);
    t.Method("IsPoked", &HangedManScript::IsPoked);
}

}  // namespace veldgrim
