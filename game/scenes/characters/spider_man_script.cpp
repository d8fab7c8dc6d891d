#include "game/scenes/characters/spider_man_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/flow/finish_script.hpp"
#include "game/scenes/characters/character_walk.hpp"
#include "game/scenes/characters/hero_recognition.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void SpiderManScript::Start() {
    _MyAnimator.Reset(GetComponentInChildren<vg::Animator>(true));
    if (vg::Animator* animator = _MyAnimator.Get())
        Log::Print(animator->Object().Name(), &Object());
    _DelaySneakStart = DelaySneak;
    if (DelaysLonger) DelaySneak = kLongFirstWait;
    if (vg::SceneObject* gate = GetWorld().Find("Gate"))
        _Finish.Reset(gate->GetComponent<FinishScript>());
}

// Only the hero's feet count: his two areas would otherwise leave the flag set by the one that is
// still inside when the other leaves.
void SpiderManScript::OnTriggerEnter2D(vg::Collider2D& other) {
    if (other.Object().Name() == kHeroFeetArea) PlayerThere = true;
}

void SpiderManScript::OnTriggerExit2D(vg::Collider2D& other) {
    if (other.Object().Name() == kHeroFeetArea) PlayerThere = false;
}

void SpiderManScript::Update() {
    vg::Animator* animator = _MyAnimator.Get();
    if (animator) animator->SetBool("PlayerThere", PlayerThere);
    if (!MovementEnabled) return;
    timer += GetWorld().GetTime().deltaTime;
    if (Waits && timer >= DelaySneak) {
        timer = 0;
        DelaySneak = _DelaySneakStart;
        Waits = false;
        Sneaks = true;
        if (animator) animator->SetTrigger("Sneak");
    } else if (Sneaks && timer >= DelayJump) {
        timer = 0;
        Sneaks = false;
        Attacks = true;
        if (animator) animator->SetTrigger("Jump");
    }
}

void SpiderManScript::StopAttack() {
    Attacks = false;
    Sneaks = false;
    Waits = true;
    timer = 0;
}

void SpiderManScript::Die() {
    MovementEnabled = false;
    Waits = Sneaks = Attacks = false;
    if (vg::Animator* animator = _MyAnimator.Get()) animator->SetTrigger("Die");
}

void SpiderManScript::HitPlayer() {
    if (FinishScript* finish = _Finish.Get()) finish->RestartLevel();
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    PathMover* mover = hero ? hero->PathMover() : nullptr;
    if (mover && EscapeSpot) WalkTo(*mover, EscapeSpot->GetTransform().Position());
    Log::Print("Argh ! PLAYER ! HIT !", &Object());
}

void SpiderManScript::ChangeEdges(bool playerScared) {
    const char* walk = playerScared ? "Scared" : "Move";
    for (const vg::Ref<Edge>& ref : Edges)
        if (Edge* edge = ref.Get()) {
            edge->P1toP2WalkAnimationBoolName = walk;
            edge->P2toP1WalkAnimationBoolName = walk;
        }
}

struct SpiderManScriptDescription {
    static void Describe(vg::TypeBuilder<SpiderManScript>& t) {
        using S = SpiderManScript;
        t.Field("timer", &S::timer);
        t.Field("DelayJump", &S::DelayJump);
        t.Field("DelaySneak", &S::DelaySneak);
        t.Field("DelaysLonger", &S::DelaysLonger);
        t.Field("MovementEnabled", &S::MovementEnabled);
        t.Field("Sneaks", &S::Sneaks);
        t.Field("Waits", &S::Waits);
        t.Field("Attacks", &S::Attacks);
        t.Field("PlayerThere", &S::PlayerThere);
        t.Field("MyLevers", &S::MyLevers);
        t.Field("Edges", &S::Edges);
        t.Field("EscapeSpot", &S::EscapeSpot);
        t.Field("EscapeSpotOne", &S::EscapeSpotOne);
        t.Field("EscapeSpotTwo", &S::EscapeSpotTwo);
        t.Field("AnimatorIndex", &S::AnimatorIndex);
        t.Field("_DelaySneakStart", &S::_DelaySneakStart);
        t.Field("_MyAnimator", &S::_MyAnimator);
        t.Field("_Finish", &S::_Finish);
        t.Method("StopAttack", &S::StopAttack);
        t.Method("HitPlayer", &S::HitPlayer);
        t.Method("ChangeEdges", &S::ChangeEdges);
        t.Method("Die", &S::Die);
    }
};

VG_COMPONENT(SpiderManScript, vg::Component) { SpiderManScriptDescription::Describe(t); }

}  // namespace veldgrim
