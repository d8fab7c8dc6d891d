/*
 * Opens the shackles in two steps: Use starts the hero's move and spends the key, and Open fires
 * the shackles' own animation. Both set the edge active through OpenTheWay, where the repeat
 * changes nothing.
 */
#include "game/scenes/props/shackles_script.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/flow/finish_script.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

bool ShacklesScript::IsActive() const { return UsableItem::IsActive() && Selected(kKey); }

void ShacklesScript::Use() {
    UsableItem::Use();
    Finished = true;
    HandToHero("PickLow", kSound, nullptr, SceneObjectNamed(kShackles));
    OpenTheWay();
    Consume(kKey);
}

void ShacklesScript::Open() {
    FireOn(SceneObjectNamed(kShackles), "Open");
    OpenTheWay();
}

void ShacklesScript::OpenTheWay() const {
    if (vg::SceneObject* way = SceneObjectNamed(kWay))
        if (auto* edge = way->GetComponent<Edge>()) edge->IsActive = true;
}

// Once Finished is set, FinishEvent is called every frame, so a finish object that appears later
// is still reached, and the event must bear repeated calls.
void ShacklesScript::Update() {
    if (!Finished) return;
    // Looked up quietly: this runs every frame.
    if (vg::SceneObject* finish = GetWorld().Find(kFinish))
        if (auto* script = finish->GetComponent<FinishScript>()) script->FinishEvent();
}

VG_COMPONENT(ShacklesScript, UsableItem) {
    t.Field("Finished", &ShacklesScript::Finished);
    t.Method("Use", &ShacklesScript::Use);
    t.Method("Open", &ShacklesScript::Open);
}

}  // namespace veldgrim
