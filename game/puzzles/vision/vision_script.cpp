/*
 * Draws a black veil over the view twice and changes the scene behind it. Update runs FirstPass or
 * SecondPass as _SecondGo says, and Tint then writes the alpha _A to the image and its twin. In
 * both passes _Opaque tells whether full black has been reached. The first pass switches cam2 on,
 * clears and waits; the second makes its changes in CoverTheChange, clears, uses Finish and
 * deactivates the object.
 */
#include "game/puzzles/vision/vision_script.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"

namespace veldgrim {

namespace {
void SetActive(const vg::Ref<vg::SceneObject>& object, bool active) {
    if (vg::SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void VisionScript::Awake() {
    _MyImage.Reset(GetComponent<vg::Image>());
    // Each pass multiplies AlphaSpeed by kSpeedUp at full black. The kept value lets the second
    // pass darken at the original speed again.
    _OgAlphaSpeed = AlphaSpeed;
}

void VisionScript::Tint() {
    const glm::vec4 veil{0.0f, 0.0f, 0.0f, _A};
    if (vg::Image* image = _MyImage.Get()) image->SetColor(veil);
    if (vg::SpriteRenderer* twin = VisionDouble.Get()) twin->Color = veil;
}

void VisionScript::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (_SecondGo)
        SecondPass(dt);
    else
        FirstPass(dt);
    Tint();
}

void VisionScript::FirstPass(float dt) {
    if (!_Opaque) {
        // The clamp makes the fade end at exactly 1: alpha 0.9, speed 0.5 and a frame of 0.4 would
        // give 1.1.
        _A = std::min(_A + AlphaSpeed * dt, 1.0f);
        if (_A < 1.0f) return;
        // Switched while the alpha is 1, so the veil hides the change of view.
        SetActive(cam2, true);
        _Opaque = true;
        AlphaSpeed *= kSpeedUp;
        SetActive(VisionBurst, true);
        return;
    }
    if (_A > 0.0f) {
        _A = std::max(_A - AlphaSpeed * dt, 0.0f);
        return;
    }
    DelayTimer -= dt;
    // The wait with a clear view ends when the timer runs out or the pointer is pressed, whichever
    // comes first.
    if (DelayTimer > 0.0f && !GetWorld().GetInput().PointerPressed()) return;
    _SecondGo = true;
    // The second pass starts like the first, with a veil that still has to darken and a full
    // delay.
    _Opaque = false;
    AlphaSpeed = _OgAlphaSpeed;
    DelayTimer = ogDelayTimer;
}

void VisionScript::SecondPass(float dt) {
    if (!_Opaque) {
        _A = std::min(_A + AlphaSpeed * dt, 1.0f);
        if (_A >= 1.0f) CoverTheChange();
        return;
    }
    // This wait happens under full black and, unlike the first one, a press does not shorten it.
    if (DelayTimer > 0.0f) {
        DelayTimer -= dt;
        return;
    }
    _A = std::max(_A - AlphaSpeed * dt, 0.0f);
    if (_A > 0.0f) return;
    // Reached only with the veil fully clear; Finish is used before this object is switched off.
    if (FinishScript* finish = Finish.Get()) finish->Use();
    Tint();
    Object().SetActive(false);
}

void VisionScript::CoverTheChange() {
    SetActive(Door, false);
    SetActive(BallDust, false);
    SetActive(Particles, true);
    if (CameraForcedMovement* mover = CamMover.Get()) {
        mover->MoveCameraTo(0);
        if (SideScrollerCameraBehaviour* scroller = mover->CameraBehaviour())
            scroller->SetEnabled(false);
    }
    SetActive(cam2, false);
    // Marks full black as reached, so SecondPass goes on to the wait and does not call this again.
    _Opaque = true;
    AlphaSpeed *= kSpeedUp;
    for (const vg::Ref<vg::SceneObject>& object : ToDisable)
        SetActive(object, false);
    SetActive(Blackout2, true);
    if (GameController* game = GameController::Instance())
        game->UnlockAchievement(Achievement::Magic);
}

// The running state, such as _A and _Opaque, is registered along with the references and speeds.
struct VisionScriptDescription {
    static void Describe(vg::TypeBuilder<VisionScript>& t) {
        using V = VisionScript;
        t.Field("Door", &V::Door);
        t.Field("Particles", &V::Particles);
        t.Field("BallDust", &V::BallDust);
        t.Field("Blackout2", &V::Blackout2);
        t.Field("cam2", &V::cam2);
        t.Field("VisionBurst", &V::VisionBurst);
        t.Field("CamMover", &V::CamMover);
        t.Field("AlphaSpeed", &V::AlphaSpeed);
        t.Field("_OgAlphaSpeed", &V::_OgAlphaSpeed);
        t.Field("DelayTimer", &V::DelayTimer);
        t.Field("ogDelayTimer", &V::ogDelayTimer);
        t.Field("ToDisable", &V::ToDisable);
        t.Field("Finish", &V::Finish);
        t.Field("VisionDouble", &V::VisionDouble);
        t.Field("_SecondGo", &V::_SecondGo);
        t.Field("_Opaque", &V::_Opaque);
        t.Field("_A", &V::_A);
    }
};
VG_COMPONENT(VisionScript, vg::Component) { VisionScriptDescription::Describe(t); }

}  // namespace veldgrim
