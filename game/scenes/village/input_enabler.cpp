/*
 * Reacts to a trigger entry by enabling the spout's collider, returning input and walking speed to
 * the hero, marking the spout as watery and changing the walk animation of the rod's edges in both
 * directions. Each step checks its own objects, so a missing spout, hero or rod does not hold back
 * the others.
 */
#include "game/scenes/village/input_enabler.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/puzzles/water/water_spout_script.hpp"
#include "game/scenes/village/water_rod.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void InputEnabler::OnTriggerEnter2D(vg::Collider2D& /*other*/) {
    vg::World& world = GetWorld();
    vg::SceneObject* spout = world.Find(kSpout);
    if (spout)
        if (auto* area = spout->GetComponent<vg::Collider2D>()) area->SetEnabled(true);
    if (PlayerCharacter* hero = PlayerCharacter::Find(world))
        if (PathMover* mover = hero->PathMover()) {
            mover->DisableInput = false;
            // The speed is set to a fixed 2; whatever value the mover had before is not kept.
            mover->MovementSpeed = kHeroSpeed;
        }
    if (auto* script = spout ? spout->GetComponent<WaterSpoutScript>() : nullptr)
        script->Watery = true;
    Log::Print("Collided");
    // Switching its own collider off makes this a one-time reaction.
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    const vg::SceneObject* rodObject = WaterRod.Get();
    // The class name needs its namespace here, because the member `WaterRod` hides it inside this
    // class.
    if (auto* rod = rodObject ? rodObject->GetComponent<veldgrim::WaterRod>() : nullptr)
        for (const vg::Ref<Edge>& ref : rod->EdgesChange)
            if (Edge* edge = ref.Get()) {
                edge->P1toP2WalkAnimationBoolName = kRodWalk;
                edge->P2toP1WalkAnimationBoolName = kRodWalk;
            }
}

VG_COMPONENT(InputEnabler, vg::Component) { t.Field("WaterRod", &InputEnabler::WaterRod); }

VG_COMPONENT(WaterRod, UsableItem) { t.Field("EdgesChange", &WaterRod::EdgesChange); }

}  // namespace veldgrim
