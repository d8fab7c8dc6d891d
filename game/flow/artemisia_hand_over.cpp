/*
 * Polls the check every frame until it reports the herb as given, then calls the choice once.
 * While either reference is empty nothing is marked, so the next frame tries again.
 */
#include "game/flow/artemisia_hand_over.hpp"

#include "engine/core/fields.hpp"
#include "game/flow/endings.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"

namespace veldgrim {

void ArtemisiaHandOver::Update() {
    if (_HandedOver) return;
    const CheckPickupsAndGiveArtemisia* check = Check.Get();
    EndingChoice* choice = Choice.Get();
    if (!check || !choice || !check->ArtemisiaGiven()) return;
    _HandedOver = true;
    choice->GetArtemisia();
}

VG_COMPONENT(ArtemisiaHandOver, vg::Component) {
    t.Field("Check", &ArtemisiaHandOver::Check);
    t.Field("Choice", &ArtemisiaHandOver::Choice);
}

}  // namespace veldgrim
