#pragma once
// Stand-ins the close-up fixtures use for components other subsystems build.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/puzzles/exit_mini_scene.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim::test {

// A crate that opened a number lock.
class FakeLockCrate : public vg::Component, public CloseUpInitiator {
  public:
    vg::Ref<PathMover> Player;
    PathMover* InitiatorPlayer() const override { return Player.Get(); }
};

}  // namespace veldgrim::test
