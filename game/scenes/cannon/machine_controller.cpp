/*
 * Sends the carriage to the point whose index its panel shows. Check only raises a flag, and the
 * next Update reads the panel and gives PathMover the position. The flag starts raised, so the
 * first Update checks as well.
 */
#include "game/scenes/cannon/machine_controller.hpp"

#include "engine/core/fields.hpp"
#include "game/puzzles/control_panel/panel_display.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void MachineController::Update() {
    if (!_CheckPosition) return;
    // Lowered before the tests, so a refused number is not tried again until the next Check.
    _CheckPosition = false;
    const PanelDisplay* panel = ConnectedPanel.Get();
    if (!panel) return;
    MyNum = panel->MyCurrentNum;
    // With 4 points, 0 to 3 are accepted and 4 is refused. The number already reached is skipped
    // too; it starts at 0, so a panel showing 0 at first moves nothing.
    if (MyNum == MyCurrentNum || MyNum < 0 || MyNum >= static_cast<int>(MyGoTos.size())) return;
    vg::SceneObject* point = MyGoTos[static_cast<size_t>(MyNum)].Get();
    PathMover* mover = GetComponent<PathMover>();
    if (!point || !mover) return;
    mover->GoToPosition(point->GetTransform().Position());
    // Stored only once the move is ordered, so a failed try can be repeated.
    MyCurrentNum = MyNum;
}

struct MachineControllerDescription {
    static void Describe(vg::TypeBuilder<MachineController>& t) {
        using C = MachineController;
        t.Field("MyGoTos", &C::MyGoTos);
        t.Field("MyNum", &C::MyNum);
        t.Field("MyCurrentNum", &C::MyCurrentNum);
        t.Field("ConnectedPanel", &C::ConnectedPanel);
        t.Field("_CheckPosition", &C::_CheckPosition);
        t.Method("Check", &C::Check);
    }
};

VG_COMPONENT(MachineController, vg::Component) { MachineControllerDescription::Describe(t); }

}  // namespace veldgrim
