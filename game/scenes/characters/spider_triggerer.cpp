#include "game/scenes/characters/spider_triggerer.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/scenes/characters/spider_man_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
constexpr float kHeroSpeed = 2;
}

void SpiderTriggerer::StopAttack() {
    if (SpiderManScript* spider = Spider.Get()) spider->StopAttack();
}

void SpiderTriggerer::SpiderChaos() {
    SpiderManScript* spider = Spider.Get();
    if (spider && spider->PlayerThere) spider->HitPlayer();
}

void SpiderTriggerer::ActivateEdge() {
    if (Edge* edge = MyEdge.Get()) edge->ChangeActivation(true);
}

void SpiderTriggerer::DeactivateEdge() {
    if (Edge* edge = MyEdge.Get()) edge->ChangeActivation(false);
}

void SpiderTriggerer::UnscarePlayer() {
    if (SpiderManScript* spider = Spider.Get()) spider->ChangeEdges(false);
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    if (!hero) return;
    if (vg::Animator* animator = hero->Animator(); animator && animator->HasParameter("Scared"))
        animator->SetBool("Scared", false);
    if (PathMover* mover = hero->PathMover()) {
        mover->MovementSpeed = kHeroSpeed;
        mover->DisableInput = false;
    }
}

VG_COMPONENT(SpiderTriggerer, vg::Component) {
    t.Field("MyEdge", &SpiderTriggerer::MyEdge);
    t.Field("Spider", &SpiderTriggerer::Spider);
    t.Method("StopAttack", &SpiderTriggerer::StopAttack);
    t.Method("SpiderChaos", &SpiderTriggerer::SpiderChaos);
    t.Method("ActivateEdge", &SpiderTriggerer::ActivateEdge);
    t.Method("DeactivateEdge", &SpiderTriggerer::DeactivateEdge);
    t.Method("UnscarePlayer", &SpiderTriggerer::UnscarePlayer);
}

}  // namespace veldgrim
