/*
 * Activates the view whose index equals the given symbol and hides the others; a symbol outside
 * the list, such as -1, hides them all.
 */
#include "game/scenes/cannon/spy_glass_script.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

void SpyGlassScript::Refresh(int symbol) {
    for (size_t i = 0; i < Views.size(); ++i)
        if (vg::SceneObject* view = Views[i].Get()) view->SetActive(static_cast<int>(i) == symbol);
    _Showing = symbol;
    AudioController::MakeSound("SymbolSwitch");
}

VG_COMPONENT(SpyGlassScript, vg::Component) { t.Field("Views", &SpyGlassScript::Views); }

}  // namespace veldgrim
