/*
 * Turns calls by name and the first update into walks and animation triggers. The walks share one
 * helper, which hands the target's position to the path mover that Start looked up on the same
 * object, so Start has to run before a walk can succeed.
 */
#include "game/flow/zula.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void Zula::Start() { _MyPathMover.Reset(GetComponent<PathMover>()); }

void Zula::Update() {
    if (!_InitialPos) return;
    // Cleared before the attempt, so a missing mover or point is logged once here and not on every
    // frame.
    _InitialPos = false;
    WalkTo(InitialPos);
}

void Zula::WalkTo(const vg::Ref<vg::SceneObject>& target) {
    PathMover* mover = _MyPathMover.Get();
    vg::SceneObject* point = target.Get();
    if (!mover || !point) {
        vg::log::Error(Object().Path() + ": the queen has no mover or no point to walk to");
        return;
    }
    mover->GoToPosition(point->GetTransform().Position());
}

void Zula::Fire(const char* trigger) {
    if (vg::Animator* animator = MyAnimator.Get()) animator->SetTrigger(trigger);
}

void Zula::GoToFakeFinish() { WalkTo(FakeFinish); }

void Zula::GoToTrueFinish() {
    WalkTo(TrueFinish);
    // Fires even when the walk could not start, since WalkTo only logs the error and returns.
    Fire("InLove");
}

void Zula::Struggle() { Fire("Struggle"); }
void Zula::EndStruggle() { Fire("TrueEnd"); }

struct ZulaDescription {
    static void Describe(vg::TypeBuilder<Zula>& t) {
        t.Field("MyAnimator", &Zula::MyAnimator);
        t.Field("FakeFinish", &Zula::FakeFinish);
        t.Field("TrueFinish", &Zula::TrueFinish);
        t.Field("InitialPos", &Zula::InitialPos);
        t.Field("_InitialPos", &Zula::_InitialPos);
        t.Method("GoToFakeFinish", &Zula::GoToFakeFinish);
        t.Method("GoToTrueFinish", &Zula::GoToTrueFinish);
        t.Method("Struggle", &Zula::Struggle);
        t.Method("EndStruggle", &Zula::EndStruggle);
    }
};

VG_COMPONENT(Zula, vg::Component) { ZulaDescription::Describe(t); }

}  // namespace veldgrim
