/*
 * Loads a fixture scene, runs one frame so its components have started, and gives tests the hero,
 * its recorder and a way to wait for a walk to end.
 */
#include "tests/game/walking/hero/walk_scene.hpp"

#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "game/input/pointer_2d_game_input.hpp"

namespace veldgrim::test {

void MoveRecorder::Start() {
    if (auto* mover = GetComponent<PathMover>()) {
        // The listener holds a checked reference instead of a bare this, so an event after the
        // recorder is gone does nothing.
        vg::Ref<MoveRecorder> self(this);
        mover->SendMoveCompleteEv.AddListener([self] {
            if (self) ++self->completed;
        });
    }
}

WalkScene::WalkScene(const std::string& file)
    : SceneWorld(SceneWorldOptions().Data(FixturePath("hero")).Fixtures("hero").Tag("walk")) {
    Pointer2DGameInput::Instance();
    std::string error;
    EXPECT_TRUE(TryLoad(file, -1, &error)) << error;
    Frames(1);
}

PathMover& WalkScene::Hero() { return *Object("Player").GetComponent<PathMover>(); }

MoveRecorder& WalkScene::Recorder() { return *Object("Player").GetComponent<MoveRecorder>(); }

void WalkScene::WalkToEnd(float limit) {
    // Reaching the limit is no failure here; callers check the position themselves.
    for (float t = 0; t < limit && !Hero().Stopped(); t += 1.0f / 60.0f)
        Frames(1);
}

using veldgrim::test::MoveRecorder;
// The recorder is called by method name, so these names must match the messages sent.
VG_COMPONENT(MoveRecorder, vg::Component) {
    t.Method("StopOnEdge", &MoveRecorder::StopOnEdge);
    t.Method("OnTurnLeft", &MoveRecorder::OnTurnLeft);
    t.Method("OnTurnRight", &MoveRecorder::OnTurnRight);
}
using veldgrim::test::UseCounter;
VG_COMPONENT(UseCounter, vg::Component) {}

}  // namespace veldgrim::test
