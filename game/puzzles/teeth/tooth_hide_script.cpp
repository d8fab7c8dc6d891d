/*
 * Polls the teeth each frame and sets the two pictures at a tooth's index to opposite states, so
 * nobody has to report a change of Hidden.
 */
#include "game/puzzles/teeth/tooth_hide_script.hpp"

#include "engine/core/fields.hpp"
#include "game/puzzles/teeth/tooth_script.hpp"

namespace veldgrim {

namespace {
void Show(const std::vector<vg::Ref<vg::SceneObject>>& pictures, size_t i, bool shown) {
    // A picture list may be shorter than Teeth or have gaps; those entries are skipped.
    if (i < pictures.size())
        if (vg::SceneObject* picture = pictures[i].Get()) picture->SetActive(shown);
}
}  // namespace

void ToothHideScript::Update() {
    for (size_t i = 0; i < Teeth.size(); ++i) {
        const ToothScript* tooth = Teeth[i].Get();
        if (!tooth) continue;
        Show(UnhiddenTeeth, i, !tooth->Hidden);
        Show(HiddenTeeth, i, tooth->Hidden);
    }
}

VG_COMPONENT(ToothHideScript, vg::Component) {
    t.Field("UnhiddenTeeth", &ToothHideScript::UnhiddenTeeth);
    t.Field("HiddenTeeth", &ToothHideScript::HiddenTeeth);
    t.Field("Teeth", &ToothHideScript::Teeth);
}

}  // namespace veldgrim
