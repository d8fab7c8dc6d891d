/*
 * Chooses a footstep clip by the surface of the graph edge nearest to PositionObject. Each OnStep
 * call searches the edge afresh, so a change of ground is heard at the next footfall. With sound
 * effects off, no graph or no matching surface, the step is silent.
 */
#include "game/walking/hero/chlopek_sounds.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/hero/sound_fx.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void ChlopekSounds::Awake() {
    if (!PositionObject) PositionObject.Reset(GetTransform().Parent());
}

void ChlopekSounds::OnStep() {
    if (!PositionObject || !SoundFXOn()) return;
    PathManager* graph = PathManager::Get();
    if (!graph) return;
    const PathMover* hero = GetComponentInParent<PathMover>(true);
    // The search takes the mover as an argument; when no ancestor has one, the scene's hero
    // supplies it, and it may still be null.
    if (!hero)
        if (auto* player = PlayerCharacter::Find(GetWorld())) hero = player->PathMover();
    Edge* ground = graph->FindClosestEdge(PositionObject->GetTransform().Position(), true, hero);
    if (!ground) return;
    for (const StepDefinition& step : StepDefinitions) {
        // A definition without clips is passed over, so a later one for the same surface can still
        // serve.
        if (step.SurfaceName != ground->SurfaceName || step.Clips.empty()) continue;
        if (auto* source = GetComponent<vg::AudioSource>()) {
            int pick = GetWorld().App().RandomRange(0, static_cast<int>(step.Clips.size()));
            source->PlayOneShot(step.Clips[static_cast<size_t>(pick)]);
        }
        return;
    }
}

VG_RECORD(StepDefinition) {
    t.Field("SurfaceName", &StepDefinition::SurfaceName);
    t.Field("Clips", &StepDefinition::Clips);
}

VG_COMPONENT(ChlopekSounds, vg::Component) {
    t.Field("PositionObject", &ChlopekSounds::PositionObject);
    t.Field("StepDefinitions", &ChlopekSounds::StepDefinitions);
    t.Method("OnStep", &ChlopekSounds::OnStep);
}

}  // namespace veldgrim
