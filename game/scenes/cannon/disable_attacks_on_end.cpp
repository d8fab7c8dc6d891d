/*
 * Withdraws the attackers and finishes the scene when they have gone. DisableAttacks sends each
 * active one the "Retreat" trigger and starts the wait; the retreat animation calls Gone, which
 * deactivates the object. Update watches for that and, when no listed attacker is active, sets
 * Finished on the "Finish" object's script.
 */
#include "game/scenes/cannon/disable_attacks_on_end.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/flow/finish_script.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void DisableThisAttack::Disable() {
    Disabled = true;
    // The object stays active until Gone, and Update relies on that to see the retreat still
    // running.
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Retreat");
}

void DisableThisAttack::Gone() {
    if (Edge* way = WayToOpen.Get()) way->ChangeActivation(true);
    Object().SetActive(false);
}

void DisableAttacksOnEnd::DisableAttacks() {
    for (const vg::Ref<DisableThisAttack>& attack : Attacks)
        if (DisableThisAttack* a = attack.Get(); a && a->Object().ActiveSelf()) a->Disable();
    // This edge opens at once, while an attacker's own WayToOpen waits for its Gone.
    if (Edge* edge = EdgeToActivate.Get()) edge->ChangeActivation(true);
    _Waiting = true;
}

void DisableAttacksOnEnd::Update() {
    if (!_Waiting) return;
    // One active attacker holds up the finish. Empty references and inactive objects count as
    // gone, so with no attackers the next Update finishes the scene.
    for (const vg::Ref<DisableThisAttack>& attack : Attacks)
        if (DisableThisAttack* a = attack.Get(); a && a->Object().ActiveSelf()) return;
    // Ends the polling, so Finished is set once for each DisableAttacks call.
    _Waiting = false;
    vg::SceneObject* finish = GetWorld().Find("Finish");
    if (auto* script = finish ? finish->GetComponent<FinishScript>() : nullptr)
        script->Finished = true;
}

VG_COMPONENT(DisableThisAttack, vg::Component) {
    t.Field("Disabled", &DisableThisAttack::Disabled);
    t.Field("WayToOpen", &DisableThisAttack::WayToOpen);
    t.Method("Disable", &DisableThisAttack::Disable);
    t.Method("Gone", &DisableThisAttack::Gone);
}

struct DisableAttacksOnEndDescription {
    static void Describe(vg::TypeBuilder<DisableAttacksOnEnd>& t) {
        t.Field("Attacks", &DisableAttacksOnEnd::Attacks);
        t.Field("EdgeToActivate", &DisableAttacksOnEnd::EdgeToActivate);
        t.Field("_Waiting", &DisableAttacksOnEnd::_Waiting);
        t.Method("DisableAttacks", &DisableAttacksOnEnd::DisableAttacks);
    }
};

VG_COMPONENT(DisableAttacksOnEnd, vg::Component) { DisableAttacksOnEndDescription::Describe(t); }

}  // namespace veldgrim
