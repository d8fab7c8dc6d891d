/*
 * Asks the columns every frame whether all are right and, the first time they are, runs the
 * opening sequence. The columns can ask the same Finish before they turn, so a solved set stays as
 * it is.
 */
#include "game/puzzles/locks/symbol_box_check.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/locks/lock_controller.hpp"
#include "game/puzzles/miniscene_starter.hpp"

namespace veldgrim {

bool SymbolBoxCheck::Finish() const {
    // Without this test an empty list would pass the loop and open the door on the first update.
    if (Columns.empty()) return false;
    for (const vg::Ref<SymbolScript>& column : Columns)
        if (!column || !column->Check()) return false;
    return true;
}

void SymbolBoxCheck::Update() {
    // _Opened is tested first, so the sequence runs once and the columns are no longer polled.
    if (_Opened || !Finish()) return;
    _Opened = true;
    AudioController::MakeSound(kSound);
    if (MinisceneStarter* starter = Starter.Get()) starter->OnEnd = true;  // shut to taps
    Invoke("CloseBox", kCloseDelay);
    if (LockController* latch = Latch.Get()) latch->Move();
    if (vg::Animator* door = Door.Get()) {
        door->SetTrigger(kOpenTrigger);
        AudioController::MakeSound(kDoorSound);
    }
    if (vg::Collider2D* area = DoorArea.Get()) area->SetEnabled(true);
}

void SymbolBoxCheck::CloseBox() {
    // The close-up may have been left during the delay, so Use is called only while it is still
    // active.
    if (MinisceneStarter* starter = Starter.Get(); starter && starter->IsActivated) starter->Use();
}

VG_COMPONENT(SymbolBoxCheck, vg::Component) {
    t.Field("Columns", &SymbolBoxCheck::Columns);
    t.Field("Starter", &SymbolBoxCheck::Starter);
    t.Field("Latch", &SymbolBoxCheck::Latch);
    t.Field("Door", &SymbolBoxCheck::Door);
    t.Field("DoorArea", &SymbolBoxCheck::DoorArea);
    t.Method("CloseBox", &SymbolBoxCheck::CloseBox);
}

}  // namespace veldgrim
