/*
 * Toggles between two camera set-ups, with _IsFirstCameraActive remembering which one is in use.
 * Switch either swaps two camera objects and repoints the canvas, or moves Camera1 and exchanges
 * the collider groups. Start prepares the fade picture and its speed, and StopClick acts on the
 * hero's animator.
 */
#include "game/camera/camera_switch.hpp"

#include "engine/anim/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/camera/switch_speed.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

namespace {

// Empty references are skipped, so the lists may have gaps.
void SetAllActive(const std::vector<vg::Ref<vg::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (vg::SceneObject* object = o.Get()) object->SetActive(active);
}

}  // namespace

void CameraSwitch::Start() {
    // The fade picture covers the screen; it must not swallow taps.
    if (vg::Graphic* picture = GetComponent<vg::Graphic>()) picture->RaycastTarget = false;
    if (HasDifferentSpeed) SetSwitchSpeed(*this, SwitchTimeMultiplier);
}

void CameraSwitch::Switch() {
    if (!UseOneCamera) {
        vg::SceneObject* active = (_IsFirstCameraActive ? Camera1 : Camera2).Get();
        vg::SceneObject* next = (_IsFirstCameraActive ? Camera2 : Camera1).Get();
        // The old camera goes off before the new one comes on, so the swap does not leave both
        // active in between.
        if (active) active->SetActive(false);
        if (next) next->SetActive(true);
        // The canvas has to follow the swap or it would keep the camera just switched off; with no
        // next camera its reference is cleared.
        if (vg::Canvas* canvas = Canva.Get())
            canvas->WorldCamera.Reset(next ? next->GetComponent<vg::Camera>() : nullptr);
    } else {
        const auto& off = _IsFirstCameraActive ? FirstColliders : SecondColliders;
        const auto& on = _IsFirstCameraActive ? SecondColliders : FirstColliders;
        SetAllActive(off, false);
        // Only Camera1 is used in this mode; the first call moves it to SecondPosition and the
        // second back to FirstPosition.
        if (vg::SceneObject* camera = Camera1.Get())
            camera->GetTransform().SetPosition(_IsFirstCameraActive ? SecondPosition
                                                                    : FirstPosition);
        // Switched on last, so an object listed in both groups ends up active.
        SetAllActive(on, true);
    }
    // Flips even if a camera reference was empty, so the calls keep alternating.
    _IsFirstCameraActive = !_IsFirstCameraActive;
}

void CameraSwitch::StopClick() {
    const PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    // Does nothing when there is no hero or the hero has no animator.
    if (vg::Animator* animator = hero ? hero->Animator() : nullptr) animator->SetBool("Move", true);
}

void CameraSwitch::Describe(vg::TypeBuilder<CameraSwitch>& t) {
    t.Field("Camera1", &CameraSwitch::Camera1);
    t.Field("Camera2", &CameraSwitch::Camera2);
    t.Field("Canva", &CameraSwitch::Canva);
    t.Field("SwitchTimeMultiplier", &CameraSwitch::SwitchTimeMultiplier);
    t.Field("HasDifferentSpeed", &CameraSwitch::HasDifferentSpeed);
    t.Field("UseOneCamera", &CameraSwitch::UseOneCamera);
    t.Field("FirstPosition", &CameraSwitch::FirstPosition);
    t.Field("SecondPosition", &CameraSwitch::SecondPosition);
    t.Field("FirstColliders", &CameraSwitch::FirstColliders);
    t.Field("SecondColliders", &CameraSwitch::SecondColliders);
    t.Field("_IsFirstCameraActive", &CameraSwitch::_IsFirstCameraActive);
    t.Method("Switch", &CameraSwitch::Switch);
    t.Method("StopClick", &CameraSwitch::StopClick);
}

}  // namespace veldgrim

using veldgrim::CameraSwitch;

VG_COMPONENT(CameraSwitch, vg::Component) { CameraSwitch::Describe(t); }
