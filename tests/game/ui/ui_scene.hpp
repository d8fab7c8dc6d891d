#pragma once
// Helpers for the interface scene tests: widgets placed in canvas units (origin bottom-left,
// y up, 1280×720 at scale 1) tapped at their centre, and the store's saved texts.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "tests/game/ui/ui_world.hpp"

namespace veldgrim::test {

inline glm::vec2 CentreOf(UiWorld& ui, const std::string& name) {
    const vg::ScreenRectF bounds = ui.Get<vg::RectTransform>(name).ScreenBounds();
    return {bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f};
}

inline void TapWidget(UiWorld& ui, const std::string& name) { ui.Tap(CentreOf(ui, name)); }

// The menu of a run whose store already holds `lastScene` as the scene reached.
inline void StoreProgress(UiWorld& ui, int lastScene) {
    UserProgress progress;
    progress.SetLastScene(lastScene);
    progress.LastVisitedScene = lastScene;
    ProgressTable table;
    table.Set("", StringSerializationAPI::Serialize(progress));
    ui.Prefs().SetString("userProgressData", StringSerializationAPI::Serialize(table));
}

}  // namespace veldgrim::test
