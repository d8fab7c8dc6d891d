/*
 * Runs the cannibal as a small state machine: patrol, chase, walk back, and finally caged. Two
 * repeating calls drive it, Patrol sending him between two points and CheckPlayer starting the
 * chase, while CannibalMoveComplete carries him from the chase to the walk back and on to the
 * patrol. Apart from that, the placed chain and the stained cow are recorded as flags, and once
 * both are set Update waits for him to reach the mark. Being caged is final: nothing here clears
 * that flag.
 */
#include "game/scenes/cow/krowa_scene_logic.hpp"

#include <glm/glm.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
using Direction = PathMover::DestinationDirection;

// Compares x and y only, so depth does not count: (0, 0, 5) and (3, 4, 0) are 5 apart.
float PlaneDistance(const vg::SceneObject& a, const vg::SceneObject& b) {
    const glm::vec3 pa = a.GetTransform().Position();
    const glm::vec3 pb = b.GetTransform().Position();
    return glm::distance(glm::vec2(pa), glm::vec2(pb));
}

void Restart(vg::World& world, const char* object, const char* state) {
    if (vg::Animator* animator = cow::AnimatorNamed(world, object)) animator->Play(state, 0, 0.0f);
}
}  // namespace

void KrowaSceneLogic::Awake() {
    Instance.Reset(this);
    // OnDestroy leaves this callback in place, so it holds a reference it can test and answers
    // false once the logic is gone.
    vg::Ref<KrowaSceneLogic> self(this);
    WalkingLinks::Of(GetWorld()).ChaseRunning = [self] { return self && self->IsChasing(); };
}

void KrowaSceneLogic::OnDestroy() {
    // Cleared only if it still points here; another logic that has registered itself since must
    // not be wiped.
    if (Instance.Get() == this) Instance.Reset();
}

void KrowaSceneLogic::Start() {
    _CannibalMoveRight = true;
    Invoke("Patrol", 1.0f, kFirstPatrolPeriod);
    Invoke("CheckPlayer", 1.0f, kCheckPeriod);
}

void KrowaSceneLogic::WalkCannibal(vg::SceneObject* target, int direction, Edge* edge) {
    PathMover* cannibal = CannibalPMover.Get();
    if (!cannibal || !target) return;
    cannibal->GoToPosition(target->GetTransform().Position(), nullptr,
                           static_cast<Direction>(direction), "", true, false, nullptr, edge);
}

// The flag tells which leg comes next: true sends him to CannibalPos1 and turns it false, false
// sends him to CannibalPos2 and turns it true. The legs follow the clock, not his arrival.
void KrowaSceneLogic::Patrol() {
    if (_IsChase || _IsComeback) return;
    if (_CannibalMoveRight) {
        WalkCannibal(CannibalPos1.Get(), static_cast<int>(Direction::Forceleft),
                     CannibalEdge1.Get());
        _CannibalMoveRight = false;
    } else {
        WalkCannibal(CannibalPos2.Get(), static_cast<int>(Direction::Forceright),
                     CannibalEdge2.Get());
        _CannibalMoveRight = true;
    }
}

void KrowaSceneLogic::CheckPlayer() {
    // A caged cannibal chases no one.
    if (!_CannibalMoveRight || _IsChase || _IsComeback || _IsCannibalTrapped) return;
    const PathMover* cannibal = CannibalPMover.Get();
    const PathMover* hero = PlayerPMover.Get();
    if (!cannibal || !hero) return;
    if (PlaneDistance(cannibal->Object(), hero->Object()) < kNoticeDistance) StartChase();
}

void KrowaSceneLogic::StartChase() {
    // Only the patrol is cancelled. CheckPlayer keeps repeating and turns back at its own flags,
    // so it needs no restart after the chase.
    CancelInvoke("Patrol");
    if (PathMover* cannibal = CannibalPMover.Get()) cannibal->MovementSpeed = kChaseCannibalSpeed;
    WalkCannibal(CannibalChaseWaypoint.Get(), static_cast<int>(Direction::Forceright),
                 CannibalChaseEdge.Get());
    if (PathMover* hero = PlayerPMover.Get()) {
        hero->DisableInput = true;
        // Must be read before the chase speed overwrites it, since GiveHeroBack restores the pace
        // from here.
        _HeroSpeed = hero->MovementSpeed;
        hero->MovementSpeed = kChaseHeroSpeed;
        if (vg::SceneObject* flee = PlayerChaseWaypoint.Get())
            hero->GoToPosition(flee->GetTransform().Position(), nullptr, Direction::Forceright, "",
                               true, false, nullptr, PlayerChaseEdge.Get(), true);
    }
    _IsChase = true;
}

void KrowaSceneLogic::EndChase() {
    if (PathMover* cannibal = CannibalPMover.Get()) cannibal->MovementSpeed = kWalkBackSpeed;
    WalkCannibal(CannibalPos1.Get(), static_cast<int>(Direction::Forceleft), CannibalEdge1.Get());
    GiveHeroBack();
    // Matches the walk to CannibalPos1 just ordered, so the next patrol leg leads to CannibalPos2.
    _CannibalMoveRight = false;
    _IsComeback = true;
    _IsChase = false;
}

void KrowaSceneLogic::GiveHeroBack() {
    PathMover* hero = PlayerPMover.Get();
    if (!hero) return;
    // The hero keeps the pace he had before the chase rather than a slower one for good.
    hero->MovementSpeed = _HeroSpeed > 0.0f ? _HeroSpeed : kWalkBackSpeed;
    // Input returns a second later through a reference that is tested first, as the hero may be
    // gone by then.
    vg::Ref<PathMover> heroRef(hero);
    ComponentExtensions::Invoke(
        *this,
        [heroRef] {
            if (heroRef) heroRef->DisableInput = false;
        },
        1.0f);
}

