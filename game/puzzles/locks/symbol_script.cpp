/*
 * Steps a column through its symbols by switching scene objects on and off. No index is stored:
 * Current reads the position back from the objects, and Press works from that. Check looks at the
 * separate finish references, which the mechanism asks for when it judges the whole lock.
 */
#include "game/puzzles/locks/symbol_script.hpp"

#include <array>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {
namespace {

bool Showing(const vg::Ref<vg::SceneObject>& picture) {
    const vg::SceneObject* object = picture.Get();
    return object && object->ActiveSelf();
}

}  // namespace

// The lowest active symbol wins if several show.
int SymbolScript::Current() const {
    const std::array<const vg::Ref<vg::SceneObject>*, 4> first{&symbol1, &symbol2, &symbol3,
                                                               &symbol4};
    for (size_t i = 0; i < first.size(); ++i)
        if (Showing(*first[i])) return static_cast<int>(i) + 1;
    return 5;
}

void SymbolScript::Press() {
    AudioController::MakeSound(kSound);
    // The cast goes sideways from the component to the interface it may also implement. An empty
    // reference or another kind of component gives null, and the column then turns freely.
    if (const auto* mechanism = dynamic_cast<const SymbolMechanism*>(Mechanism.Get());
        mechanism && mechanism->Finish())
        return;
    const std::array<vg::SceneObject*, 5> symbols{symbol1.Get(), symbol2.Get(), symbol3.Get(),
                                                  symbol4.Get(), symbol5.Get()};
    const int current = Current();
    // Current counts from 1 and the array from 0, so current - 1 is the shown symbol and current %
    // 5 the next: 2 hides index 1 and shows index 2, while 5 hides index 4 and wraps to index 0.
    if (vg::SceneObject* shown = symbols[static_cast<size_t>(current - 1)]) shown->SetActive(false);
    if (vg::SceneObject* next = symbols[static_cast<size_t>(current % 5)]) next->SetActive(true);
}

bool SymbolScript::Check() const {
    bool any = false;
    for (const vg::Ref<vg::SceneObject>* picture :
         {&finishsymbol1, &finishsymbol2, &finishsymbol3, &finishsymbol4}) {
        if (!picture->Get()) continue;
        if (!Showing(*picture)) return false;
        any = true;
    }
    // Without this flag a column with four empty finish slots would count as right.
    return any;
}

VG_COMPONENT(SymbolScript, vg::Component) {
    t.Field("symbol1", &SymbolScript::symbol1);
    t.Field("symbol2", &SymbolScript::symbol2);
    t.Field("symbol3", &SymbolScript::symbol3);
    t.Field("symbol4", &SymbolScript::symbol4);
    t.Field("symbol5", &SymbolScript::symbol5);
    t.Field("finishsymbol1", &SymbolScript::finishsymbol1);
    t.Field("finishsymbol2", &SymbolScript::finishsymbol2);
    t.Field("finishsymbol3", &SymbolScript::finishsymbol3);
    t.Field("finishsymbol4", &SymbolScript::finishsymbol4);
    t.Field("Mechanism", &SymbolScript::Mechanism);
    t.Method("Press", &SymbolScript::Press);
}

}  // namespace veldgrim
