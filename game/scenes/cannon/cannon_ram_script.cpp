/*
 * Runs the old cannon from the ramming to the hit. Use consumes the ramrod, then opens the frame
 * for a ball and the touch hole for the tinder. After that the cannon's animation events take
 * over: ParticlesShot gives the muzzle its effect and sound, and ShotaBall passes the hit to the
 * tentacles according to the load in CannonLoadScript. The frame object is looked up by name each
 * time, and its load script is the state both steps share.
 */
#include "game/scenes/cannon/cannon_ram_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/core/game_controller.hpp"
#include "game/scenes/cannon/cannon_load_script.hpp"
#include "game/scenes/cannon/cannon_names.hpp"

namespace veldgrim {

bool CannonRamScript::IsActive() const {
    // The Position1 and Position2 animation events switch inramposition, so the ramrod works only
    // while the cannon stands in the first position.
    return UsableItem::IsActive() && inramposition && Selected(cannon::kRamrod);
}

void CannonRamScript::Use() {
    UsableItem::Use();
    HandToHero("PumpCannon", kSound);
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetBool("Rammed", true);
    Consume(cannon::kRamrod);
    rammedcannon = true;
    ActivateClickableObject(cannon::kFrame);
    // The load script sits on the frame object, not on this one.
    if (vg::SceneObject* frame = GetWorld().Find(cannon::kFrame))
        if (auto* load = frame->GetComponent<CannonLoadScript>()) load->rammed = true;
    // The open area alone does not let the cannon fire: CannonShootScript also wants fireable,
    // which loading a ball sets.
    if (vg::SceneObject* touchHole = item.Get())
        if (auto* area = touchHole->GetComponent<vg::BoxCollider2D>()) area->SetEnabled(true);
    SetAreas(false);
}

void CannonRamScript::ShotaBall() {
    vg::World& world = GetWorld();
    vg::SceneObject* frame = world.Find(cannon::kFrame);
    CannonLoadScript* load = frame ? frame->GetComponent<CannonLoadScript>() : nullptr;
    // Without a load script there is no telling what was fired, so neither the tentacles nor the
    // sound react.
    if (!load) return;
    vg::SceneObject* first = world.Find(cannon::kTentacles[0]);
    // The load decides the hit: 2 is the chained ball, 1 a single one. A double as the first shot
    // unlocks the achievement; a single and then a double does not, because the single has already
    // set _AchievementFail.
    if (load->ballcount == 2) {
        FireOn(first, "GetSuperShot");
        if (CameraForcedMovement* camera = CamMover.Get()) camera->MoveCameraTo(0);
        if (!_AchievementFail)
            if (GameController* controller = GameController::Instance())
                controller->UnlockAchievement(Achievement::Cannoneer);
    } else if (load->ballcount == 1) {
        FireOn(first, "GetShot");
        _AchievementFail = true;
    }
    for (const char* tentacle : cannon::kTentacles)
        FireOn(world.Find(tentacle), "GetShot");
    AudioController::MakeSound(kHitSound);
    // Has to come last, as it sets ballcount back to 0 and the branches above read it.
    load->Emptied();
}

void CannonRamScript::ParticlesShot() {
    FireOn(ShotParticles.Get(), "Play");
    AudioController::MakeSound("CannonShotSound");
}

// As the class's friend it can register the private _AchievementFail along with the public fields.
struct CannonRamScriptDescription {
    static void Describe(vg::TypeBuilder<CannonRamScript>& t) {
        using C = CannonRamScript;
        t.Field("CamMover", &C::CamMover);
        t.Field("ShotParticles", &C::ShotParticles);
        t.Field("item", &C::item);
        t.Field("inramposition", &C::inramposition);
        t.Field("rammedcannon", &C::rammedcannon);
        t.Field("_AchievementFail", &C::_AchievementFail);
        t.Method("Use", &C::Use);
        t.Method("Position1", &C::Position1);
        t.Method("Position2", &C::Position2);
        t.Method("ShotaBall", &C::ShotaBall);
        t.Method("ParticlesShot", &C::ParticlesShot);
    }
};

VG_COMPONENT(CannonRamScript, UsableItem) { CannonRamScriptDescription::Describe(t); }

}  // namespace veldgrim
