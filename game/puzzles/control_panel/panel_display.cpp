/*
 * Holds a number that clicks step round from 0 to MyMax, and passes it on at once to the machine,
 * then to the barrel or the spyglass, then to the lever. The picture follows later: a click only
 * arms a timer, and Update switches the symbols when it runs out.
 */
#include "game/puzzles/control_panel/panel_display.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/control_panel/control_panel_button.hpp"
#include "game/scenes/cannon/cannon_lever.hpp"
#include "game/scenes/cannon/cannon_names.hpp"
#include "game/scenes/cannon/machine_controller.hpp"
#include "game/scenes/cannon/spy_glass_script.hpp"

namespace veldgrim {

// Both ends wrap and MyMax itself counts: with MyMax 5, up from 5 gives 0 and down from 0 gives 5.
void PanelDisplay::ButtonClicked(bool IsPositive) {
    if (IsPositive)
        MyCurrentNum = MyCurrentNum >= MyMax ? 0 : MyCurrentNum + 1;
    else
        MyCurrentNum = MyCurrentNum <= 0 ? MyMax : MyCurrentNum - 1;
    MyTargetNum = MyCurrentNum;
    _RefreshDisplay = true;
    // Each click restarts the wait, so quick clicks draw only the last number.
    _Timer = 0;
    if (vg::SceneObject* machine = GetWorld().Find(cannon::kMachine))
        if (auto* controller = machine->GetComponent<MachineController>()) controller->Check();
    const ControlPanelButton* setting = SettingButton.Get();
    // Angles is read from SettingButton, not from the button pressed. With it set, the spyglass is
    // left alone even when the barrel is missing.
    if (setting && setting->Angles) {
        if (vg::SceneObject* barrel = CannonBarrel.Get())
            if (auto* animator = barrel->GetComponent<vg::Animator>())
                animator->SetInteger("AngleNumber", MyCurrentNum);
    } else if (SpyGlassScript* spyglass = Spyglass.Get()) {
        spyglass->Refresh(MyCurrentNum);
    }
    if (veldgrim::CannonLever* lever = CannonLever.Get()) lever->Refresh();
}

void PanelDisplay::Update() {
    if (!_RefreshDisplay) return;
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer < ClickDelay) return;
    _RefreshDisplay = false;
    // Symbol i stands for number i; a number without an entry leaves all of them off.
    for (size_t i = 0; i < MySymbols.size(); ++i)
        if (vg::SpriteRenderer* picture = MySymbols[i].Get())
            picture->SetEnabled(static_cast<int>(i) == MyCurrentNum);
    _Shown = MyCurrentNum;
}

struct PanelDisplayDescription {
    static void Describe(vg::TypeBuilder<PanelDisplay>& t) {
        using C = PanelDisplay;
        t.Field("MyMax", &C::MyMax);
        t.Field("ClickDelay", &C::ClickDelay);
        t.Field("MyCurrentNum", &C::MyCurrentNum);
        t.Field("MyTargetNum", &C::MyTargetNum);
        t.Field("MySymbols", &C::MySymbols);
        t.Field("SettingButton", &C::SettingButton);
        t.Field("Spyglass", &C::Spyglass);
        t.Field("CannonBarrel", &C::CannonBarrel);
        t.Field("CannonLever", &C::CannonLever);
        t.Field("_RefreshDisplay", &C::_RefreshDisplay);
        t.Field("_Timer", &C::_Timer);
        t.Method("ButtonClicked", &C::ButtonClicked);
    }
};

VG_COMPONENT(PanelDisplay, vg::Component) { PanelDisplayDescription::Describe(t); }

}  // namespace veldgrim
