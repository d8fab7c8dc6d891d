/*
 * Rewrites a text widget with the herb count in every LateUpdate. Both numbers are derived afresh
 * from the saved progress and the map's marks, so no count is stored that could go stale.
 */
#include "game/ui/herb_counter.hpp"

#include <set>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/artemisia_map_indicator.hpp"
#include "game/ui/map_scene_logic.hpp"

namespace veldgrim {

void HerbCounter::Awake() {
    if (!_Text) _Text.Reset(GetComponent<vg::Text>());
}

int HerbCounter::Found() {
    GameController* controller = GameController::Instance();
    if (!controller) return 0;
    // The set drops repeated IDs: collectables 2, 5, 2 count as 2 herbs.
    std::set<int> ids;
    for (const Collectable& collectable : controller->GetGameState().GetCollectables())
        ids.insert(collectable.ID);
    return static_cast<int>(ids.size());
}

int HerbCounter::All() {
    MapSceneLogic* map = MapSceneLogic::Instance();
    ArtemisiaMapIndicator* marks = map ? map->_MapIndicator.Get() : nullptr;
    return marks ? static_cast<int>(marks->_ArtemisiaEnabled.size()) : 0;
}

void HerbCounter::LateUpdate() {
    vg::Text* text = _Text.Get();
    if (!text) return;
    const int all = All();
    const std::string found = std::to_string(Found());
    // Without a map the total is 0, and "3" is shown instead of "3 / 0".
    text->SetContent(all > 0 ? found + " / " + std::to_string(all) : found);
}

}  // namespace veldgrim

using veldgrim::HerbCounter;

VG_COMPONENT(HerbCounter, vg::Component) { t.Field("_Text", &HerbCounter::_Text); }
