/*
 * Judges mask presses one at a time. A mask stores itself in MaskCheck and calls Check, which
 * either marks it Clicked or resets the choice, and the mask then reads IsRight to settle its
 * click delay. Once the required masks are all marked, _Solved locks out further presses and the
 * finish follows after a delay.
 */
#include "game/puzzles/masks/check_masks.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/puzzles/masks/the_mask_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"

namespace veldgrim {

void CheckMasks::Start() {
    MiniSceneController* scene = MiniScene.Get();
    if (!scene) return;
    // The controller is remembered apart from MiniScene, so the handlers are removed from the one
    // they were added to even if that field changes. They capture this and must not outlive the
    // component.
    _Subscribed.Reset(scene);
    _StartHandler = scene->OnSceneStart.Add([this] { MiniSceneStarted = true; });
    _EndHandler = scene->OnSceneEnd.Add([this] { MiniSceneStarted = false; });
}

void CheckMasks::OnDestroy() { Unsubscribe(); }

void CheckMasks::Unsubscribe() {
    if (MiniSceneController* scene = _Subscribed.Get()) {
        scene->OnSceneStart.Remove(_StartHandler);
        scene->OnSceneEnd.Remove(_EndHandler);
    }
    _Subscribed.Reset();
}

bool CheckMasks::InTargetSet(const TheMaskScript& mask) const {
    return std::any_of(MaskTable.begin(), MaskTable.end(),
                       [&mask](const vg::Ref<TheMaskScript>& m) { return m.Get() == &mask; });
}

// Looks at the Clicked flags of the first TargetMaskCheckNum entries, not at MaskCheckNum. With a
// number of 3 and a table of 4, the first three entries decide. A number of zero or less, or one
// beyond the table, never solves the wall.
bool CheckMasks::TargetChosen() const {
    const size_t needed = static_cast<size_t>(std::max(TargetMaskCheckNum, 0));
    if (needed == 0 || needed > MaskTable.size()) return false;
    return std::all_of(MaskTable.begin(), MaskTable.begin() + static_cast<long>(needed),
                       [](const vg::Ref<TheMaskScript>& m) { return m && m->Clicked; });
}

void CheckMasks::Check() {
    TheMaskScript* mask = MaskCheck.Get();
    // Once the set is chosen the gate is on its way: a stray press must not undo it.
    if (!mask || _Solved) return;
    if (!InTargetSet(*mask) || mask->Clicked) {
        Reset();
        return;
    }
    mask->PlayEffect(true);
    IsRight = true;
    ++MaskCheckNum;
    // The flag must be set before TargetChosen reads it, or the last mask needed would not
    // complete the set.
    mask->Clicked = true;
    if (TargetChosen()) {
        _Solved = true;
        Invoke("FinishThisScene", kFinishDelay);
    }
}

// Works on Masks, not MaskTable, and plays the wrong effect on every mask listed there, pressed or
// not.
void CheckMasks::Reset() {
    for (const vg::Ref<TheMaskScript>& m : Masks) {
        TheMaskScript* mask = m.Get();
        if (!mask) continue;
        mask->PlayEffect(false);
        mask->ResetMe();
        // ResetMe restarts only the click delay, so the mark is cleared separately.
        mask->Clicked = false;
    }
    IsRight = false;
    MaskCheckNum = 0;
}

void CheckMasks::FinishThisScene() {
    if (vg::SceneObject* gate = GetWorld().Find(kGateObject))
        if (auto* animator = gate->GetComponent<vg::Animator>()) animator->SetTrigger(kGateTrigger);
    AudioController::MakeSound(kGateSound);
    if (MiniSceneController* scene = MiniScene.Get())
        if (scene->miniscene) scene->EndScene();
    if (vg::SceneObject* content = MiniSceneObject.Get()) content->SetActive(false);
    if (CameraForcedMovement* camera = forceCamera.Get()) {
        camera->MoveCameraTo(0);
        if (SideScrollerCameraBehaviour* scroller = camera->CameraBehaviour())
            scroller->SetEnabled(false);
    }
}

struct CheckMasksDescription {
    static void Describe(vg::TypeBuilder<CheckMasks>& t) {
        using C = CheckMasks;
        t.Field("IsRight", &C::IsRight);
        t.Field("Masks", &C::Masks);
        t.Field("MiniSceneStarted", &C::MiniSceneStarted);
        t.Field("MiniScene", &C::MiniScene);
        t.Field("TargetMaskCheckNum", &C::TargetMaskCheckNum);
        t.Field("MaskCheck", &C::MaskCheck);
        t.Field("MaskTable", &C::MaskTable);
        t.Field("MaskCheckNum", &C::MaskCheckNum);
        t.Field("MiniSceneObject", &C::MiniSceneObject);
        t.Field("forceCamera", &C::forceCamera);
        t.Method("Check", &C::Check);
        t.Method("Reset", &C::Reset);
        t.Method("FinishThisScene", &C::FinishThisScene);
    }
};
VG_COMPONENT(CheckMasks, vg::Component) { CheckMasksDescription::Describe(t); }

}  // namespace veldgrim
