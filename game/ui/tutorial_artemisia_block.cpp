/*
 * Polls the picture each frame and holds the object's own collider off while it is active; the
 * first frame without it turns the collider on and sets _Done, which ends the polling.
 */
#include "game/ui/tutorial_artemisia_block.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace veldgrim {

void TutorialArtemisiaBlock::Start() { _MyCol.Reset(GetComponent<vg::Collider2D>()); }

void TutorialArtemisiaBlock::Update() {
    if (_Done) return;
    vg::Collider2D* collider = _MyCol.Get();
    const vg::SceneObject* picture = TutorialArtemisia.Get();
    // An empty reference counts as a picture that is gone, so the collider is then released on the
    // first Update.
    if (picture && picture->ActiveInHierarchy()) {
        if (collider) collider->SetEnabled(false);
        return;
    }
    if (collider) collider->SetEnabled(true);
    _Done = true;
}

}  // namespace veldgrim

using veldgrim::TutorialArtemisiaBlock;

VG_COMPONENT(TutorialArtemisiaBlock, vg::Component) {
    t.Field("TutorialArtemisia", &TutorialArtemisiaBlock::TutorialArtemisia);
    t.Field("_Done", &TutorialArtemisiaBlock::_Done);
}
