/*
 * Moves a character from target to target with two timers, one before setting off and one after a
 * stop. StartMoving raises `checkMove`, Update starts the walk, StopOnEdge raises `_Action`, and
 * when that wait is over Update sends both this character and his companion to NewTarget through
 * StartMoving again.
 */
#include "game/scenes/village/mini_person_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/scenes/characters/character_walk.hpp"

namespace veldgrim {

void MiniPersonController::Start() {
    if (!Mover) Mover.Reset(GetComponent<PathMover>());
    // With WaitsToMove set he stands until StartMoving is called, unless the scene has already
    // raised `checkMove`.
    if (!WaitsToMove) checkMove = true;
}

void MiniPersonController::StartMoving(vg::SceneObject* target) {
    MyTarget.Reset(target);
    checkMove = true;
}

void MiniPersonController::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (checkMove) {
        // The set-off wait counts once: later sends leave at once.
        _Timer += dt;
        PathMover* mover = Mover.Get();
        vg::SceneObject* target = MyTarget.Get();
        // While the mover or the target is missing, `checkMove` stays raised, so the walk begins
        // on the first update that has both.
        if (_Timer > kSetOff && mover && target) {
            checkMove = false;
            _Arrived = false;
            WalkTo(*mover, target->GetTransform().Position(), Facing::Forceright);
        }
    }
    if (!_Action) return;
    _ActionTimer += dt;
    if (_ActionTimer <= _ActionDelay) return;
    _Action = false;
    vg::SceneObject* next = NewTarget.Get();
    // Already there: nowhere further to go.
    if (!next || next == MyTarget.Get()) return;
    StartMoving(next);
    // The companion is given the target directly and needs no stop or wait of his own.
    if (MiniPersonController* other = OtherMiniPerson.Get()) other->StartMoving(next);
}

void MiniPersonController::StopOnEdge(const std::string& /*edgeName*/) {
    Log::Print("Stopped");
    _Arrived = true;
    _Action = true;
    // A new stop restarts the wait: stopping at 10 s and again at 12 s moves the departure to just
    // after 15 s.
    _ActionTimer = 0;
}

struct MiniPersonControllerDescription {
    static void Describe(vg::TypeBuilder<MiniPersonController>& t) {
        using M = MiniPersonController;
        t.Field("checkMove", &M::checkMove);
        t.Field("WaitsToMove", &M::WaitsToMove);
        t.Field("Mover", &M::Mover);
        t.Field("MyTarget", &M::MyTarget);
        t.Field("NewTarget", &M::NewTarget);
        t.Field("OtherMiniPerson", &M::OtherMiniPerson);
        t.Field("Message", &M::Message);
        t.Field("MusicPrefab", &M::MusicPrefab);
        t.Field("Cutscene", &M::Cutscene);
        t.Field("_Timer", &M::_Timer);
        t.Field("_ActionTimer", &M::_ActionTimer);
        t.Field("_ActionDelay", &M::_ActionDelay);
        t.Field("_Action", &M::_Action);
        t.Method("StopOnEdge", &M::StopOnEdge);
    }
};

VG_COMPONENT(MiniPersonController, vg::Component) { MiniPersonControllerDescription::Describe(t); }

}  // namespace veldgrim
