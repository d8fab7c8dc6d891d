/*
 * Checks whether the rings of the board agree and passes the result on to the altar. The rings
 * call UpdateState after each change of setting; agreement raises the altar's flag, plays a sound,
 * sends the skull away and disables the listed colliders. A later disagreement lowers the flag
 * again.
 */
#include "game/puzzles/pentagram/left_pentagram_controller.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/puzzles/pentagram/pentagram_circle_controller.hpp"
#include "game/puzzles/pentagram/skull_deactivator.hpp"

namespace veldgrim {

void LeftPentagramController::Start() {
    if (vg::SceneObject* altar = GetWorld().Find(kAltarObject))
        _PoisonAltar.Reset(altar->GetComponent<vg::Animator>());
}

void LeftPentagramController::UpdateState() {
    // The list is rebuilt on each call in the order of MyCircles. A missing ring counts as -1,
    // outside the 0 to 4 the rings step through, so it does not match a ring showing one of those.
    CircleNum.clear();
    for (const vg::Ref<PentagramCircleController>& circle : MyCircles)
        CircleNum.push_back(circle ? circle->MySettingNumber : -1);
    // Comparing neighbours is enough: 2, 2, 2, 2 agrees, while 2, 2, 3, 2 fails at the third ring.
    // An empty list never agrees.
    bool agree = !CircleNum.empty();
    for (size_t i = 1; i < CircleNum.size(); ++i)
        if (CircleNum[i - 1] != CircleNum[i]) agree = false;
    if (!agree) {
        // The altar is reset only when leaving a good position, so ordinary wrong turns do not
        // touch it.
        if (GoodPosition) {
            if (_PoisonAltar) _PoisonAltar->SetBool(kAltarBool, false);
            GoodPosition = false;
        }
        return;
    }
    if (_PoisonAltar) _PoisonAltar->SetBool(kAltarBool, true);
    AudioController::MakeSound(kSound);
    GoodPosition = true;
    if (ObjToDeactivate)
        if (auto* skull = ObjToDeactivate->GetComponent<SkullDeactivator>()) skull->Disappear();
    for (const vg::Ref<vg::Collider2D>& area : CollsToDeactivate)
        if (area) area->SetEnabled(false);
}

struct LeftPentagramControllerDescription {
    static void Describe(vg::TypeBuilder<LeftPentagramController>& t) {
        using L = LeftPentagramController;
        t.Field("GoodPosition", &L::GoodPosition);
        t.Field("MyCircles", &L::MyCircles);
        t.Field("CircleNum", &L::CircleNum);
        t.Field("ObjToDeactivate", &L::ObjToDeactivate);
        t.Field("CollsToDeactivate", &L::CollsToDeactivate);
        t.Field("_PoisonAltar", &L::_PoisonAltar);
        t.Method("UpdateState", &L::UpdateState);
    }
};
VG_COMPONENT(LeftPentagramController, vg::Component) {
    LeftPentagramControllerDescription::Describe(t);
}

}  // namespace veldgrim
