/*
 * Starts the water when the main path's pipes all stand right after a wheel's turn. Start hooks
 * Verify to the OnComplete of each wheel, and OnDestroy unhooks it. The pipes advance on
 * OnRotation, so when a wheel's picture tween ends and raises OnComplete, Verify reads their new
 * states.
 */
#include "game/puzzles/pipes/pipes_controller.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/pipes/rotated_pipe.hpp"
#include "game/puzzles/pipes/spinning_wheel.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

void PipesController::Start() {
    // The handler is kept in the wheel's event, so it holds a reference it can test and not a bare
    // pointer to this controller.
    vg::Ref<PipesController> self(this);
    _Handlers.clear();
    for (const auto& entry : _SpinningWheels) {
        SpinningWheel* wheel = entry.Get();
        // An empty wheel still gets an entry, 0, so that _Handlers[i] belongs to
        // _SpinningWheels[i] in OnDestroy.
        _Handlers.push_back(wheel ? wheel->OnComplete.Add([self] {
            if (self) self->Verify();
        })
                                  : 0);
    }
}

void PipesController::OnDestroy() {
    for (size_t i = 0; i < _SpinningWheels.size() && i < _Handlers.size(); ++i)
        if (SpinningWheel* wheel = _SpinningWheels[i].Get()) wheel->OnComplete.Remove(_Handlers[i]);
}

void PipesController::Verify() {
    // An empty reference keeps the puzzle unsolved, while an empty list counts as done, since
    // all_of is true for no elements.
    const bool done = std::all_of(_MainPathPipes.begin(), _MainPathPipes.end(),
                                  [](const auto& pipe) { return pipe && pipe->IsCompleted(); });
    if (!done || _Flowing) return;
    // Set before the effects and not cleared here, so later calls of Verify stop at the test
    // above.
    _Flowing = true;
    for (const auto& entry : _SpinningWheels)
        if (SpinningWheel* wheel = entry.Get())
            if (auto* collider = wheel->GetComponent<vg::Collider2D>()) collider->SetEnabled(false);
    if (vg::Animator* water = _WaterAnimator.Get()) water->SetTrigger(_WaterFlowString);
    if (vg::SceneObject* bubbles = _Bubbles.Get()) bubbles->SetActive(false);
    PlaySceneSound(GetWorld(), _WaterSoundString);
}

struct PipesControllerDescription {
    static void Describe(vg::TypeBuilder<PipesController>& t) {
        using C = PipesController;
        t.Field("_WaterAnimator", &C::_WaterAnimator);
        t.Field("_Bubbles", &C::_Bubbles);
        t.Field("_MainPathPipes", &C::_MainPathPipes);
        t.Field("_SpinningWheels", &C::_SpinningWheels);
        t.Field("_Flowing", &C::_Flowing);
        t.Method("Verify", &C::Verify);
    }
};
VG_COMPONENT(PipesController, vg::Component) { PipesControllerDescription::Describe(t); }

}  // namespace veldgrim
