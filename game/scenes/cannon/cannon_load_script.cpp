/*
 * Takes a selected ball into the cannon and keeps the load until the shot. Use turns the ball into
 * a number and a load, and marks the touch hole's CannonShootScript as fireable. CannonRamScript
 * reads ballcount when the shot lands and then calls Emptied, which makes room for the next ball.
 * ShowLoad passes each change to the container's animator.
 */
#include "game/scenes/cannon/cannon_load_script.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/scenes/cannon/cannon_names.hpp"
#include "game/scenes/cannon/cannon_shoot_script.hpp"

namespace veldgrim {

int CannonLoadScript::SelectedBall() const {
    for (int i = 0; i < 3; ++i)
        if (Selected(cannon::kBalls[i])) return i + 1;
    return 0;
}

void CannonLoadScript::Use() {
    UsableItem::Use();
    const int ball = SelectedBall();
    // A cannon still holding a load, or no ball in hand, only makes the hero puzzled.
    if (ballcount != 0 || ball == 0) {
        FireHeroTrigger("WhatToDo");
    } else {
        HandToHero("LoadBalls" + std::to_string(ball), kSound);
        _BallNo = ball;
        // Ball 3 gives a load of 2, balls 1 and 2 a load of 1; CannonRamScript tells a double shot
        // from a single by this number.
        ballcount = ball == 3 ? 2 : 1;
        loaded = true;
        // Copied into the lambda by value, since the call runs after Use has returned.
        const std::string item = cannon::kBalls[ball - 1];
        ComponentExtensions::Invoke(
            *this, [this, item] { Consume(item, false); }, 0.5f);
        if (auto* touchHole = GetWorld().FindObjectOfType<CannonShootScript>())
            touchHole->fireable = true;
    }
    ShowLoad();
}

// _BallNo and rammed keep their values: the barrel needs no second ramming.
void CannonLoadScript::Emptied() {
    ballcount = 0;
    loaded = false;
    ShowLoad();
}

void CannonLoadScript::ShowLoad() const {
    if (vg::SceneObject* container = GetWorld().Find(cannon::kContainer))
        if (auto* animator = container->GetComponent<vg::Animator>())
            animator->SetInteger("Load", ballcount);
}

struct CannonLoadScriptDescription {
    static void Describe(vg::TypeBuilder<CannonLoadScript>& t) {
        t.Field("rammed", &CannonLoadScript::rammed);
        t.Field("ballcount", &CannonLoadScript::ballcount);
        t.Field("loaded", &CannonLoadScript::loaded);
        t.Field("_BallNo", &CannonLoadScript::_BallNo);
        t.Method("Use", &CannonLoadScript::Use);
    }
};

VG_COMPONENT(CannonLoadScript, UsableItem) { CannonLoadScriptDescription::Describe(t); }

}  // namespace veldgrim
