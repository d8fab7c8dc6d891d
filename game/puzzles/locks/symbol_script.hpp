#pragma once
// A column of the symbol mechanism: each press shows its next symbol, round through five, until
// the mechanism it belongs to is solved; the column is right when its finish pictures all show.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

// What a symbol column asks of its mechanism: whether it is solved, after which presses only click.
class SymbolMechanism {
  public:
    virtual ~SymbolMechanism() = default;
    virtual bool Finish() const = 0;
};

class SymbolScript : public vg::Component {
  public:
    static constexpr const char* kSound = "SymbolSwitch";

    vg::Ref<vg::SceneObject> symbol1, symbol2, symbol3, symbol4, symbol5;
    vg::Ref<vg::SceneObject> finishsymbol1, finishsymbol2, finishsymbol3, finishsymbol4;
    // The mechanism's component (one that implements SymbolMechanism); may be empty.
    vg::Ref<vg::Component> Mechanism;

    void Press();
    void OnPointerDown() override { Press(); }
    // Every finish picture that is set shows (at least one must be set).
    bool Check() const;
    // 1 to 5: the symbol showing; 5 also when none of 1–4 is.
    int Current() const;
};

}  // namespace veldgrim
