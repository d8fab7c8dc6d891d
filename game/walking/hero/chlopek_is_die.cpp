/*
 * Runs the hero's death as a small state machine driven by the black image's alpha. A death or a
 * direct request starts the fade-out, and Update watches the alpha: once the screen is dark enough
 * it moves hero and camera and starts the fade-in, and once the image is fully clear it gives
 * control back. FadingOut and _FadingIn mark the two phases, while _Done spans both and keeps a
 * second restart from starting meanwhile. Without a reached checkpoint none of this runs and the
 * level restart takes over.
 */
#include "game/walking/hero/chlopek_is_die.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "game/flow/check_point.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
// The move need not wait for full black: at alpha 0.85 Update keeps waiting, at 0.9 it moves the
// hero.
constexpr float kMoveAtAlpha = 0.9f;
constexpr const char* kLiveTrigger = "ChlopekIsLive";

// A missing object or animator drops the trigger silently, so callers need not check their
// references.
void Fire(vg::SceneObject* object, const std::string& trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<vg::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

void ChlopekIsDie::Start() {
    _Finish.Reset(GetComponent<LevelRestart>());
    // The hero comes from a template, which a scene cannot reference into: the scene's checkpoints
    // that name no death handler report to this one.
    for (CheckPoint* checkpoint : GetWorld().FindObjectsOfType<CheckPoint>(true))
        if (!checkpoint->Chlop) checkpoint->Chlop.Reset(this);
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetBool("NoIdleAnims", true);
}

vg::SceneObject* ChlopekIsDie::CameraObject() const {
    if (Camera) return Camera.Get();
    vg::Camera* main = vg::Camera::Main(GetWorld());
    return main ? &main->Object() : nullptr;
}

PathMover* ChlopekIsDie::HeroMover() const {
    return Player ? Player->GetComponent<PathMover>() : nullptr;
}

// A missing image counts as fully clear, which lets a running fade-in end at the next check.
float ChlopekIsDie::BlackAlpha() const {
    auto* image = BlackScreen ? BlackScreen->GetComponent<vg::Graphic>() : nullptr;
    return image ? image->Color.a : 0.0f;
}

void ChlopekIsDie::BeginRestart() {
    // _Done stays set until the fade-in ends in Update, so dying again during the fade does not
    // restart it.
    if (_Done) return;
    FadeScreenOut();
    _Done = true;
}

void ChlopekIsDie::ChlopekDie() {
    achievementFail = true;
    // The mover is switched off on both routes below; in this class only the end of a fade-in
    // switches it on again.
    if (PathMover* mover = HeroMover()) {
        mover->ForceDestNodeIndexNull();
        mover->SetEnabled(false);
    }
    if (CheckedPoint) {
        BeginRestart();
        return;
    }
    if (LevelRestart* finish = _Finish.Get())
        finish->RestartLevel();
    else
        vg::log::Warning(Object().Path() +
                         ": no level finish logic next to ChłopekIsDie to restart");
}

void ChlopekIsDie::RestartFromCheckPoint() { BeginRestart(); }

void ChlopekIsDie::FadeScreenOut() {
    Fire(UIScreen.Get(), "Fade");
    FadingOut = true;
}

void ChlopekIsDie::FadeScreenIn() {
    Fire(UIScreen.Get(), "Fade2");
    _FadingIn = true;
}

// Either half may be unset: hero and camera move independently, and the fade-in starts in every
// case, so the screen does not stay black.
void ChlopekIsDie::MovePlayerToCheckpoint() {
    if (Player && PlayerCheckPoint) {
        vg::Transform& hero = Player->GetTransform();
        const glm::vec3 spot = PlayerCheckPoint->GetTransform().Position();
        if (PathMover* mover = HeroMover())
            mover->PlaceAt(spot);
        else
            hero.SetPosition(spot);
        hero.SetRotation(PlayerCheckPoint->GetTransform().Rotation());
        glm::vec3 scale = hero.LocalScale();
        // A negative x scale mirrors the hero; dropping the sign, say -1 to 1, makes him face the
        // way the checkpoint's rotation gives.
        scale.x = std::abs(scale.x);
        hero.SetLocalScale(scale);
    }
    vg::SceneObject* camera = CameraObject();
    if (camera && CameraCheckpoint)
        camera->GetTransform().SetPosition(CameraCheckpoint->GetTransform().Position());
    FadeScreenIn();
}

void ChlopekIsDie::Update() {
    if (FadingOut && BlackAlpha() >= kMoveAtAlpha) {
        // Cleared before the move, so one fade-out moves the hero only once.
        FadingOut = false;
        MovePlayerToCheckpoint();
    }
    // The move above has just set _FadingIn, so the same frame already goes on to fire the live
    // trigger.
    if (!_FadingIn) return;
    Fire(&Object(), kLiveTrigger);
    // Only an exact zero ends the fade; at 0.01 the hero still cannot walk.
    if (BlackAlpha() == 0.0f) {
        _FadingIn = false;
        // Fired every frame of the fade, it would otherwise still be set at the next death and
        // cut that death animation short.
        auto* animator = GetComponent<vg::Animator>();
        if (animator && animator->HasParameter(kLiveTrigger)) animator->ResetTrigger(kLiveTrigger);
        if (PathMover* mover = HeroMover()) mover->SetEnabled(true);
        // Cleared last, this lets the next death start a new restart.
        _Done = false;
    }
}

// A friend of the class, because the private _FadingIn and _Done are registered here too.
struct ChlopekIsDieDescription {
    static void Describe(vg::TypeBuilder<ChlopekIsDie>& t) {
        using C = ChlopekIsDie;
        t.Field("Player", &C::Player);
        t.Field("Camera", &C::Camera);
        t.Field("PlayerCheckPoint", &C::PlayerCheckPoint);
        t.Field("CameraCheckpoint", &C::CameraCheckpoint);
        t.Field("FadingOut", &C::FadingOut);
        t.Field("CheckedPoint", &C::CheckedPoint);
        t.Field("UIScreen", &C::UIScreen);
        t.Field("BlackScreen", &C::BlackScreen);
        t.Field("achievementFail", &C::achievementFail);
        t.Field("_FadingIn", &C::_FadingIn);
        t.Field("_Done", &C::_Done);
        t.Method("ChlopekDie", &C::ChlopekDie);
        t.Method("RestartFromCheckPoint", &C::RestartFromCheckPoint);
        t.Method("FadeScreenOut", &C::FadeScreenOut);
        t.Method("FadeScreenIn", &C::FadeScreenIn);
        t.Method("MovePlayerToCheckpoint", &C::MovePlayerToCheckpoint);
    }
};

// The registered name keeps the letter the C++ name cannot hold.
[[maybe_unused]] static const bool kIsDieRegistered = vg::RegisterType<ChlopekIsDie, vg::Component>(
    "ChłopekIsDie", vg::TypeCategory::Component, &ChlopekIsDieDescription::Describe);

}  // namespace veldgrim
