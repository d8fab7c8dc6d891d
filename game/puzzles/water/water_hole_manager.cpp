/*
 * Picks the wet hole when the scene starts and marks everything that depends on it. InitWaterHoles
 * refuses a bad list and otherwise hands over to RandomWeights, which derives the weights and the
 * correct spout from one drawn index. Holes and spouts are tied by list position alone, so both
 * lists must keep the same order.
 */
#include "game/puzzles/water/water_hole_manager.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/water/water_hole.hpp"
#include "game/puzzles/water/water_spout_script.hpp"

namespace veldgrim {

void WaterHoleManager::InitWaterHoles() {
    if (waterHoleList.empty()) {
        vg::log::Error("[WaterHoleManager] WaterHole list is empty");
        return;
    }
    // One empty element rejects the whole list: it would still occupy an index, and the draw could
    // land on it and leave no hole with water.
    const bool holeMissing = std::any_of(waterHoleList.begin(), waterHoleList.end(),
                                         [](const vg::Ref<WaterHole>& hole) { return !hole; });
    if (holeMissing) {
        vg::log::Error("[WaterHoleManager] WaterHole list contains empty elements");
        return;
    }
    RandomWeights();
}

void WaterHoleManager::RandomWeights() {
    const int count = static_cast<int>(waterHoleList.size());
    if (count == 0) return;
    _CorrectHoleIndex = GetWorld().App().RandomRange(0, count);
    for (int i = 0; i < count; ++i) {
        WaterHole* hole = waterHoleList[static_cast<size_t>(i)].Get();
        if (!hole) continue;
        // Distance counts places in the list, not on the screen: with index 2 drawn among five
        // holes the weights become 1, 2, 3, 2, 1.
        const int away = std::abs(i - _CorrectHoleIndex);
        hole->Weight = away == 0   ? WaterHole::kWater
                       : away == 1 ? WaterHole::kNear
                                   : WaterHole::kFar;
    }
    // Each spout is written, not just the chosen one, so a new draw also clears the mark left by
    // the last.
    for (size_t i = 0; i < waterSpoutScript.size(); ++i)
        if (WaterSpoutScript* spout = waterSpoutScript[i].Get())
            spout->IsCorrectSpout = static_cast<int>(i) == _CorrectHoleIndex;
}

WaterSpoutScript* WaterHoleManager::SpoutOf(const WaterHole& hole) const {
    // The shorter list sets the limit, so a hole with no spout at its index gives null.
    for (size_t i = 0; i < waterHoleList.size() && i < waterSpoutScript.size(); ++i)
        if (waterHoleList[i].Get() == &hole) return waterSpoutScript[i].Get();
    return nullptr;
}

struct WaterHoleManagerDescription {
    static void Describe(vg::TypeBuilder<WaterHoleManager>& t) {
        t.Field("waterHoleList", &WaterHoleManager::waterHoleList);
        t.Field("waterSpoutScript", &WaterHoleManager::waterSpoutScript);
        t.Field("_CorrectHoleIndex", &WaterHoleManager::_CorrectHoleIndex);
        t.Method("InitWaterHoles", &WaterHoleManager::InitWaterHoles);
        t.Method("RandomWeights", &WaterHoleManager::RandomWeights);
    }
};

VG_COMPONENT(WaterHoleManager, vg::Component) { WaterHoleManagerDescription::Describe(t); }

}  // namespace veldgrim
