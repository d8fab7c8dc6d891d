/*
 * Moves an object to a numbered stop with a tween and fires OnTransformComplete at the end, or at
 * once when the stop is missing.
 */
#include "game/puzzles/wheel_lift/bridge_mover.hpp"

#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/object_tweens.hpp"

namespace veldgrim {

void BridgeMover::TransformPosition(vg::SceneObject& target, int positionIndex, float speed) {
    const bool known = positionIndex >= 0 && positionIndex < static_cast<int>(_Positions.size()) &&
                       _Positions[static_cast<size_t>(positionIndex)];
    if (!known) {
        vg::log::Error(Object().Name() + ": the lift has no position " +
                       std::to_string(positionIndex));
        // Runs the listeners inside this call, so a caller must have set its own state before
        // asking for the move.
        OnTransformComplete.Invoke();
        return;
    }
    const vg::Ref<vg::SceneObject> stop = _Positions[static_cast<size_t>(positionIndex)];
    const vg::Ref<vg::SceneObject> moved(&target);
    const vg::Ref<BridgeMover> self(this);
    // A glide still running would go on pulling the target towards its old stop.
    vg::Tweens::Kill(target);
    vg::Tweens::Move(target, stop->GetTransform().Position(), speed).OnComplete([=] {
        // The stop is read again here, so the object ends on it even if the stop moved during the
        // glide.
        if (moved && stop) moved->GetTransform().SetPosition(stop->GetTransform().Position());
        if (self) self->OnTransformComplete.Invoke();
    });
}

VG_COMPONENT(BridgeMover, vg::Component) { t.Field("_Positions", &BridgeMover::_Positions); }

}  // namespace veldgrim
