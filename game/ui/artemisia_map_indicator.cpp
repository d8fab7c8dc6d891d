/*
 * Rebuilds the map's marks from the game controller's list of collectables. Refresh holds no state
 * of its own: it clears the marks and sets them again on each call.
 */
#include "game/ui/artemisia_map_indicator.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

void ArtemisiaMapIndicator::Refresh() {
    for (const vg::Ref<vg::SpriteRenderer>& entry : _ArtemisiaEnabled)
        if (vg::SpriteRenderer* sprite = entry.Get()) sprite->SetEnabled(false);
    GameController* controller = GameController::Instance();
    // Without a controller the marks stay off, since the loop above has already run.
    if (!controller) return;
    for (const Collectable& collectable : controller->GetGameState().GetCollectables()) {
        // With 5 entries, ids 0 to 4 pass, while -1 and 5 are skipped before they can index the
        // vector.
        if (collectable.ID < 0 || collectable.ID >= static_cast<int>(_ArtemisiaEnabled.size()))
            continue;
        if (vg::SpriteRenderer* sprite = _ArtemisiaEnabled[collectable.ID].Get())
            sprite->SetEnabled(true);
    }
}

}  // namespace veldgrim

using veldgrim::ArtemisiaMapIndicator;

VG_COMPONENT(ArtemisiaMapIndicator, vg::Component) {
    t.Field("_ArtemisiaEnabled", &ArtemisiaMapIndicator::_ArtemisiaEnabled);
    t.Method("Refresh", &ArtemisiaMapIndicator::Refresh);
}