// One arrival moves the state one step: the first after a chase begins the walk back, the second
// restarts the patrol. Arrivals on an ordinary patrol change nothing.
void KrowaSceneLogic::CannibalMoveComplete() {
    // Without this stop, an arrival reported after the capture could set a caged cannibal moving
    // again.
    if (_IsCannibalTrapped) return;
    if (_IsChase) {
        EndChase();
    } else if (_IsComeback) {
        // StartChase cancelled the repeating call, so it has to be set up anew, here with the
        // period used after a chase.
        Invoke("Patrol", 1.0f, kPatrolPeriodAfterChase);
        _IsComeback = false;
    }
}

void KrowaSceneLogic::StainCow() {
    Restart(GetWorld(), kCowAnimator, "MD_COW_Kick");
    _IsCowStained = true;
}

// Kicks before the chain is placed leave the contraption still.
void KrowaSceneLogic::ShakeContraption() {
    if (_IsChainPlaced) Restart(GetWorld(), kContraption, "CageContraptionShake");
}

void KrowaSceneLogic::ChainPlaced() {
    Inventory* items = Inventory::Get();
    if (items && items->InInventory(kChainItem)) items->RemoveItem(kChainItem);
    // Set even if no chain was found in the inventory.
    _IsChainPlaced = true;
}

void KrowaSceneLogic::Update() {
    // The chain and the stain may come in either order; the trap is armed when both are there.
    if (_IsCannibalTrapped || !_IsChainPlaced || !_IsCowStained) return;
    // Held on the cage; a glide is asked for only when the camera is not there already.
    if (CameraForcedMovement* camera = forceCamera.Get(); camera && camera->LastTarget() != 2)
        camera->MoveCameraTo(2);
    const PathMover* cannibal = CannibalPMover.Get();
    const vg::SceneObject* mark = ContraptionXMark.Get();
    if (cannibal && mark && PlaneDistance(cannibal->Object(), *mark) < kTrapDistance) {
        TrapCannibal();
        // Makes the capture happen once: from the next frame Update returns at its first line, and
        // CheckPlayer stops at the same flag.
        _IsCannibalTrapped = true;
    }
}

void KrowaSceneLogic::TrapCannibal() {
    // Zero speed holds him where he was caught, whatever walk he was on.
    if (PathMover* cannibal = CannibalPMover.Get()) cannibal->MovementSpeed = 0.0f;
    CancelInvoke("Patrol");
    // Caught in the middle of a chase, he never reaches its end: the chase ends here instead, or
    // the hero's taps would stay ignored for good.
    if (_IsChase) GiveHeroBack();
    _IsChase = false;
    // With both flags down, the scene's caption can leave "cow.chased" and go on to "cow.push".
    _IsComeback = false;
    vg::World& world = GetWorld();
    Restart(world, kContraption, "CageContraptionShake");
    AudioController::MakeSound(kCageSound);
    if (vg::Animator* cage = cow::AnimatorNamed(world, kCage)) cage->SetTrigger("GoDown");
    Restart(world, kCowAnimator, "MD_COW_FinalKick");
}

// Kept apart from TrapCannibal so that the caged pose starts on the cage's own event and not when
// the cage is told to drop.
void KrowaSceneLogic::OnTrapGoDown() { Restart(GetWorld(), kCannibal, "MD_Cannibal_CagedOnHead"); }

struct KrowaSceneLogicDescription {
    static void Describe(vg::TypeBuilder<KrowaSceneLogic>& t) {
        using K = KrowaSceneLogic;
        t.Field("ContraptionXMark", &K::ContraptionXMark);
        t.Field("PlayerAnimator", &K::PlayerAnimator);
        t.Field("CannibalPMover", &K::CannibalPMover);
        t.Field("PlayerPMover", &K::PlayerPMover);
        t.Field("CannibalPos1", &K::CannibalPos1);
        t.Field("CannibalPos2", &K::CannibalPos2);
        t.Field("CannibalChaseWaypoint", &K::CannibalChaseWaypoint);
        t.Field("PlayerChaseWaypoint", &K::PlayerChaseWaypoint);
        t.Field("CannibalEdge1", &K::CannibalEdge1);
        t.Field("CannibalEdge2", &K::CannibalEdge2);
        t.Field("CannibalChaseEdge", &K::CannibalChaseEdge);
        t.Field("PlayerChaseEdge", &K::PlayerChaseEdge);
        t.Field("forceCamera", &K::forceCamera);
        t.Field("_CannibalMoveRight", &K::_CannibalMoveRight);
        t.Field("_IsChase", &K::_IsChase);
        t.Field("_IsComeback", &K::_IsComeback);
        t.Field("_IsCowStained", &K::_IsCowStained);
        t.Field("_IsChainPlaced", &K::_IsChainPlaced);
        t.Field("_IsCannibalTrapped", &K::_IsCannibalTrapped);
        t.Method("CannibalMoveComplete", &K::CannibalMoveComplete);
        t.Method("StainCow", &K::StainCow);
        t.Method("ShakeContraption", &K::ShakeContraption);
        t.Method("ChainPlaced", &K::ChainPlaced);
        t.Method("OnTrapGoDown", &K::OnTrapGoDown);
        // The cage's own event reaches the logic by this name.
        t.Method("TrapGoesDown", &K::OnTrapGoDown);
        // Start schedules these two by name, so the strings here must match the ones given to
        // Invoke and CancelInvoke.
        t.Method("Patrol", &K::Patrol);
        t.Method("CheckPlayer", &K::CheckPlayer);
    }
};

VG_COMPONENT(KrowaSceneLogic, vg::Component) { KrowaSceneLogicDescription::Describe(t); }

}  // namespace veldgrim
