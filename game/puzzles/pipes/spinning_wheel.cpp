/*
 * Runs a wheel's turn from the hero's use to the moment listeners can check the result. Use starts
 * the hero's animation and a delayed routine, the routine raises OnRotation, and TurnPicture,
 * hooked to that event in Awake, raises OnComplete when its tween ends. _IsRotating spans the
 * whole run and blocks a second use; with the default times that is 0.5 + 0.5 = 1 second.
 */
#include "game/puzzles/pipes/spinning_wheel.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

void SpinningWheel::Awake() {
    OnRotation.Add([this] { TurnPicture(); });
}

void SpinningWheel::TurnPicture() {
    vg::SceneObject* picture = _ObjectToRotate.Get();
    // With nothing to turn, the use must still be closed here, or _IsRotating would stay set and
    // block later uses.
    if (!picture) {
        _IsRotating = false;
        OnComplete.Invoke();
        return;
    }
    vg::Ref<SpinningWheel> self(this);
    vg::Tweens::LocalRotate(*picture, _RotationVector, _RotationDuration)
        .SetRelative()
        .OnComplete([self] {
            if (!self) return;
            // Cleared before OnComplete is raised, so a listener finds the wheel ready again.
            self->_IsRotating = false;
            self->OnComplete.Invoke();
        });
}

void SpinningWheel::Use() {
    if (_IsRotating) return;
    _IsRotating = true;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        // Clears an item that another usable, such as a SkullSlot, may have left there.
        usage->ItemToUse.Reset();
        vg::AudioSource* sound = _SoundToPlay.Get();
        usage->SoundToPlay.Reset(sound ? &sound->Object() : nullptr);
    }
    FireHeroTrigger(_AnimationType);
    StartRoutine(TurnAfterDelay());
}

vg::Routine SpinningWheel::TurnAfterDelay() {
    co_await vg::WaitSeconds{_RotationDelay};
    OnRotation.Invoke();
}

struct SpinningWheelDescription {
    static void Describe(vg::TypeBuilder<SpinningWheel>& t) {
        using W = SpinningWheel;
        t.Field("_ObjectToRotate", &W::_ObjectToRotate);
        t.Field("_SoundToPlay", &W::_SoundToPlay);
        t.Field("_RotationDuration", &W::_RotationDuration);
        t.Field("_RotationDelay", &W::_RotationDelay);
        t.Field("_RotationVector", &W::_RotationVector);
        t.Field("_IsRotating", &W::_IsRotating);
        t.Method("Use", &W::Use);
    }
};
VG_COMPONENT(SpinningWheel, UsableItem) { SpinningWheelDescription::Describe(t); }

}  // namespace veldgrim
