/*
 * Passes the event at the end of the building animation on to the river's scene logic, reached
 * through its static Instance.
 */
#include "game/scenes/raft_helper.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"

namespace veldgrim {

void RaftHelper::OnRaftConstructionAnim() {
    // With Instance empty, only a warning with this object's path remains.
    if (DryfowanieSceneLogic* river = DryfowanieSceneLogic::Instance.Get())
        river->ConstructRaft();
    else
        vg::log::Warning(Object().Path() + ": no river logic to build the raft for");
}

VG_COMPONENT(RaftHelper, vg::Component) {
    t.Method("OnRaftConstructionAnim", &RaftHelper::OnRaftConstructionAnim);
}

}  // namespace veldgrim
